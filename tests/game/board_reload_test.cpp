// A kept game loaded while its board is already the engine's (the map file
// is then not read again) must come up exactly as one loaded onto a board
// read from the file: the same record and the same picture, whatever the
// game before it left on the board (effects, walking figures, the view).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/board_state.h"
#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/map_effect.h"
#include "frame/random.h"
#include "game/record/game_state.h"
#include "game/screens/game_play.h"
#include "game/screens/load_game.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "save_option_fixture.h"

namespace {

using BoardReload = saveopt_test::RunningGame;

constexpr int kFramesAfterLoad = 12;
constexpr uint32_t kFrameMs = 250;

struct Loaded {
    GameDataImage record;  // the figures' numbers left out: the engine never hands one out twice
    std::vector<uint16_t> frame;
    int32_t effects;  // map animations playing on the board
};

// Frames of the board screen on the virtual clock, every tick flag set.
void PlayFrames(int count) {
    uint8_t* const flags = zo_Get_Tick_Data();
    for (int frame = 0; frame < count; ++frame) {
        platform::CurrentHeadless()->AdvanceClock(kFrameMs);
        std::fill_n(flags, kTickFlagCount, uint8_t{1});
        GameMain->RunFrame();
        std::fill_n(flags, kTickFlagCount, uint8_t{0});
    }
}

// Loads the kept game through the load screen's routine and plays on. The
// board's animation clock runs on across loads whichever way the map comes
// in; it is set to the same time in both loads so that looping sprites show
// the same picture.
Loaded LoadAndPlay(const T_GameData& kept) {
    RandSeed = 0;
    LoadKeptGame(kept);
    vx::board::Board().clockMs = 0;
    PlayFrames(kFramesAfterLoad);
    T_GameData record = GameData;
    for (T_PlayerData& player : record.Players) {
        player.LanMan = 0;
    }
    return {SaveImageOf(record), platform::CurrentHeadless()->LastFrame(),
            static_cast<int32_t>(vx::board::Board().instances.size())};
}

TEST_F(BoardReload, AGameOnTheBoardAlreadyLoadedComesUpAsOnABoardReadAfresh) {
    GameData.SoundOn = 0;
    const T_GameData kept = GameData;

    // Another board first, so that the kept game's map is read from its file.
    ASSERT_EQ(zo_Load_Map(R"(data\map\map002.map)"), 1);
    const Loaded fresh = LoadAndPlay(kept);
    ASSERT_NE(GamePlay, nullptr);

    // The game goes on: figures walk off, the view follows another seat and
    // effects play on the board, some for good.
    for (int seat = 0; seat < GameData.PlayerCount; ++seat) {
        const T_LandData& far = GameData.Lands[(GameData.Moves[seat].Tile + 7 * (seat + 1)) % GameData.LandCount];
        FigureRecord* figure = zo_Get_Lan_Man_Data_By_Number(GameData.Players[seat].LanMan);
        ASSERT_NE(figure, nullptr);
        figure->Desc.X = far.TargetX;
        figure->Desc.Y = far.TargetY;
    }
    zo_Set_Lan_Man_Focus(GameData.Players[GameData.PlayerCount - 1].LanMan);
    for (const T_LandData& land : {GameData.Lands[0], GameData.Lands[GameData.LandCount / 2]}) {
        ASSERT_GT(AddMapEffect(1, land.TargetX, land.TargetY, 2), 0);
    }
    GameData.Players[0].Cash += 5000;
    GameData.Day = static_cast<uint8_t>(GameData.Day % 28 + 1);
    PlayFrames(8);
    ASSERT_GT(vx::board::Board().instances.size(), 0U);

    const Loaded again = LoadAndPlay(kept);
    ASSERT_NE(GamePlay, nullptr);
    EXPECT_EQ(again.record, fresh.record);
    EXPECT_EQ(again.effects, fresh.effects);
    ASSERT_EQ(again.frame.size(), fresh.frame.size());
    const auto differs = std::mismatch(again.frame.begin(), again.frame.end(), fresh.frame.begin());
    EXPECT_TRUE(differs.first == again.frame.end())
        << "the pictures differ first at pixel " << (differs.first - again.frame.begin());
}

}  // namespace
