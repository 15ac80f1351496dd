// Opens the bank during an entry, a chance card and a destiny card over the
// board of a four-seat game and writes the pictures to preview/, so the
// finished screens can be looked at.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/global_data.h"
#include "game/pauses/board_background.h"
#include "game/record/game_state.h"
#include "game/screens/bank.h"
#include "game/screens/chance_destiny.h"
#include "game/screens/game_play.h"
#include "game/screens/select_role_for_card.h"
#include "game/support/game_fixture.h"
#include "platform/headless.h"
#include "platform/png_writer.h"

namespace {

class BankPictures : public gametest::BuiltBoardTest {
protected:
    void SetUp() override {
        BuiltBoardTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        OpenGamePlay();
        ASSERT_NE(GamePlay, nullptr);
        RunFrames(30);
    }
    void TearDown() override {
        GamePlayLinks = {};
        BuiltBoardTest::TearDown();
    }

    static void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            if (platform::HeadlessBackend* headless = platform::CurrentHeadless()) {
                headless->AdvanceClock(40);
            }
            UI_Manage->Run();
        }
    }

    static void Write(const std::string& name) {
        std::filesystem::create_directories("preview");
        ASSERT_TRUE(platform::WritePngRgb565("preview/" + name, GData.BackBuffer, GData.ScreenW, GData.ScreenH));
    }
};

TEST_F(BankPictures, BankDuringAnEntry) {
    GameData.Players[0].Cash = 18250;
    GameData.Players[0].Deposit = 36400;
    OpenBank();
    Bank->StartEntry(T_BankMode::Take);
    Bank->PressKey(T_KeypadKey::Digit1);
    Bank->PressKey(T_KeypadKey::Digit2);
    Bank->PressKey(T_KeypadKey::DoubleZero);
    GData.MouseX = Bank->X + 300;
    GData.MouseY = Bank->Y + 140;
    RunFrames(2);
    Write("bank_entry.png");
    Bank->Confirm();
    RunFrames(1);
    Write("bank_choice.png");
}

TEST_F(BankPictures, CardsOverTheBoard) {
    // The cards with the longest one-line texts: chance 5 and destiny 13,
    // whose ends come near the click marker.
    for (const auto& [kind, ms, file] : {std::tuple{1, 4u, "chance_card.png"}, std::tuple{2, 2u, "destiny_card.png"}}) {
        platform::CurrentHeadless()->SetClock(ms);
        OpenChanceDestiny(static_cast<uint8_t>(kind), 60, BoardBackground());
        RunFrames(1);
        Write(file);
        UI_Manage->DelObj(ChanceDestiny->Id);
    }
    OpenSelectRoleForCard({}, BoardBackground());
    GData.MouseX = SelectRoleFigureX(2);
    GData.MouseY = kSelectRoleFigureY - 20;
    RunFrames(1);
    Write("select_role.png");
}

}  // namespace
