#include "game/pauses/board_background.h"
#include "game/rules/notices.h"
#include "game/rules/turn_machine.h"

#include <algorithm>
#include <array>
#include <string>

#include "frame/global_data.h"
#include "frame/ui_manage.h"
#include "frame/vx_map.h"
#include "game/boxes/msg_box.h"
#include "game/pauses/dice_wait_time.h"
#include "game/pauses/wait_time.h"
#include "game/record/game_state.h"
#include "game/record/game_tables.h"
#include "game/rules/computer_players.h"
#include "game/rules/end_of_game.h"
#include "game/rules/land_rules.h"
#include "game/rules/monthly.h"
#include "game/rules/rules_basics.h"
#include "game/rules/rules_text.h"
#include "game/rules/stock_market_model.h"
#include "game/screens/bank.h"
#include "game/screens/game_play.h"
#include "game/screens/pending_screens.h"
#include "game/screens/stock_market.h"
#include "game/screens/store.h"
#include "game/vorn_main.h"
#include "platform/platform.h"

namespace {

constexpr std::array<uint8_t, 12> MonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr uint32_t kDaysPerYear = 365;
constexpr uint16_t kFirstYear = 1000;

constexpr int32_t kDicePauseTicks = 6;
constexpr int32_t kSleepPauseTicks = 6;
constexpr int32_t kResumedEndPauseTicks = 6;
constexpr uint16_t kPoseAwake = 1;
constexpr uint16_t kPoseAsleep = 5;
constexpr int32_t kComputerSound = 7;

bool IsSeat(int seatNo) { return seatNo >= 1 && seatNo <= SeatCount(); }

FigureRecord* FigureOf(int seatIndex) { return GetLanManData(GameData.Players[seatIndex].LanMan); }

ManRecord* ManOf(const FigureRecord* figure) {
    return figure != nullptr ? GetManData(figure->ManNumber) : nullptr;
}

// The lowest seat number still in the game, 0 when none is.
int FirstLiveSeat() {
    for (int seat = 1; seat <= SeatCount(); ++seat) {
        if (GameData.Status[seat - 1].Bankrupt == 0) {
            return seat;
        }
    }
    return 0;
}

void CountDown(int16_t& days) {
    if (days > 0) {
        --days;
    }
}

// The seat's figure was taken off the board (bankrupt): the turn passes to
// the next seat still in the game without being counted. With no seat left
// at all, nothing changes.
void SkipRemovedSeat() {
    int seat = GameData.CurPlayerNo;
    for (int tried = 0; tried < SeatCount(); ++tried) {
        if (GameData.Status[seat - 1].Bankrupt == 0) {
            GameData.NextPlayerNo = static_cast<uint8_t>(seat);
            GameData.CurPlayerNo = static_cast<uint8_t>(seat);
            return;
        }
        seat = seat % SeatCount() + 1;
    }
}

void RunCurrentSeat() {
    const int cur = GameData.CurPlayerNo - 1;
    FigureRecord* figure = FigureOf(cur);
    if (figure == nullptr) {
        SkipRemovedSeat();
        return;
    }
    if (ManRecord* man = ManOf(figure)) {
        PlayerTick(man);
    }
}

void RunDailyWork() {
    MarketNewDay(GameData.DayCount);
    for (int seat = 0; seat < SeatCount(); ++seat) {
        T_PlayerStatus& status = GameData.Status[seat];
        CountDown(status.OwnerAsleepDays);
        CountDown(status.TollFreeDays);
        CountDown(status.DoubleTollDays);
        CountDown(status.HalfPriceDays);
        CountDown(status.ExtraFloorDays);
    }
    CountDown(GameData.BankClosed);
    CountDown(GameData.StockMarketClosed);
}

// A sleeping seat loses this turn. A seat out of the game has no turn to
// lose (the hibernation card sends bankrupt seats to sleep as well): counting
// its sleep would end the turn of the seat that took over from it. A seat put
// to sleep after it rolled (a frame-up card on its own figure) walks and
// arrives first: the sleep takes its following turns, not the one under way.
void RunSleepCountDown(int seatIndex, bool rolled) {
    T_PlayerStatus& status = GameData.Status[seatIndex];
    if (status.SleepTurns <= 0 || status.Bankrupt != 0 || rolled) {
        return;
    }
    --status.SleepTurns;
    if (status.SleepTurns == 0) {
        status.SkipArrival = 1;
    }
    GameMain->NextPlayer();
    EndTurn(kSleepPauseTicks);
}

void ShowSleepNotice(int seatIndex) {
    const T_PlayerData& player = GameData.Players[seatIndex];
    const std::string text = SleepNotice(FieldText(player.Name));
    if (player.Computer == 1) {
        GameMain->PlaySound(kComputerSound);
        ShowMsgBoxTime(text, MsgBoxTime, 0, 0, BoardBackground());
    } else {
        ShowMsgBox(text, BoardBackground());
    }
}

// awakeIndex: the seat that walks out a roll made before it fell asleep; it
// keeps its pose and gets no sleep notice until its turn is over (-1: none).
void RunFigurePass(int currentIndex, int awakeIndex) {
    for (int seat = 0; seat < SeatCount(); ++seat) {
        T_PlayerStatus& status = GameData.Status[seat];
        if (status.Bankrupt != 0) {
            continue;
        }
        FigureRecord* figure = FigureOf(seat);
        if (const ManRecord* man = ManOf(figure)) {
            GameData.Facing[seat] = man->Facing;
        }
        if (status.Asleep <= 0 || seat == awakeIndex) {
            continue;
        }
        if (status.SleepTurns == 0) {
            if (figure != nullptr) {
                figure->Desc.Pose = kPoseAwake;
            }
            status.Asleep = 0;
            status.SkipArrival = 0;
            continue;
        }
        if (figure != nullptr) {
            figure->Desc.Pose = kPoseAsleep;
        }
        if (seat == currentIndex) {
            ShowSleepNotice(seat);
        }
    }
}

const T_LandData* LandUnder(int seatIndex) {
    const int tile = GameData.Moves[seatIndex].Tile;
    if (tile < 0 || tile >= GameData.LandCount || tile >= kMaxLands) {
        return nullptr;
    }
    return &GameData.Lands[tile];
}

void ShowNotice(const char* utf8) { ShowMsgBox(platform::Utf8ToBig5(utf8), BoardBackground()); }

void AskToEnter(const char* utf8Question, void (*open)()) {
    ShowMsgBoxOKNO(platform::Utf8ToBig5(utf8Question), T_UI_Event(open), {}, BoardBackground());
}
void AskEnterBank() { AskToEnter("要進入銀行嗎? ", OpenBank); }
void AskEnterStore() { AskToEnter("要進入卡片商店嗎? ", OpenStore); }
void AskEnterStockMarket() { AskToEnter("要進入股市嗎? ", OpenStockMarket); }

// What a seat does on the bank, card shop or stock market it steps on; a
// closed bank or market only shows its notice.
struct FacilityVisit {
    void (*Bank)();
    void (*CardShop)();
    void (*StockMarket)();
};

void VisitFacility(const FacilityVisit& visit) {
    const T_LandData* land = LandUnder(GameData.CurPlayerNo - 1);
    if (land == nullptr) {
        return;
    }
    switch (land->LandType) {
        case ltBank:
            if (GameData.BankClosed == 0) {
                visit.Bank();
            } else {
                ShowNotice("銀行停止兌換現金");
            }
            break;
        case ltCardShop:
            visit.CardShop();
            break;
        case ltStockMarket:
            if (GameData.StockMarketClosed == 0) {
                visit.StockMarket();
            } else {
                ShowNotice("股市休市");
            }
            break;
        default:
            break;
    }
}

bool StandsStill(const ManRecord& man) { return man.X == man.DestX && man.Y == man.DestY; }

bool StandsOnTarget(const FigureRecord* figure, const ManRecord& man) {
    return figure != nullptr && figure->Desc.X == man.X && figure->Desc.Y == man.Y;
}

// One land further; the facilities and land 0 act on every land stepped on.
void WalkOneLand(int seatIndex) {
    T_PlayerMove& move = GameData.Moves[seatIndex];
    --move.Steps;
    ++move.Tile;
    if (move.Tile >= GameData.LandCount) {
        move.Tile = 0;
    }
    if (FigureRecord* figure = FigureOf(seatIndex)) {
        const T_LandData& land = GameData.Lands[move.Tile];
        figure->Desc.X = land.TargetX;
        figure->Desc.Y = land.TargetY;
    }
    StartTileBonus();
    if (GameData.Players[seatIndex].Computer == 0) {
        AskEnterFacility();
    } else if (GameData.Players[seatIndex].Computer == 1) {
        ComputerEnterFacility();
    }
}

void StartTurn(int seatIndex) {
    T_PlayerStatus& status = GameData.Status[seatIndex];
    T_PlayerMove& move = GameData.Moves[seatIndex];
    const bool free = status.SleepTurns == 0 && status.Blocked1 == 0 && status.Blocked2 == 0 &&
                      status.Asleep == 0;
    if (free) {
        if (GameData.Players[seatIndex].Computer == 0) {
            WaitDice = 255;
            return;
        }
        move.Steps = static_cast<int16_t>(platform::GetTickCount() % 12 + 1);
        WaitDice = 0;
    }
    // A sleeping or blocked seat gets the pause without dice and loses the
    // turn; a computer's roll is shown the same way.
    StartDiceWaitTime(seatIndex, kDicePauseTicks, BoardBackground());
    GameMain->NextPlayer();
    // A stay card cancels the roll after the dice were shown: the figure
    // stays and arrives again where it stands.
    if (move.Steps > 0 && status.StayCard == 1) {
        status.StayCard = 0;
        move.Steps = 0;
    }
}

}  // namespace

GameDate DateOfDay(uint32_t dayCount) {
    const uint32_t day = std::max<uint32_t>(dayCount, 1);
    GameDate date{static_cast<uint16_t>((day - 1) / kDaysPerYear + kFirstYear), 12, 31};
    const uint32_t r = day % kDaysPerYear;
    if (r == 0) {
        return date;
    }
    uint32_t before = 0;
    for (size_t month = 0; month < MonthLengths.size(); ++month) {
        const uint32_t total = before + MonthLengths[month];
        if (total >= r) {
            date.Month = static_cast<uint8_t>(month + 1);
            date.Day = static_cast<uint8_t>(r - before);
            break;
        }
        before = total;
    }
    return date;
}

void AdvanceCalendar() {
    if (GameData.TurnCount == 0 || GameData.PlayerCount == 0 ||
        GameData.CurPlayerNo != FirstLiveSeat()) {
        return;
    }
    // Bankrupt seats still count, so days pass more slowly once seats have
    // dropped out. A seat that drops out before everyone has had a turn
    // would make this 0; the first day lasts until a full round is counted.
    GameData.DayCount = std::max<uint32_t>(GameData.TurnCount / GameData.PlayerCount, 1);
    const GameDate date = DateOfDay(GameData.DayCount);
    GameData.Year = date.Year;
    GameData.Month = date.Month;
    GameData.Day = date.Day;
}

void EndTurn(int32_t ticks) {
    GameData.TurnSettled = 1;
    StartWaitTime(ticks, BoardBackground());
}

namespace {

// The point at which the current seat's arrival acts.
bool TurnHasArrived() {
    if (!IsSeat(GameData.CurPlayerNo) || GameData.CurPlayerNo == GameData.NextPlayerNo) {
        return false;
    }
    const int cur = GameData.CurPlayerNo - 1;
    const FigureRecord* figure = FigureOf(cur);
    const ManRecord* man = ManOf(figure);
    return man != nullptr && GameData.Moves[cur].Steps == 0 && StandsOnTarget(figure, *man);
}

}  // namespace

void EndTurnOnceArrived(int32_t ticks) {
    if (TurnHasArrived()) {
        EndTurn(ticks);
    }
}

void EndTurnOfDroppedSeat(int32_t seatNo, int32_t ticks) {
    if (seatNo == GameData.CurPlayerNo && GameData.CurPlayerNo != GameData.NextPlayerNo) {
        EndTurn(ticks);
    }
}

void GameTick() {
    if (QuitFlag != 0) {
        return;
    }
    // The board runs only while nothing lies over it, so no end-of-turn
    // pause is open now. A turn played out without one is a game loaded
    // from a save made before its pause ran out: the turn ends now, as it
    // would have then, and what it settled is not settled again.
    if (GameData.TurnSettled != 0) {
        EndTurn(kResumedEndPauseTicks);
        return;
    }
    if (CheckGameState() != 0) {
        return;
    }
    if (!IsSeat(GameData.CurPlayerNo)) {
        return;
    }
    // The sleep count-down and the notice belong to the seat that was current
    // when the tick began, even when the figure check has moved the turn on.
    const int tickSeat = GameData.CurPlayerNo - 1;
    const bool rolled = GameData.CurPlayerNo != GameData.NextPlayerNo;
    RunCurrentSeat();
    AdvanceCalendar();
    if (GameData.DayCount != GameData.LastDay) {
        RunDailyWork();
    }
    RunSleepCountDown(tickSeat, rolled);
    RunFigurePass(tickSeat, rolled ? tickSeat : -1);
    GameData.LastDay = GameData.DayCount;
}

int32_t PlayerTick(ManRecord* man) {
    SetLanManFocus(GameData.Players[GameData.CurPlayerNo - 1].LanMan);
    const int32_t objectsBefore = UI_Manage->UI_List.Count;
    if (MonthlyInterest() == 0) {
        return 0;
    }
    // A card the computer used may have opened a box or a casino. Rolling in
    // the same tick would put the dice and the walk beneath it, and a casino
    // closing would end the turn before the figure walked: the seat rolls
    // once the board runs again.
    if (UI_Manage->UI_List.Count != objectsBefore) {
        return 0;
    }
    MoveStep(man);
    return 0;
}

int32_t MoveStep(ManRecord* man) {
    if (man == nullptr) {
        return -1;
    }
    const int cur = GameData.CurPlayerNo - 1;
    // No land tooltip while a figure walks.
    if (!StandsStill(*man)) {
        GData.IdleTicks = 0;
        GData.IdleFlag = 0;
    }
    const T_PlayerMove& move = GameData.Moves[cur];
    if (StandsStill(*man) && move.Steps > 0 && TurnBusy == 0) {
        WalkOneLand(cur);
    }
    if (!StandsOnTarget(FigureOf(cur), *man) || move.Steps != 0) {
        return 0;
    }
    if (GameData.CurPlayerNo != GameData.NextPlayerNo) {
        if (TurnBusy == 0) {
            // Settled from here on: whatever the arrival opens ends the turn.
            GameData.TurnSettled = 1;
            ArriveAtLand(GameData.CurPlayerNo);
        }
        // Otherwise the roll was made earlier in this frame and a stay card
        // took its steps: the dice pause runs, then the figure arrives again.
        // Starting the turn once more would offer a person a second roll.
        return 0;
    }
    StartTurn(cur);
    return 0;
}

void AskEnterFacility() {
    VisitFacility({AskEnterBank, AskEnterStore, AskEnterStockMarket});
}

void ComputerEnterFacility() {
    VisitFacility({ComputerBank, ComputerCardShop, ComputerStockTrade});
}
