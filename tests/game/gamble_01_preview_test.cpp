// Writes preview/slot_*.png: the slot machine while betting (a bet button
// hovered), with the lamp running, showing a jackpot result, counting out the
// largest win beside the largest cash and jackpot, under a round banner and
// under its help page, for people to look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "casino1_fixture.h"
#include "game/record/record_limits.h"
#include "platform/png_writer.h"

namespace casino1_test {
namespace {

void Write(const std::string& name) {
    std::filesystem::create_directories("preview");
    ASSERT_TRUE(platform::WritePngRgb565("preview/" + name, GData.BackBuffer, GData.ScreenW, GData.ScreenH));
}

class SlotMachinePictures : public SlotMachineTest {};

TEST_F(SlotMachinePictures, BettingRunningJackpotBannerAndHelp) {
    GameData.Jackpot = 2345;
    Slot().Bets = {2, 0, 5, 1, 0, 12, 3};
    const PicRef button = Slot().Pictures[T_Gamble_01::kBetButton];
    Headless().QueueMouseMove(272 + 64 * 4 + button->OwnX + 30, 80 + button->OwnY + 30);
    Frame();
    Write("slot_betting.png");

    Slot().State = T_Gamble_01::kLampRunning;
    Slot().Kind = 7;
    Slot().LightStart = 3;
    Slot().Light = 3 + 9;
    Slot().Target = 3 + 64;
    Frame(1);
    Write("slot_running.png");

    StopOn(7, 3);
    Frame();
    Frame();
    Write("slot_jackpot.png");

    ClickAnywhere();
    const T_PlayerData kept = GameData.Players[0];
    const int32_t keptJackpot = GameData.Jackpot;
    GameData.Players[0].Cash = kMoneyLimit;
    GameData.Jackpot = kMoneyLimit;
    Slot().Win = kMoneyLimit;
    Frame();
    Write("slot_largest.png");
    GameData.Players[0] = kept;
    GameData.Jackpot = keptJackpot;

    Slot().Win = 0;
    Frame();  // the next round's banner opens
    for (int frame = 0; frame < 9; ++frame) Frame();
    Write("slot_round.png");
    WaitForBanner();

    OpenHelp(1);
    Frame();
    Write("slot_help.png");
    CloseHelp();
    OpenHelp(2);
    Frame();
    Write("help_page2.png");
    CloseHelp();
    OpenHelp(3);
    Frame();
    Write("help_page3.png");
}

}  // namespace
}  // namespace casino1_test
