// Runs the dice table over a four-seat game and writes its pictures to
// preview/: chips being placed, and the result blinking after a throw.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "game/record/game_state.h"
#include "game/screens/gamble_02.h"
#include "game/screens/round.h"
#include "game/support/game_fixture.h"
#include "platform/headless.h"
#include "platform/png_writer.h"
#include "platform/text_encoding.h"

namespace {

// Four seats at the table: seats 3 and 4 join the built two-seat game.
void SeatFourPlayers() {
    GameData.PlayerCount = 4;
    const char* names[] = {"灰姑娘仙杜拉", "銀騎士約翰"};
    // Starts at index 2, so names[seat - 2] begins at the first name and the fixture's own two
    // seats are left as built.
    for (int seat = 2; seat < kSeatCount; ++seat) {
        T_PlayerData& player = GameData.Players[seat];
        player.Role = static_cast<int16_t>(seat == 2 ? 2 : 6);
        const std::string name = platform::Utf8ToBig5(names[seat - 2]);
        // Zeroing the whole field first ends the name properly and leaves no bytes of an older,
        // longer one behind it.
        std::memset(player.Name, 0, sizeof player.Name);
        std::memcpy(player.Name, name.data(), std::min(name.size(), sizeof player.Name - 1));
        player.Cash = 15000;
        player.Deposit = 20000;
    }
}

class Gamble02Preview : public gametest::BuiltBoardTest {
protected:
    void TearDown() override {
        // Removes the table by its Id before the board goes. The pointer is null if the table
        // never opened, and then there is nothing to delete.
        if (Gamble_02 != nullptr) {
            UI_Manage->DelObj(Gamble_02->Id);
        }
        BuiltBoardTest::TearDown();
    }

    static void Write(const std::string& name) {
        std::filesystem::create_directories("preview");
        // Writes the back buffer as it stands, so each call must follow a Run() that has drawn the
        // wanted state.
        ASSERT_TRUE(platform::WritePngRgb565("preview/" + name, GData.BackBuffer, GData.ScreenW, GData.ScreenH));
    }
};

TEST_F(Gamble02Preview, ChipsOnTheTableAndAThrow) {
    SeatFourPlayers();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        GameData.Status[seat].ComputerSeat = seat == 1 ? 1 : 0;
        // Index 0 gets 12000 and each further seat 3000 more, up to 21000, in place of the 15000
        // set above.
        GameData.Players[seat].Cash = 12000 + 3000 * seat;
    }
    OpenGamble_02();
    ASSERT_NE(Gamble_02, nullptr);
    CloseRound();
    T_Gamble_02& table = *Gamble_02;
    const struct { int16_t seat, field, dx, dy; } chips[] = {
        {1, 17, 40, 20}, {1, 7, 30, 30}, {3, 7, 60, 20}, {3, 14, 45, 30}, {4, 18, 120, 30}, {4, 2, 40, 25}, {1, 12, 40, 40},
    };
    for (const auto& c : chips) {
        const T_GambleField& f = TableFields[static_cast<size_t>(c.field)];
        // PlaceChip() takes the chip's position on the screen, so the offsets are added to the
        // field's corner; the field's own rectangle goes along with it.
        table.PlaceChip(c.seat, c.field, static_cast<int16_t>(f.X + c.dx), static_cast<int16_t>(f.Y + c.dy), f.X, f.Y,
                        f.W, f.H);
    }
    // Seat 3, counted from 1, is the one betting in the first picture.
    table.Bettor = 3;
    GData.MouseX = 520;
    GData.MouseY = 215;
    table.Run();
    Write("gamble_02_betting.png");

    // Reels, state and blink are set by hand, which gives the same result picture in every run
    // without throwing the dice.
    table.Reels = {0, 1, 2, 4};
    table.State = gsResult;
    table.Blink = 1;
    GData.MouseX = 300;
    GData.MouseY = 560;
    table.Run();
    Write("gamble_02_result.png");
}

}  // namespace
