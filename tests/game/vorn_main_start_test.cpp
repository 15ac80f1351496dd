/*
 * Checks what StartGame builds from the global game record: building and point sprites, figures,
 * starting cards and the engine's board. StartGame(0) begins a new game, while StartGame(255)
 * takes up the record as a loaded one, so tests start once, alter GameData and start again. The
 * later tests cover what survives a second start, and what is left when a record or a sprite table
 * is refused with an exception.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "engine/board_state.h"
#include "engine/vx.h"
#include "frame/ground_obj.h"
#include "game/record/board_files.h"
#include "game/record/game_state.h"
#include "game/record/game_tables.h"
#include "game/rules/stock_market_model.h"
#include "game/support/game_fixture.h"
#include "game/vorn_main.h"
#include "platform/errors.h"

namespace {

using gametest::BuiltBoardTest;
using gametest::MiniBoardTest;

// Goes from a sprite index to the ground object and from there to the engine's record. A missing
// manager or object gives null, so a test can fail on an assertion instead of reading through a
// null pointer.
const LAN2Record* SpriteAt(const Tzo_GroundObj_Manage* manager, int32_t index) {
    const Tzo_GroundObj* object = manager == nullptr ? nullptr : manager->GetGround(index);
    return object == nullptr ? nullptr : zo_Get_LAN2_Man_Data_By_Number(object->Lan2No);
}

// The seat counts from 0 here, unlike land owners, which count from 1: FigureOf(2) belongs to
// owner 3.
const FigureRecord* FigureOf(int seat) { return zo_Get_Lan_Man_Data_By_Number(GameData.Players[seat].LanMan); }

TEST_F(BuiltBoardTest, ANewGameTakesTheBoardFromItsDataFiles) {
    // The files are read a second time into a separate zeroed record. The comparisons below span
    // the whole arrays, so slots past LandCount have to match as well.
    T_GameData files{};
    ReadPathFile(1, files);
    ReadStockFile(files);
    ASSERT_EQ(GameData.LandCount, files.LandCount);
    EXPECT_EQ(std::memcmp(GameData.Lands, files.Lands, sizeof files.Lands), 0);
    EXPECT_EQ(std::memcmp(GameData.Stocks, files.Stocks, sizeof files.Stocks), 0);

    // Every plot of the board has its building sprite, showing the empty lot.
    for (int k = 0; k < GameData.LandCount; ++k) {
        const T_LandData& land = GameData.Lands[k];
        if (land.LandType != ltLot && land.LandType != ltGoldLot) {
            continue;
        }
        SCOPED_TRACE(k);
        const LAN2Record* sprite = SpriteAt(Ground_Manage, land.GroundNo);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->Action, 1);
        EXPECT_EQ(sprite->Frame, 1);
    }
    EXPECT_GT(Point_Manage->Ground_List.Count, 0);

    for (int seat = 0; seat < 2; ++seat) {
        SCOPED_TRACE(seat);
        const T_PlayerData& player = GameData.Players[seat];
        EXPECT_EQ(std::memcmp(player.Name, RoleNames()[player.Role].data(), 18), 0);
        EXPECT_EQ(player.CardCount, 3);
        EXPECT_EQ(player.Cards[0], ckLimitUp);
        EXPECT_EQ(player.Cards[2], ckDice);
        const FigureRecord* figure = FigureOf(seat);
        ASSERT_NE(figure, nullptr);
        // A new game puts the seats on land 0, at the point where that land has its figures stand.
        EXPECT_EQ(figure->Desc.X, GameData.Lands[0].TargetX);
        EXPECT_EQ(figure->Desc.Y, GameData.Lands[0].TargetY);
        EXPECT_EQ(figure->Desc.Facing, 6);
        // ManFiles is shifted by one against the roles: role 0 has entry 1. The sleeping figure is
        // one entry shared by the seats.
        EXPECT_EQ(figure->Desc.ManNumber, ManFiles[static_cast<size_t>(player.Role + 1)]);
        EXPECT_EQ(figure->Desc.SleepManNumber, ManFiles[kSleepManFile]);
    }
    EXPECT_EQ(vx::board::Board().focus, GameData.Players[0].LanMan);
}

TEST_F(MiniBoardTest, BuildingsShowTheirOwnerAndLevel) {
    MakeController().StartGame(0);
    // The action is the owner plus one and the frame is the building code plus one. Seat 2 with
    // two floors gives action 3 and frame 3; the hotel, code 5, gives frame 6; an empty plot
    // without an owner gives 1 and 1.
    struct Case {
        int32_t index;
        uint16_t action, frame;
    } cases[] = {
        {kLotIndex, 3, 3},    // seat 2, two floors
        {kGoldIndex, 2, 6},   // seat 1, a hotel: building code 2 + 3
        {kEmptyIndex, 1, 1},  // nobody's empty plot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const LAN2Record* sprite = SpriteAt(Ground_Manage, c.index);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->Action, c.action);
        EXPECT_EQ(sprite->Frame, c.frame);
    }
    const LAN2Record* point = SpriteAt(Point_Manage, kPointIndex);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->Frame, 2);  // a point's frame is its own value, a house's is its action
    EXPECT_EQ(SpriteAt(Ground_Manage, kLotIndex)->Frame, 3);
}

TEST_F(MiniBoardTest, ALoadedGameOnItsFirstDayGetsTheStartingCards) {
    T_VornMain& main = MakeController();
    ControllerLinks.SetUpNewMarket = SetUpNewMarket;  // the saved game is whole
    // This first start only supplies a sound record, which is then changed and taken up again as a
    // loaded game.
    main.StartGame(0);
    GameData.PlayerCount = 3;
    GameData.Players[2].Role = 5;
    for (T_PlayerData& player : GameData.Players) {
        std::fill(std::begin(player.Cards), std::end(player.Cards), 0);
        // A card outside the first three slots shows whether handing out the starting cards
        // touches more than those slots.
        player.Cards[5] = ckStay;
        player.CardCount = 1;
    }
    GameData.Status[1].Bankrupt = 1;
    // Status[1] is seat 2, whose lands carry Owner 2. They pass to seat 3 so that the bankrupt
    // seat owns nothing.
    for (T_LandData& land : GameData.Lands) {
        if (land.Owner == 2) {  // lost before seat 2 went bankrupt
            land.Owner = 3;
        }
    }
    GameData.Moves[2].Tile = 3;
    GameData.Facing[2] = 4;
    main.StartGame(255);
    for (int seat = 0; seat < 3; ++seat) {
        SCOPED_TRACE(seat);
        const T_PlayerData& player = GameData.Players[seat];
        EXPECT_EQ(player.Cards[0], ckLimitUp);
        EXPECT_EQ(player.Cards[1], ckLimitDown);
        EXPECT_EQ(player.Cards[2], ckDice);
        EXPECT_EQ(player.Cards[5], ckStay);  // the other slots keep theirs
        EXPECT_EQ(player.CardCount, 3);
    }
    EXPECT_EQ(vx::board::Board().figures.size(), 2u);  // none for the bankrupt seat
    ASSERT_NE(FigureOf(2), nullptr);
    EXPECT_EQ(FigureOf(2)->Desc.X, GameData.Lands[3].TargetX);
    EXPECT_EQ(FigureOf(2)->Desc.Facing, 4);
    EXPECT_EQ(FigureOf(2)->Desc.Speed, FigureSetting);
    // Owner 3 plus one is action 4; the owner from before the change would have shown 3.
    EXPECT_EQ(FigureOf(2)->Desc.zero62, 0);
    // A loaded game keeps its lands: the owner changed since still shows.
    EXPECT_EQ(SpriteAt(Ground_Manage, kLotIndex)->Action, 4);

    // Past the first day no cards are handed out, so the slot emptied here must stay empty. With
    // three seats the turn count becomes 6.
    GameData.DayCount = 2;
    GameData.TurnCount = 2 * GameData.PlayerCount;
    GameData.Players[0].Cards[0] = 0;
    main.StartGame(255);
    EXPECT_EQ(GameData.Players[0].Cards[0], 0);
}

TEST_F(MiniBoardTest, ASecondGameKeepsTheFiguresAndSpriteManagers) {
    T_VornMain& main = MakeController();
    main.StartGame(0);
    const auto manFiles = ManFiles;
    const Tzo_GroundObj_Manage* ground = Ground_Manage;
    const Tzo_GroundObj_Manage* points = Point_Manage;
    const size_t mans = vx::board::Board().mans.size();
    const size_t itemMans = vx::board::Board().itemMans.size();
    // Guards the comparison of ManFiles below, which would also hold if no figure had ever been
    // loaded.
    EXPECT_NE(ManFiles[0], 0);

    gametest::PrepareNewGame(gametest::NewGame{1, {{3, false}, {4, true}, {6, true}}});
    main.StartGame(0);
    EXPECT_EQ(ManFiles, manFiles);
    EXPECT_EQ(Ground_Manage, ground);
    EXPECT_EQ(Point_Manage, points);
    EXPECT_EQ(vx::board::Board().mans.size(), mans);
    EXPECT_EQ(vx::board::Board().itemMans.size(), itemMans);
    EXPECT_EQ(vx::board::Board().figures.size(), 3u);  // the first game's figures are gone
    // One sprite each for the three plots: the list was filled anew, not added to.
    EXPECT_EQ(Ground_Manage->Ground_List.Count, 3);
}

TEST_F(MiniBoardTest, ADamagedLoadedRecordIndexesNothing) {
    T_VornMain& main = MakeController();
    main.StartGame(0);
    // The count must be the same after each refused start, so the record has to be checked before
    // the old figures are cleared or new ones made.
    const size_t figures = vx::board::Board().figures.size();
    // Each case spoils a single field, so a throw can only come from that field. Tile 4 is one
    // past tile 3, which the first-day test loads without trouble on this board.
    struct Case {
        const char* what;
        void (*damage)(T_GameData&);
    } cases[] = {
        {"role", [](T_GameData& r) { r.Players[1].Role = 8; }},
        {"tile", [](T_GameData& r) { r.Moves[0].Tile = 4; }},
        {"map", [](T_GameData& r) { r.MapNo = 3; }},
        {"seats", [](T_GameData& r) { r.PlayerCount = 5; }},
        {"lands", [](T_GameData& r) { r.LandCount = 201; }},
    };
    const T_GameData sound = GameData;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the damage of the case before, which would otherwise cause the throw by itself.
        GameData = sound;
        c.damage(GameData);
        EXPECT_THROW(main.StartGame(255), platform::InOutError);
        EXPECT_EQ(vx::board::Board().figures.size(), figures);
    }
    GameData = sound;
    // A new game checks roles too. Adding one would turn -1 into entry 0 of ManFiles, a valid
    // index, but the role names are indexed by the role itself.
    GameData.Players[0].Role = -1;
    EXPECT_THROW(main.StartGame(0), platform::InOutError);
}

TEST_F(MiniBoardTest, AShortOrFarSpriteTableKeepsTheEntriesBeforeIt) {
    T_VornMain& main = MakeController();
    main.StartGame(0);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load. The third line stops after three of its six numbers.
    std::ofstream(R"(data/dat/house01.txt)") << "21 1 0 0 10 10\n22 1 0 0 20 20\n23 1 0";
    EXPECT_THROW(main.LoadHouses(R"(data\dat\house01.txt)"), platform::ListIndexError);
    EXPECT_EQ(Ground_Manage->Ground_List.Count, 2);
    EXPECT_NE(Ground_Manage->GetGround(22), nullptr);
    // The plot from the earlier table is gone: a load replaces the list even when it fails
    // partway.
    EXPECT_EQ(Ground_Manage->GetGround(kLotIndex), nullptr);
    EXPECT_THROW(main.LoadPoints(R"(data\dat\missing.txt)"), platform::FileOpenError);

    // A place the engine could not add a picture's own x/y to.
    std::ofstream(R"(data/dat/point01.txt)") << "1 1 2 0 50 50\n2 1 2 0 2147483600 50\n";
    // 2147483600 is only 47 below the largest 32-bit signed value, so a picture offset of 48 would
    // overflow. The entry on the line before it stays loaded.
    EXPECT_THROW(main.LoadPoints(R"(data\dat\point01.txt)"), platform::InOutError);
    EXPECT_EQ(Point_Manage->Ground_List.Count, 1);
}

}  // namespace
