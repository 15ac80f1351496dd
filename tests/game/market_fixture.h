#pragma once
// A four-seat game on the first built board (seat 1 a person, seats 2 to 4
// the computer), with helpers to see which screen objects the rules opened.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ui_manage.h"
#include "game/record/game_state.h"
#include "game/rules/stock_market_model.h"
#include "game/support/game_fixture.h"

namespace markettest {

class FourSeatGame : public gametest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gametest::PrepareNewGame({.mapNo = 1, .seats = {{0, false}, {1, true}, {2, true}, {3, true}}});
        ControllerLinks.SetUpNewMarket = SetUpNewMarket;
        MakeController().StartGame(0);
        UI_Manage->Clear();
    }

    // A fresh game, for tests that walk a table of cases.
    void Restart() {
        TearDown();
        SetUp();
    }

    // Open screen objects of a kind, newest first.
    template <class Screen>
    static std::vector<Screen*> Open() {
        return gametest::ScreenObjectsOf<Screen>();
    }

    // Index of the first land of a type at or after `from`.
    static int FirstLand(int32_t type, int from = 0) {
        for (int k = from; k < GameData.LandCount; ++k) {
            if (GameData.Lands[k].LandType == type) {
                return k;
            }
        }
        ADD_FAILURE() << "no land of type " << type;
        return 0;
    }

    static int64_t Wealth(int seat) { return int64_t{GameData.Players[seat].Cash} + GameData.Players[seat].Deposit; }
};

}  // namespace markettest
