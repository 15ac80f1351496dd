#pragma once
// The slot machine opened for seat 1 over a stand-in board, its first round
// banner already faded away, with clicks on its pictures and frames on the
// virtual clock.

#include <gtest/gtest.h>

#include <cstdint>

#include "boxes_fixture.h"
#include "frame/random.h"
#include "game/screens/gamble_01.h"
#include "game/screens/help.h"
#include "game/screens/round.h"

namespace casino1_test {

class SlotMachineTest : public boxes_test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GameData.Players[0].Cash = 5000;
        GameData.Players[0].Deposit = 0;
        GameData.Players[0].Role = 2;
        GameData.Jackpot = 100;
        GameData.SoundOn = 0;
        gametest::ArriveCurrentSeat();  // the machine is entered on arrival
        OpenGamble_01();
        ASSERT_NE(Gamble_01, nullptr);
        ASSERT_NE(Gamble_01->Pictures[T_Gamble_01::kMachine], nullptr) << "the casino's packages are built";
        WaitForBanner();
        ASSERT_EQ(Top(), Gamble_01);
    }

    void TearDown() override {
        UI_Manage->Clear();
        ScreenTest::TearDown();
    }

    // Frames until the round banner has gone.
    void WaitForBanner() {
        for (int frame = 0; frame < 200 && Round != nullptr; ++frame) {
            Frame();
        }
        ASSERT_EQ(Round, nullptr);
    }

    T_Gamble_01& Slot() { return *Gamble_01; }

    // One frame with a click on a picture of the machine drawn at (x, y).
    void ClickOn(int picture, int32_t x, int32_t y) {
        ClickPicture(Slot().Pictures[static_cast<size_t>(picture)], x, y);
        Frame();
    }
    void ClickSlot(int slot) { ClickOn(T_Gamble_01::kBetButton, 272 + 64 * slot, 80); }
    void ClickStart() { ClickOn(T_Gamble_01::kStart, 290, 522); }
    void ClickCancel() { ClickOn(T_Gamble_01::kCancel, 420, 512); }
    void ClickQuit() {
        ClickPicture(GameMain->QuitPics[0], 0, 544);
        Frame();
    }
    // A release somewhere on the machine away from every button.
    void ClickAnywhere() {
        Headless().QueueClick(120, 20);
        Frame();
    }

    // The machine stopped on `cell` with result `kind`, ready to settle.
    void StopOn(uint8_t kind, uint8_t cell) {
        Slot().Kind = kind;
        Slot().Target = static_cast<uint8_t>(cell + 64);
        Slot().Light = Slot().Target;
        Slot().State = T_Gamble_01::kSettling;
    }
};

}  // namespace casino1_test
