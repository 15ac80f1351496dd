#pragma once
// The rules on the headless engine with a controller and its screen-object
// manager, over a small hand-made record: four seats with ASCII names, eight
// lands in a row. Tests read what the rules opened from the object stack.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/vx.h"
#include "frame/ui_manage.h"
#include "game/boxes/msg_box_base.h"
#include "game/pauses/dice_wait_time.h"
#include "game/pauses/wait_time.h"
#include "game/record/game_state.h"
#include "game/support/game_fixture.h"
#include "platform/text_encoding.h"

namespace rulestest {

inline void SetText(char* field, size_t size, const char* text) {
    std::memset(field, 0, size);
    std::strncpy(field, text, size);
}

class RulesTest : public gametest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MakeController();
        Reset();
    }

    void TearDown() override {
        PendingBuyer = 0;
        WaitDice = 0;
        EngineTest::TearDown();
    }

    // No screen objects, and the record as a test starts with it; for tables
    // of cases within one test.
    static void Reset() {
        UI_Manage->Clear();
        GameData = T_GameData{};
        GameData.SoundOn = 0;
        GameData.MapNo = 1;
        GameData.PlayerCount = 4;
        GameData.CurPlayerNo = 1;
        GameData.NextPlayerNo = 1;
        GameData.DayCount = 1;
        GameData.PriceIndex = 1.0f;
        const char* names[] = {"Ann", "Bob", "Cid", "Dee"};
        for (int seat = 0; seat < kSeatCount; ++seat) {
            SetText(GameData.Players[seat].Name, sizeof GameData.Players[seat].Name, names[seat]);
            GameData.Players[seat].Cash = 10000;
            GameData.Players[seat].Deposit = 10000;
        }
        GameData.LandCount = 8;
        for (int k = 0; k < 8; ++k) {
            T_LandData& land = GameData.Lands[k];
            SetText(land.LandName, sizeof land.LandName, ("Lot" + std::to_string(k)).c_str());
            land.LandType = ltLot;
            land.GroundNo = 100 + k;
            land.Price = 1000;
            land.BuildCost = 500;
        }
        GameData.Lands[0].LandType = 0;
        for (T_StockData& stock : GameData.Stocks) {
            stock.Volatility = 1;  // the daily price step divides by it
        }
        PendingBuyer = 0;
        TurnBusy = 0;
        WaitDice = 0;
    }

    // Screen objects, newest first.
    static std::vector<T_UI_Obj*> Stack() { return gametest::ScreenObjects(); }

    template <class Object>
    static std::vector<Object*> OnStack() {
        return gametest::ScreenObjectsOf<Object>();
    }

    // Texts of the open message boxes, newest first, in UTF-8.
    static std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        for (T_MsgBoxBase* box : OnStack<T_MsgBoxBase>()) {
            texts.push_back(platform::Big5ToUtf8(box->Text));
        }
        return texts;
    }

    // Lengths of the open end-of-turn pauses, newest first.
    static std::vector<int32_t> EndPauses() {
        std::vector<int32_t> ticks;
        for (T_WaitTime* pause : OnStack<T_WaitTime>()) {
            ticks.push_back(pause->Ticks);
        }
        return ticks;
    }

    static void ArriveCurrentSeat() { gametest::ArriveCurrentSeat(); }

    static T_MsgBoxBase* TopBox() {
        const auto boxes = OnStack<T_MsgBoxBase>();
        return boxes.empty() ? nullptr : boxes.front();
    }
};

}  // namespace rulestest
