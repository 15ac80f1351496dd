// Runs the dice table and the card duel over a four-seat game and writes
// their pictures to preview/: chips being placed and a throw's result; a
// person picking the second card and the cards turned up.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "game/record/game_state.h"
#include "game/screens/gamble_02.h"
#include "game/screens/gamble_03.h"
#include "game/screens/round.h"
#include "game/support/game_fixture.h"
#include "platform/headless.h"
#include "platform/png_writer.h"
#include "platform/text_encoding.h"

namespace {

// Four seats at the table: seats 3 and 4 join the built two-seat game.
void SeatFourPlayers() {
    // The count is raised first, then the loop fills indexes 2 and 3; the two seats built by the
    // fixture keep their data.
    GameData.PlayerCount = 4;
    const char* names[] = {"灰姑娘仙杜拉", "銀騎士約翰"};
    for (int seat = 2; seat < kSeatCount; ++seat) {
        T_PlayerData& player = GameData.Players[seat];
        player.Role = static_cast<int16_t>(seat == 2 ? 2 : 6);
        const std::string name = platform::Utf8ToBig5(names[seat - 2]);
        std::memset(player.Name, 0, sizeof player.Name);
        // The field is zeroed beforehand and at most its size less one is copied, so the name
        // always ends in a zero byte. Big5 takes two bytes for each of these characters, making 12
        // and 10 bytes.
        std::memcpy(player.Name, name.data(), std::min(name.size(), sizeof player.Name - 1));
        player.Cash = 15000;
        player.Deposit = 20000;
    }
}

class CasinoPictures : public gametest::BuiltBoardTest {
protected:
    void TearDown() override {
        // The screens are removed while the board still stands, before the base class takes it
        // down.
        if (UI_Manage != nullptr) {
            UI_Manage->Clear();
        }
        BuiltBoardTest::TearDown();
    }

    // Saves what the back buffer holds at that moment, so Run() has to draw first. A failed ASSERT
    // leaves this function but not the test that called it.
    static void Write(const std::string& name) {
        std::filesystem::create_directories("preview");
        ASSERT_TRUE(platform::WritePngRgb565("preview/" + name, GData.BackBuffer, GData.ScreenW, GData.ScreenH));
    }
};

TEST_F(CasinoPictures, ChipsOnTheTableAndAThrow) {
    SeatFourPlayers();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        GameData.Status[seat].ComputerSeat = seat == 1 ? 1 : 0;
        // Replaces the cash given above with 12000, 15000, 18000 and 21000, so that each seat
        // shows a different sum.
        GameData.Players[seat].Cash = 12000 + 3000 * seat;
    }
    OpenGamble_02();
    ASSERT_NE(Gamble_02, nullptr);
    CloseRound();
    T_Gamble_02& table = *Gamble_02;
    // Seats count from 1, and dx and dy are measured from the field's corner. Seats 1 and 3 share
    // field 7 at different offsets, so both chips can be seen.
    const struct { int16_t seat, field, dx, dy; } chips[] = {
        {1, 17, 40, 20}, {1, 7, 30, 30}, {3, 7, 60, 20}, {3, 14, 45, 30}, {4, 18, 120, 30}, {4, 2, 40, 25}, {1, 12, 40, 40},
    };
    for (const auto& c : chips) {
        const T_GambleField& f = TableFields[static_cast<size_t>(c.field)];
        table.PlaceChip(c.seat, c.field, static_cast<int16_t>(f.X + c.dx), static_cast<int16_t>(f.Y + c.dy), f.X, f.Y,
                        f.W, f.H);
    }
    table.Bettor = 3;
    GData.MouseX = 520;
    GData.MouseY = 215;
    table.Run();
    Write("gamble_02_betting.png");

    // The result is written straight into the table, so the picture does not depend on a random
    // throw.
    table.Reels = {0, 1, 2, 4};
    table.State = gsResult;
    table.Blink = 1;
    GData.MouseX = 300;
    GData.MouseY = 560;
    table.Run();
    Write("gamble_02_result.png");
}

TEST_F(CasinoPictures, APickAndTheCardsTurnedUp) {
    SeatFourPlayers();
    OpenGamble_03();
    ASSERT_NE(Gamble_03, nullptr);
    T_Gamble_03& duel = *Gamble_03;
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        // Hands counts seats from 1 and Deck counts from 0, so seat 1 takes Deck[0]. The deck
        // entry is then zeroed, as the card must not lie in both places; the 0 in the hand is the
        // second card still to come.
        duel.Hands[static_cast<size_t>(seat)] = {static_cast<uint8_t>(duel.Deck[static_cast<size_t>(seat - 1)]), 0};
        duel.Deck[static_cast<size_t>(seat - 1)] = 0;
    }
    // Seat 2 already holds a second card while seat 1 is choosing, so the picture shows both
    // states.
    duel.Hands[2][1] = duel.Deck[10];
    duel.Deck[10] = 0;
    duel.Phase = dpSecondCards;
    duel.DealSeat = 1;
    GameData.Players[0].Computer = 0;
    // Comes to x = 359, five pixels into step 15 of a row that starts at 54 and advances by 20.
    GData.MouseX = 54 + 15 * 20 + 5;
    GData.MouseY = 520;
    duel.Run();
    Write("gamble_03_pick.png");

    for (int seat = 1; seat <= kSeatCount; ++seat) {
        // Takes Deck[21] to Deck[24], clear of the entries 0 to 3 and 10 already emptied. Seat 2's
        // earlier second card is overwritten.
        duel.Hands[static_cast<size_t>(seat)][1] = duel.Deck[static_cast<size_t>(20 + seat)];
        duel.Deck[static_cast<size_t>(20 + seat)] = 0;
    }
    duel.Phase = dpEnding;
    duel.Countdown = 6;
    GData.MouseX = 0;
    GData.MouseY = 0;
    duel.Run();
    Write("gamble_03_turned_up.png");
}

}  // namespace
