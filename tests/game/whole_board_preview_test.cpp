// Draws each built board whole, with four figures and buildings of every
// owner (nobody's and seats 1 to 4, every floor and building kind), into
// preview/board_map1.png and preview/board_map2.png, so both boards can be
// looked at as a player would see them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/vx.h"
#include "game/record/game_state.h"
#include "game/support/game_fixture.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/png_writer.h"

namespace {

class WholeBoardPictures : public gametest::EngineTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::FileExists(R"(data\dat\path01.dat)")) << "data/dat/path01.dat is not built: the content builder failed";
        EngineTest::SetUp();
        gametest::NewGame setup;
        setup.mapNo = static_cast<uint8_t>(GetParam());
        setup.seats = {{0, false}, {1, true}, {6, true}, {7, true}};
        gametest::PrepareNewGame(setup);
        for (int seat = 0; seat < 4; ++seat) {
            GameData.Moves[seat].Tile = static_cast<int16_t>(1 + seat * 3);
        }
        MakeController().StartGame(0);
    }

    // Owners in turn 0..4 and every picture code of the owner's kind of plot.
    static void BuildEverywhere() {
        int owner = 0;
        int code = 0;
        for (int k = 0; k < GameData.LandCount; ++k) {
            T_LandData& land = GameData.Lands[k];
            if (land.LandType != ltLot && land.LandType != ltGoldLot) {
                continue;
            }
            const int maxCode = land.LandType == ltLot ? 3 : 7;
            const int shown = code % (maxCode + 1);
            land.Owner = owner;
            land.Level = land.LandType == ltLot ? shown : (shown >= 4 ? shown - 3 : 0);
            GameMain->SetBuildingFrame(land.GroundNo, static_cast<int16_t>(owner),
                                       static_cast<int16_t>(land.LandType == ltLot ? shown
                                                                                   : (shown >= 4 ? shown : 0)));
            owner = (owner + 1) % 5;
            ++code;
        }
    }
};

TEST_P(WholeBoardPictures, EveryOwnerBuildsOnTheWholeBoard) {
    BuildEverywhere();
    int32_t across = 0;
    int32_t down = 0;
    int32_t blockWidth = 0;
    int32_t blockHeight = 0;
    zo_Get_Map_Block_Data(&across, &down, &blockWidth, &blockHeight);
    ASSERT_GT(across * blockWidth, 0);
    ASSERT_GT(down * blockHeight, 0);
    const int32_t width = across * blockWidth;
    const int32_t height = down * blockHeight;

    // Let the figures stand still, then draw the board at its full size.
    std::vector<uint16_t> pixels(static_cast<size_t>(width) * height);
    int32_t viewX = 0;
    int32_t viewY = 0;
    for (int frame = 0; frame < 3; ++frame) {
        platform::CurrentHeadless()->AdvanceClock(40);
        zo_Show_Map(pixels.data(), width, height, &viewX, &viewY, -1, 0);
    }
    EXPECT_EQ(viewX, 0);
    EXPECT_EQ(viewY, 0);

    std::filesystem::create_directories("preview");
    const std::string name = "preview/board_map" + std::to_string(GetParam()) + ".png";
    ASSERT_TRUE(platform::WritePngRgb565(name, pixels.data(), width, height));
}

INSTANTIATE_TEST_SUITE_P(BothBoards, WholeBoardPictures, testing::Values(1, 2));

}  // namespace
