// A computer seat's visit to a casino square ends with a box whose heading
// names the casino: the square the player sees on the board must carry the
// same name, on both boards.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/boxes/msg_box_base.h"
#include "game/record/game_state.h"
#include "game/rules/computer_players.h"
#include "game/support/game_fixture.h"
#include "info_screens_fixture.h"
#include "platform/text_encoding.h"

namespace {

using CasinoNames = infotest::OnBuiltBoard;

TEST_P(CasinoNames, TheResultBoxNamesTheSquareTheComputerLandedOn) {
    int visited = 0;
    for (int32_t land = 0; land < GameData.LandCount; ++land) {
        const int32_t type = GameData.Lands[land].LandType;
        if (type != ltCasinoBeginner && type != ltCasinoFirst) {
            continue;  // the dark casino opens its table instead of a box
        }
        const std::string name(GameData.Lands[land].LandName,
                               strnlen(GameData.Lands[land].LandName, sizeof GameData.Lands[land].LandName));
        GameData.CurPlayerNo = 2;
        ComputerLandAction(1, land, type);
        const std::vector<T_MsgBoxBase*> boxes = gametest::ScreenObjectsOf<T_MsgBoxBase>();
        ASSERT_EQ(boxes.size(), 1u) << "land " << land;
        const T_MsgBoxBase* box = boxes.front();
        const std::string heading = box->Text.substr(0, box->Text.find("\\n"));
        EXPECT_EQ(platform::Big5ToUtf8(name), platform::Big5ToUtf8(heading)) << "land " << land;
        UI_Manage->Clear();
        ++visited;
    }
    EXPECT_EQ(visited, 2) << "the first two casinos, once each";
}

INSTANTIATE_TEST_SUITE_P(BothBoards, CasinoNames, testing::Values(1, 2));

}  // namespace
