// Opens the player information sheet and the mini-map over a running game
// on each built board, with lands bought and built on by every seat, and
// writes the pictures to preview/.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/global_data.h"
#include "game/record/game_state.h"
#include "game/screens/game_play.h"
#include "game/screens/player_info.h"
#include "game/screens/small_map.h"
#include "info_screens_fixture.h"
#include "platform/headless.h"
#include "platform/png_writer.h"

namespace {

class InfoScreensPictures : public infotest::OnBuiltBoard {
protected:
    void SetUp() override {
        OnBuiltBoard::SetUp();
        if (IsSkipped()) {
            return;
        }
        BuyAndBuild();
        OpenGamePlay();
        RunFrames(10);
    }

    // Every other plot goes to the seats in turn, with a floor or a building
    // that grows along the path; a few shares for everyone.
    static void BuyAndBuild() {
        int plot = 0;
        for (int k = 0; k < GameData.LandCount; ++k) {
            T_LandData& land = GameData.Lands[k];
            if (land.LandType != ltLot && land.LandType != ltGoldLot) {
                continue;
            }
            if (plot++ % 2 != 0) {
                continue;
            }
            const int seat = plot / 2 % kSeatCount;
            const int level = plot / 8 % 4;
            land.Owner = seat + 1;
            land.Level = level;
            ++GameData.Players[seat].LandsOwned;
            const int16_t code = static_cast<int16_t>(land.LandType == ltLot ? level : (level > 0 ? level + 3 : 0));
            GameMain->SetBuildingFrame(land.GroundNo, static_cast<int16_t>(seat + 1), code);
        }
        for (int seat = 0; seat < kSeatCount; ++seat) {
            GameData.StockStates[seat].Price = 1850.0f + 1275.0f * seat;
            GameData.Players[seat].Holdings[seat].Shares = 40 * (seat + 1);
            GameData.Players[seat].Cash -= 3170 * seat;
        }
    }

    static void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            platform::CurrentHeadless()->AdvanceClock(40);
            UI_Manage->Run();
        }
    }

    static void Write(const std::string& name) {
        std::filesystem::create_directories("preview");
        ASSERT_TRUE(platform::WritePngRgb565("preview/" + name, GData.BackBuffer, GData.ScreenW, GData.ScreenH));
    }
};

TEST_P(InfoScreensPictures, SheetAndMiniMapOverTheBoard) {
    const std::string board = std::to_string(GetParam());
    Write("info_board" + board + ".png");
    OpenPlayerInfo();
    RunFrames(2);
    Write("player_info_map" + board + ".png");
    ClosePlayerInfo();
    OpenSmallMAP();
    RunFrames(2);
    Write("small_map" + board + ".png");
}

INSTANTIATE_TEST_SUITE_P(BothBoards, InfoScreensPictures, testing::Values(1, 2));

}  // namespace
