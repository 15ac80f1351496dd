// Two people and two computers play the first 50 turns of a game on each
// board, frame by frame as the program runs them: the people's clicks come
// from a scripted person reading the screen on top. The game must never
// stall or show an error, and the record must keep to the rules throughout.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/board_state.h"
#include "engine/picture_store.h"
#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/input.h"
#include "frame/ui_manage.h"
#include "frame/vx_map.h"
#include "game/boxes/msg_box_base.h"
#include "game/pauses/dice_wait_time.h"
#include "game/pauses/wait_time.h"
#include "game/record/game_state.h"
#include "game/screens/game_play.h"
#include "game/screens/help.h"
#include "game/screens/month_top.h"
#include "game/screens/round.h"
#include "game/story/vorn_talk.h"
#include "game/support/game_fixture.h"
#include "game/vorn_main.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/text_encoding.h"
#include "scripted_person.h"
#include "turn_watch.h"
#include "whole_game_runner.h"

namespace {

constexpr uint32_t kTurns = 50;
// A frame every 40 ms of the virtual clock, a little slower than the screen
// refresh, so that the count-downs of flag 8 move every other frame.
constexpr uint32_t kFrameMs = 40;
// No turn takes this long, even with a casino and the monthly ranking.
constexpr int kFramesPerTurnCap = 4000;

struct Money {
    int32_t cash = 0;
    int32_t deposit = 0;
    bool operator==(const Money&) const = default;
};

void PrintTo(const Money& money, std::ostream* out) {
    *out << "cash " << money.cash << ", deposit " << money.deposit;
}

std::array<Money, kSeatCount> SeatsMoney() {
    std::array<Money, kSeatCount> money{};
    for (int seat = 0; seat < kSeatCount; ++seat) {
        money[seat] = {GameData.Players[seat].Cash, GameData.Players[seat].Deposit};
    }
    return money;
}

// Objects during whose frame no money may move: the pauses, notices without
// a question, the ranking and its talk, the casinos' help pages and banners,
// and the board while it waits for a person's roll (but for the interest of
// a month that begins then).
bool MovesNoMoney(const T_UI_Obj* top) {
    if (const auto* box = dynamic_cast<const T_MsgBoxBase*>(top)) {
        return !box->OnOK.IsSet();
    }
    if (dynamic_cast<const T_GamePlay*>(top) != nullptr) {
        return WaitDice != 0;
    }
    return dynamic_cast<const T_WaitTime*>(top) != nullptr || dynamic_cast<const T_DiceWaitTime*>(top) != nullptr ||
           dynamic_cast<const T_MonthTop*>(top) != nullptr || dynamic_cast<const T_VornTalk*>(top) != nullptr ||
           dynamic_cast<const T_Help*>(top) != nullptr || dynamic_cast<const T_Round*>(top) != nullptr;
}

std::string TurnState() {
    std::ostringstream state;
    const int cur = GameData.CurPlayerNo - 1;
    state << "turn " << GameData.TurnCount << ", seat " << int{GameData.CurPlayerNo} << " (next "
          << int{GameData.NextPlayerNo} << "), TurnBusy " << int{TurnBusy} << ", WaitDice " << int{WaitDice};
    if (cur >= 0 && cur < kSeatCount) {
        state << ", steps " << GameData.Moves[cur].Steps << ", tile " << GameData.Moves[cur].Tile;
    }
    state << ", " << UI_Manage->UI_List.Count << " screen objects";
    return state.str();
}

// A roll is awaited only from a person whose turn has not been handed on.
bool DiceMayBeOffered() {
    const int cur = GameData.CurPlayerNo - 1;
    return cur >= 0 && cur < kSeatCount && GameData.Players[cur].Computer == 0 &&
           GameData.CurPlayerNo == GameData.NextPlayerNo;
}

// Every seat still in the game stands on the land it is on.
std::string FigureOffItsLand() {
    for (int seat = 0; seat < GameData.PlayerCount; ++seat) {
        if (GameData.Status[seat].Bankrupt != 0) {
            continue;
        }
        const FigureRecord* figure = GetLanManData(GameData.Players[seat].LanMan);
        const ManRecord* man = figure != nullptr ? GetManData(figure->ManNumber) : nullptr;
        if (man == nullptr) {
            return "seat " + std::to_string(seat + 1) + " has no figure";
        }
        const int tile = GameData.Moves[seat].Tile;
        if (tile < 0 || tile >= GameData.LandCount) {
            return "seat " + std::to_string(seat + 1) + " is on land " + std::to_string(tile) + ", off the board";
        }
        const T_LandData& land = GameData.Lands[tile];
        if (man->X != land.TargetX || man->Y != land.TargetY) {
            return "seat " + std::to_string(seat + 1) + " stands at (" + std::to_string(man->X) + ", " +
                   std::to_string(man->Y) + "), its land " + std::to_string(tile) + " at (" +
                   std::to_string(land.TargetX) + ", " + std::to_string(land.TargetY) + ")";
        }
    }
    return {};
}

const ManRecord* ManOfSeat(int seat) {
    const FigureRecord* figure = GetLanManData(GameData.Players[seat].LanMan);
    return figure != nullptr ? GetManData(figure->ManNumber) : nullptr;
}

bool OnSomeLand(const ManRecord& man) {
    for (int k = 0; k < GameData.LandCount; ++k) {
        if (man.X == GameData.Lands[k].TargetX && man.Y == GameData.Lands[k].TargetY) {
            return true;
        }
    }
    return false;
}

// Whether a picture's own pixel shows when drawn (mostly opaque).
bool Shows(const vxfmt::Picture& picture, int32_t x, int32_t y) {
    const size_t at = static_cast<size_t>(y) * picture.width + x;
    switch (picture.kind) {
        case vxfmt::PixelKind::Alpha:
            return picture.alpha[at] >= 64;
        case vxfmt::PixelKind::ColourKeyed:
            return picture.pixels[at] != vxfmt::kColourKey;
        default:
            return true;
    }
}

// The board's frame pictures as the board draws them: name and offset.
struct HudPicture {
    const char* name;
    int32_t x;
};
constexpr HudPicture kHudPictures[] = {{"遊戲主畫面01.tga", 0},    {"遊戲主畫面01_1.tga", 0},
                                       {"遊戲主畫面02.tga", 0},    {"遊戲主畫面02_01.tga", -100},
                                       {"遊戲主畫面02_02.tga", -50}};

// True where a frame picture of the HUD covers the screen point.
bool HudCovers(int32_t x, int32_t y) {
    for (const HudPicture& hud : kHudPictures) {
        const PictureRecord* record = zo_Get_UI_Data_By_Filename(platform::Utf8ToBig5(hud.name).c_str());
        const vxfmt::Picture* picture = record != nullptr ? vx::PictureByNumber(record->Number) : nullptr;
        if (picture == nullptr) {
            continue;
        }
        const int32_t px = x - hud.x - picture->ownX;
        const int32_t py = y - picture->ownY;
        if (px < 0 || py < 0 || px >= picture->width || py >= picture->height) {
            continue;
        }
        if (Shows(*picture, px, py)) {
            return true;
        }
    }
    return false;
}

// How many pixels of the seat's figure, as the last frame drew it, lie off
// the screen or under the HUD.
int HiddenFigurePixels(int seat) {
    const vx::board::Figure* figure = vx::board::FindFigure(GameData.Players[seat].LanMan);
    const vxfmt::Picture* picture = figure != nullptr ? vx::board::FigurePicture(*figure) : nullptr;
    if (picture == nullptr) {
        return -1;
    }
    const int32_t left = figure->man.X - GData.MapViewX + picture->ownX;
    const int32_t top = figure->man.Y - GData.MapViewY + picture->ownY;
    int hidden = 0;
    for (int32_t py = 0; py < picture->height; ++py) {
        for (int32_t px = 0; px < picture->width; ++px) {
            const int32_t x = left + px;
            const int32_t y = top + py;
            if (Shows(*picture, px, py) && (x < 0 || y < 0 || x >= GData.ScreenW || y >= GData.ScreenH || HudCovers(x, y))) {
                ++hidden;
            }
        }
    }
    return hidden;
}

class MixedGame : public gametest::EngineTest, public testing::WithParamInterface<uint8_t> {
protected:
    void SetUp() override {
        const uint8_t mapNo = GetParam();
        const std::string board = "data\\dat\\path0" + std::to_string(mapNo) + ".dat";
        for (const std::string& file : {board, std::string(R"(data\dat\stock.dat)")}) {
            ASSERT_TRUE(platform::FileExists(file)) << file << " is not built: the content builder failed";
        }
        EngineTest::SetUp();
        MakeController();
        InstallScreenLinks();
        // As the character screen's OK leaves it: seats 1 and 3 people.
        gametest::PrepareNewGame({.mapNo = mapNo, .seats = {{0, false}, {2, true}, {4, false}, {6, true}}});
        GameMain->StartGame(0);
        UI_Manage->Clear();
        OpenGamePlay();
        ASSERT_NE(GamePlay, nullptr);
        errorsBefore_ = platform::CurrentHeadless()->MessageBoxes().size();
    }

    void TearDown() override {
        if (UI_Manage != nullptr) {
            UI_Manage->Clear();
        }
        GamePlayLinks = {};
        WaitDice = 0;
        EngineTest::TearDown();
    }

    // One pass of the frame pump on the virtual clock.
    static void Frame() {
        PumpFrameEvents();
        platform::CurrentHeadless()->AdvanceClock(kFrameMs);
        zo_Make_Tick_Data();
        GameMain->RunFrame();
        zo_Tick_Data_Clear();
    }

    size_t errorsBefore_ = 0;
};

TEST_P(MixedGame, TwoPeopleAndTwoComputersPlayFiftyTurns) {
    playtest::ScriptedPerson person;
    turnwatch::TurnWatch turns;
    const auto& errors = platform::CurrentHeadless()->MessageBoxes();
    uint32_t turn = GameData.TurnCount;
    int framesThisTurn = 0;
    uint64_t frames = 0;
    while (GameData.TurnCount < kTurns) {
        ASSERT_LT(framesThisTurn, kFramesPerTurnCap)
            << "the game stalls with " << playtest::TypeName(gametest::TopScreenObject()) << " on top; " << TurnState();
        ASSERT_NE(GamePlay, nullptr) << "the game ended after " << GameData.TurnCount << " turns";
        person.Act();
        const T_UI_Obj* top = gametest::TopScreenObject();
        const std::string topName = playtest::TypeName(top);
        const bool quiet = MovesNoMoney(top);
        const auto moneyBefore = SeatsMoney();
        const uint32_t interestDayBefore = GameData.LastInterestDay;
        turns.Before(top == GamePlay);

        Frame();
        ++frames;
        turns.After();
        ASSERT_EQ(turns.Broken(), "") << "after a frame of " << topName << "; " << TurnState();

        ASSERT_EQ(errors.size(), errorsBefore_)
            << "an error box: " << errors.back().second << " (" << topName << " on top; " << TurnState() << ")";
        const std::string broken = wholegame::BrokenInvariant();
        ASSERT_EQ(broken, "") << topName << " on top; " << TurnState();
        ASSERT_TRUE(WaitDice == 0 || DiceMayBeOffered())
            << "the dice are offered out of a person's turn start after a frame of " << topName << "; " << TurnState();
        if (quiet && GameData.LastInterestDay == interestDayBefore) {
            const auto moneyAfter = SeatsMoney();
            for (int seat = 0; seat < kSeatCount; ++seat) {
                ASSERT_EQ(moneyAfter[seat], moneyBefore[seat])
                    << "seat " << seat + 1 << "'s money moved in a frame of " << topName << "; " << TurnState();
            }
        }
        if (GameData.TurnCount != turn) {
            ASSERT_EQ(FigureOffItsLand(), "") << "as turn " << GameData.TurnCount << " begins";
            turn = GameData.TurnCount;
            framesThisTurn = 0;
        } else {
            ++framesThisTurn;
        }
    }
    const playtest::PersonLog& log = person.Log();
    EXPECT_GT(log.rolls, 10) << "the people rolled the dice";
    EXPECT_GT(log.yes, 0) << "the people answered questions";
    EXPECT_GT(log.sharesBought, 0) << "the people bought shares on the keypad";
    EXPECT_GT(log.sharesSold, 0) << "the people sold shares on the keypad";
    std::printf("board %d: %u turns in %llu frames; people rolled %d times, said yes %d and no %d times, "
                "picked %d buildings, bought %d cards, used %d, played %d slot and %d table rounds, bought %d shares, "
                "sold %d, left %d screens, clicked %d away\n",
                GetParam(), GameData.TurnCount, static_cast<unsigned long long>(frames), log.rolls, log.yes, log.no,
                log.buildingsPicked, log.cardsBought, log.cardsUsed, log.slotRounds, log.tableRounds, log.sharesBought,
                log.sharesSold, log.screensLeft, log.clickedAway);
}

// The figure of the seat whose turn it is walks from land to land on the
// virtual clock: in most frames of a walk it is seen between two lands.
TEST_P(MixedGame, FiguresWalkFromLandToLand) {
    struct Walk {
        int lands = 0;
        int frames = 0;
        int between = 0;
    };
    playtest::ScriptedPerson person;
    std::vector<Walk> walks;
    Walk walk;
    uint32_t turn = GameData.TurnCount;
    for (int frame = 0; frame < 20000 && walks.size() < 3; ++frame) {
        person.Act();
        Frame();
        if (GameData.TurnCount != turn) {
            if (walk.lands >= 2) {
                walks.push_back(walk);
            }
            walk = {};
            turn = GameData.TurnCount;
            continue;
        }
        const int cur = GameData.CurPlayerNo - 1;
        const ManRecord* man = ManOfSeat(cur);
        ASSERT_NE(man, nullptr);
        const int16_t steps = GameData.Moves[cur].Steps;
        const bool walking = man->X != man->DestX || man->Y != man->DestY;
        if (TurnBusy != 0 || (steps == 0 && !walking)) {
            continue;  // the dice are shown, or the figure has arrived
        }
        walk.lands = std::max<int>(walk.lands, steps);
        ++walk.frames;
        walk.between += OnSomeLand(*man) ? 0 : 1;
    }
    ASSERT_FALSE(walks.empty()) << "no walk of two lands or more";
    for (const Walk& seen : walks) {
        EXPECT_GT(seen.between * 2, seen.frames)
            << "a walk of " << seen.lands << " lands: between lands in " << seen.between << " of " << seen.frames
            << " frames";
    }
}

// When a person's turn starts, the first frame that offers the dice shows
// that person's figure whole on the screen and clear of the HUD, wherever the
// turn before ended.
TEST_P(MixedGame, APersonsTurnStartsWithTheirFigureInView) {
    playtest::ScriptedPerson person;
    uint8_t waitedBefore = 0;
    bool diceOffered = false;
    int starts = 0;
    for (int frame = 0; frame < 40000 && GameData.TurnCount < 24; ++frame) {
        person.Act();
        Frame();
        if (diceOffered) {
            const int cur = GameData.CurPlayerNo - 1;
            EXPECT_EQ(HiddenFigurePixels(cur), 0)
                << "seat " << cur + 1 << " on land " << GameData.Moves[cur].Tile << ", day " << GameData.DayCount
                << ": the view at (" << GData.MapViewX << ", " << GData.MapViewY << ")";
            ++starts;
        }
        // The rules set WaitDice after the board was drawn: the next frame is
        // the first to offer the dice.
        diceOffered = WaitDice != 0 && waitedBefore == 0;
        waitedBefore = WaitDice;
    }
    EXPECT_GE(starts, 8);
}

// Wherever on the board a seat's turn starts, the view that has come to its
// figure shows it whole and clear of the HUD, at the board's edges too.
TEST_P(MixedGame, AFigureOnAnyLandIsInViewOnceTheViewIsOnIt) {
    ASSERT_TRUE(HudCovers(400, 560) && HudCovers(200, 30)) << "the HUD's pictures are known";
    ASSERT_FALSE(HudCovers(400, 300));
    FigureRecord* figure = GetLanManData(GameData.Players[0].LanMan);
    ASSERT_NE(figure, nullptr);
    ManRecord* man = GetManData(figure->ManNumber);
    ASSERT_NE(man, nullptr);
    for (int k = 0; k < GameData.LandCount; ++k) {
        const T_LandData& land = GameData.Lands[k];
        figure->Desc.X = man->X = man->DestX = land.TargetX;
        figure->Desc.Y = man->Y = man->DestY = land.TargetY;
        SetLanManFocus(GameData.Players[1].LanMan);
        SetLanManFocus(GameData.Players[0].LanMan);
        ShowMap(GData.BackBuffer, GData.ScreenW, GData.ScreenH, GData.MapViewX, GData.MapViewY);
        EXPECT_EQ(HiddenFigurePixels(0), 0) << "land " << k << " at (" << land.TargetX << ", " << land.TargetY
                                            << "), the view at (" << GData.MapViewX << ", " << GData.MapViewY << ")";
    }
}

// The pixels the name labels cover in the board as drawn now: the board is
// drawn once with its computer seats and once with every seat a person's.
std::vector<bool> LabelPixels() {
    const auto board = [] {
        GamePlay->DrawAsBackground();
        return std::vector<uint16_t>(GData.BackBuffer, GData.BackBuffer + GData.ScreenW * GData.ScreenH);
    };
    const std::vector<uint16_t> withLabels = board();
    std::array<uint8_t, kSeatCount> computer{};
    for (int seat = 0; seat < kSeatCount; ++seat) {
        computer[seat] = GameData.Players[seat].Computer;
        GameData.Players[seat].Computer = 0;
    }
    const std::vector<uint16_t> without = board();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        GameData.Players[seat].Computer = computer[seat];
    }
    std::vector<bool> labels(withLabels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i] = withLabels[i] != without[i];
    }
    return labels;
}

// The pixels the HUD's frame pictures cover.
std::vector<bool> HudPixels() {
    std::vector<bool> hud(static_cast<size_t>(GData.ScreenW) * GData.ScreenH);
    for (int32_t y = 0; y < GData.ScreenH; ++y) {
        for (int32_t x = 0; x < GData.ScreenW; ++x) {
            hud[static_cast<size_t>(y) * GData.ScreenW + x] = HudCovers(x, y);
        }
    }
    return hud;
}

// What of the dice on the board, in any of their frames, lies off the screen,
// under the HUD or under a name label: empty when nothing.
std::string HiddenDice(const std::vector<bool>& hudPixels, const std::vector<bool>& labelPixels) {
    std::string hidden;
    for (const auto& [number, instance] : vx::board::Board().instances) {
        const vx::board::LibAni* ani = vx::board::FindLibAni(instance->libNumber);
        if (ani == nullptr) {
            continue;
        }
        int offScreen = 0, underHud = 0, underLabel = 0;
        for (const vxfmt::Picture& frame : ani->frames) {
            const int32_t left = instance->x - GData.MapViewX + frame.ownX;
            const int32_t top = instance->y - GData.MapViewY + frame.ownY;
            for (int32_t py = 0; py < frame.height; ++py) {
                for (int32_t px = 0; px < frame.width; ++px) {
                    if (!Shows(frame, px, py)) {
                        continue;
                    }
                    const int32_t x = left + px;
                    const int32_t y = top + py;
                    if (x < 0 || y < 0 || x >= GData.ScreenW || y >= GData.ScreenH) {
                        ++offScreen;
                    } else if (hudPixels[static_cast<size_t>(y) * GData.ScreenW + x]) {
                        ++underHud;
                    } else if (labelPixels[static_cast<size_t>(y) * GData.ScreenW + x]) {
                        ++underLabel;
                    }
                }
            }
        }
        if (offScreen + underHud + underLabel > 0) {
            hidden += std::string(ani->record.Name) + ": " + std::to_string(offScreen) + " pixels off the screen, " +
                      std::to_string(underHud) + " under the HUD, " + std::to_string(underLabel) +
                      " under a name label; ";
        }
    }
    return hidden;
}

// Wherever the seats stand together (as on the first roll, all on the start
// square), the dice of a roll show whole on the screen, clear of the HUD and
// of the name labels: for a person's roll and for a computer's, with one die
// and with two.
TEST_P(MixedGame, DiceShowWholeAndClearOfTheHudAndTheLabels) {
    const std::vector<bool> hud = HudPixels();
    for (int k = 0; k < GameData.LandCount; ++k) {
        const T_LandData& land = GameData.Lands[k];
        for (int seat = 0; seat < GameData.PlayerCount; ++seat) {
            FigureRecord* figure = GetLanManData(GameData.Players[seat].LanMan);
            ASSERT_NE(figure, nullptr);
            ManRecord* man = GetManData(figure->ManNumber);
            figure->Desc.X = man->X = man->DestX = land.TargetX;
            figure->Desc.Y = man->Y = man->DestY = land.TargetY;
            GameData.Moves[seat].Tile = k;
        }
        for (const int roller : {0, 1}) {
            for (const int16_t steps : {int16_t{5}, int16_t{12}}) {
                vx::board::Board().instances.clear();
                GameData.CurPlayerNo = GameData.NextPlayerNo = static_cast<uint8_t>(roller + 1);
                GameData.Moves[roller].Steps = steps;
                SetLanManFocus(GameData.Players[roller == 0 ? 1 : 0].LanMan);
                SetLanManFocus(GameData.Players[roller].LanMan);
                GamePlay->DrawAsBackground();
                StartDiceWaitTime(roller, 6, {});
                const std::vector<bool> labels = LabelPixels();
                EXPECT_EQ(vx::board::Board().instances.size(), steps > 6 ? 2U : 1U);
                EXPECT_EQ(HiddenDice(hud, labels), "")
                    << "land " << k << " at (" << land.TargetX << ", " << land.TargetY << "), seat " << roller + 1
                    << " rolls " << steps << ", the view at (" << GData.MapViewX << ", " << GData.MapViewY << ")";
                UI_Manage->DelObj(gametest::TopScreenObject()->Id);
                TurnBusy = 0;
                GameData.Moves[roller].Steps = 0;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachBoard, MixedGame, testing::Values(uint8_t{1}, uint8_t{2}),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                             return "Board" + std::to_string(info.param);
                         });

}  // namespace
