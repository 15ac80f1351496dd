/*
 * Carries out what follows when a figure stops on a land. ArriveAtLand sends the seat either to
 * PayToll, for a land owned by another seat, or to the computer's or the person's action. A
 * person's purchase is split in two: AskBuyOrBuild stores the seat in PendingBuyer and opens a
 * question, and the callback later finds the land again through that seat's tile. Purchases and
 * buildings then change cash, ownership or Level and the building's picture together, and call
 * EndTurn.
 */
#include "game/pauses/board_background.h"
#include "game/rules/notices.h"
#include "game/rules/land_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/boxes/msg_box.h"
#include "game/boxes/msg_box2.h"
#include "game/boxes/msg_box3.h"
#include "game/record/game_state.h"
#include "game/record/game_tables.h"
#include "game/rules/computer_players.h"
#include "game/rules/rules_basics.h"
#include "game/rules/rules_text.h"
#include "game/rules/turn_machine.h"
#include "game/screens/chance_destiny.h"
#include "game/screens/game_play.h"
#include "game/screens/pending_screens.h"
#include "game/screens/select_building.h"
#include "game/vorn_main.h"

namespace {

constexpr int32_t kShortPause = 6;
constexpr int32_t kLongPause = 12;
constexpr int32_t kComputerSound = 7;
constexpr int32_t kNoCashSound = 20;
constexpr int32_t kMaxFloors = 3;
constexpr uint8_t kCardTimeOut = 60;
constexpr int32_t kMaxTollColumn = 4;

bool IsLand(int32_t landIndex) {
    // Both limits are needed: LandCount is the board's own size, while kMaxLands bounds the index
    // should the count be larger.
    return landIndex >= 0 && landIndex < GameData.LandCount && landIndex < kMaxLands;
}

// A product with the price index is formed in extended precision and cut
// toward zero; the result stays within what a 32-bit amount (and its
// negation) can hold.
int32_t Trunc(long double value) {
    constexpr long double kLimit = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::trunc(std::clamp(value, -kLimit, kLimit)));
}

// Only the low 16 bits of an area number count.
int16_t AreaOf(const T_LandData& land) { return static_cast<int16_t>(land.Area); }

bool IsPlot(int32_t landType) { return landType == ltGoldLot || landType == ltLot; }

std::string LandNameOf(const T_LandData& land) { return FieldText(land.LandName); }

void ShowNoCash() { ShowMsgBox(platform::Utf8ToBig5("現金不足!"), BoardBackground()); }

// The seat whose question is open and the land under its figure, or null.
T_LandData* PendingLand(int& buyerIndex) {
    // PendingBuyer is a 1-based seat number, and 0 means no question is open. The land is looked
    // up when the answer comes, not when the question was asked, so the figure must not move in
    // between. Callers may use buyerIndex only when the result is not null.
    if (PendingBuyer < 1 || PendingBuyer > SeatCount()) {
        return nullptr;
    }
    buyerIndex = PendingBuyer - 1;
    const int32_t tile = GameData.Moves[buyerIndex].Tile;
    return IsLand(tile) ? &GameData.Lands[tile] : nullptr;
}

// Building and floors cost half while the seat's half-price days run.
int32_t BuildCostFor(const T_LandData& land, int buyerIndex) {
    // The halving is an integer division, so an odd cost is rounded down: 501 becomes 250.
    return GameData.Status[buyerIndex].HalfPriceDays > 0 ? land.BuildCost / 2 : land.BuildCost;
}

std::string BuildQuestion(const T_LandData& land, const T_PlayerStatus& status) {
    std::string text = FormatText("地名 : %s\\n", LandNameOf(land).c_str());
    if (status.HalfPriceDays > 0) {
        text += FormatText("蓋屋半價\\n");
    }
    if (status.ExtraFloorDays > 0) {
        text += FormatText("加蓋一層\\n");
    }
    // Shows the full BuildCost even while half-price days run; the line added above announces the
    // discount, and RaiseBuilding charges the halved amount. The line breaks in these texts are a
    // backslash and an n, two characters, so new lines of text need the same form.
    text += FormatText("加蓋費用 : %d\\n", land.BuildCost);
    text += FormatText("\\n你確定要加蓋嗎?");
    return text;
}

std::string BuyQuestion(const T_LandData& land, int32_t landType) {
    std::string text;
    if (landType == ltGoldLot) {
        text += FormatText("黃金地段\\n");
    } else {
        text += FormatText("一般地段\\n");
    }
    text += FormatText("地名 : %s\\n", LandNameOf(land).c_str());
    text += FormatText("價格 : %d\\n", land.Price);
    text += FormatText("蓋屋價錢　 : %d\\n", land.BuildCost);
    text += FormatText("空地過路費 : %d\\n", land.Toll[0]);
    if (landType == ltGoldLot) {
        // Toll is indexed by the building kind stored in Level, and the lines are not in column
        // order: the department store's column 3 comes before the hotel's column 2. Moving a line
        // must keep its index.
        text += FormatText("辦公大樓　 : %d x 1.5倍物價 \\n", land.Toll[1]);
        text += FormatText("百貨公司　 : %d (提昇周圍地價)\\n", land.Toll[3]);
        text += FormatText("五星級飯店 : %d x 2\\n", land.Toll[2]);
        text += FormatText("購物中心　 : %d x 連鎖數量\\n", land.Toll[4]);
    } else {
        text += FormatText("一層過路費 : %d\\n", land.Toll[1]);
        text += FormatText("二層過路費 : %d\\n", land.Toll[2]);
        text += FormatText("三層過路費 : %d\\n", land.Toll[3]);
    }
    text += FormatText("\\n你確定要購買嗎?");
    return text;
}

// Pays for a floor or a building and raises it, or refuses for lack of cash;
// either way the turn ends. A refusal leaves the question's seat pending.
int32_t RaiseBuilding(T_LandData& land, int buyer, int32_t level, int32_t spriteCode) {
    // Worked out once, so the sum charged and the sum returned are the same. Level and spriteCode
    // are separate because they agree for floors but differ for commercial buildings.
    const int32_t cost = BuildCostFor(land, buyer);
    // The cash must exceed the cost; exactly the cost is not enough.
    if (cost < GameData.Players[buyer].Cash) {
        GameMain->AddMoney(static_cast<int16_t>(buyer), -cost);
        land.Level = level;
        GameMain->SetBuildingFrame(land.GroundNo, static_cast<int16_t>(land.Owner),
                                   static_cast<int16_t>(spriteCode));
        PendingBuyer = 0;
        EndTurn(kLongPause);
        return cost;
    }
    EndTurn(kLongPause);
    ShowNoCash();
    return 0;
}

}  // namespace

void ArriveAtLand(int32_t seat) {
    if (seat <= 0 || seat > SeatCount()) {
        return;
    }
    const int s = seat - 1;
    const int32_t tile = GameData.Moves[s].Tile;
    if (!IsLand(tile)) {
        EndTurn(kShortPause);
        return;
    }
    T_PlayerStatus& status = GameData.Status[s];
    // The game itself never leaves this set at an arrival; a loaded record
    // may. The arrival is skipped, but the turn still has to end or the seat
    // would arrive again on every tick.
    if (status.SkipArrival != 0) {
        status.SkipArrival = 0;
        EndTurn(kShortPause);
        return;
    }
    const T_LandData& land = GameData.Lands[tile];
    // Owner holds a 1-based seat number, and zero or less means nobody. Lands without an owner,
    // card lands and casinos among them, take this branch along with the seat's own plots.
    if (land.Owner == GameData.CurPlayerNo || land.Owner <= 0) {
        if (GameData.Players[s].Computer == 1) {
            ComputerLandAction(static_cast<int16_t>(s), tile, land.LandType);
        } else {
            HumanLandAction(static_cast<int16_t>(s), tile, land.LandType);
        }
        return;
    }
    // The turn is ended here once for every toll outcome, since PayToll has no EndTurn of its own
    // and may return early. PayToll reads CurPlayerNo afterwards, so EndTurn must not pass the
    // turn to the next seat on the spot.
    EndTurn(kShortPause);
    if (status.TollFreeDays == 0) {
        PayToll(tile);
    } else {
        GameMain->PlaySound(kComputerSound);
        ShowMsgBoxTime(platform::Utf8ToBig5("免付過路費"), MsgBoxTime, 0, 0, BoardBackground());
    }
}

void HumanLandAction(int16_t seatIndex, int32_t landIndex, int32_t landType) {
    const T_PlayerStatus& status = GameData.Status[seatIndex];
    if (status.Blocked1 != 0 && status.Blocked2 != 0) {
        // Nothing in play sets both blockers; a record that has them would
        // otherwise leave the turn without an end. A toll is still paid.
        EndTurn(kShortPause);
        return;
    }
    // Only the default case ends the turn directly. The plot question ends it through its
    // callbacks, and the card and casino screens are left to end it themselves.
    switch (landType) {
        case ltGoldLot:
        case ltLot:
            AskBuyOrBuild(landIndex, landType);
            break;
        case ltChance:
            OpenChanceDestiny(1, kCardTimeOut, BoardBackground());
            break;
        case ltDestiny:
            OpenChanceDestiny(2, kCardTimeOut, BoardBackground());
            break;
        case ltCasinoBeginner:
            OpenGamble_01();
            break;
        case ltCasinoFirst:
            OpenGamble_02();
            break;
        case ltCasinoDark:
            OpenGamble_03();
            break;
        default:
            EndTurn(kLongPause);
            break;
    }
}

// Adds up the tolls of all the owner's plots in the same area, the visited one included, scales
// the sum by the price index, then applies the effect of the building on the visited land and last
// the doubling. Two plots of one area with tolls of 300 and 500 at index 1.5 give 800 x 1.5 =
// 1200, whichever of them is visited.
TollBill ComputeToll(int32_t landIndex) {
    TollBill bill;
    if (!IsLand(landIndex)) {
        return bill;
    }
    const T_LandData& land = GameData.Lands[landIndex];
    const int32_t owner = land.Owner;
    const int16_t area = AreaOf(land);
    int64_t sum = 0;
    for (int k = 0; k < GameData.LandCount && k < kMaxLands; ++k) {
        const T_LandData& other = GameData.Lands[k];
        if (other.Owner != owner) {
            continue;
        }
        // Area 0 stands for no area: sum and Chain stay 0 for such a land, and only the
        // golden-area effects below can add to its toll.
        if (area != 0 && AreaOf(other) == area && IsPlot(other.LandType)) {
            // Level picks the toll column: floors on an ordinary plot, the building kind on a
            // golden one. A Level outside 0..4 adds nothing, though the plot still counts in the
            // chain.
            if (other.Level >= 0 && other.Level <= kMaxTollColumn) {
                sum += other.Toll[other.Level];
            }
            ++bill.Chain;
        }
        // Malls chain across the whole board.
        if (other.LandType == ltGoldLot && other.Level == bkMall) {
            ++bill.Malls;
        }
    }
    if (bill.Chain > 1) {
        bill.Notes += FormatText("區域連鎖 x %d\\n", bill.Chain);
    }
    const long double index = GameData.PriceIndex;
    int64_t toll = Trunc(static_cast<long double>(sum) * index);
    if (land.LandType == ltGoldLot) {
        switch (land.Level) {
            case bkOffice:
                // Adds one and a half times the indexed column, less the plain column. With
                // Toll[1] of 1000, index 2 and no other plot in the area, 2000 becomes 2000 + 3000
                // - 1000 = 4000.
                toll += Trunc(index * 1.5f * land.Toll[1]) - land.Toll[1];
                bill.Notes += FormatText("< 辦公大樓 >\\n");
                break;
            case bkHotel:
                // Added on top of the column already in the sum and not scaled by the index: a
                // lone hotel with Toll[2] of 1000 costs 2000 at index 1.
                toll += land.Toll[2];
                bill.Notes += FormatText("< 大飯店 >\\n");
                break;
            case bkDeptStore:
                // Raises the whole area's sum by a fifth, not just this plot's share, but only
                // when the visitor stops on the department store itself.
                toll = Trunc(static_cast<long double>(toll) * 1.2L);
                bill.Notes += FormatText("< 百貨公司 > 帶動周邊商圈\\n");
                break;
            case bkMall:
                if (bill.Malls > 1) {
                    // Malls counts the visited one too, whose column is already in the area sum,
                    // hence the minus one. Three malls with Toll[4] of 800, each alone in its
                    // area, give 800 + 1600 = 2400 at index 1.
                    toll += int64_t{land.Toll[4]} * (bill.Malls - 1);
                    bill.Notes += FormatText("< 購物中心 > 連鎖 x %d\\n", bill.Malls);
                } else {
                    bill.Notes += FormatText("< 購物中心 >\\n");
                }
                break;
            default:
                break;
        }
    }
    if (owner >= 1 && owner <= kSeatCount && GameData.Status[owner - 1].DoubleTollDays > 0) {
        // Comes last so that it doubles the chain and the building effect as well. The toll is
        // kept in 64 bits up to here, because these steps can exceed a 32-bit amount.
        toll *= 2;
        bill.Notes += FormatText("地價高漲 , 付雙倍過路費\\n");
    }
    bill.Toll = ClampedSum(toll, 0);
    return bill;
}

void PayToll(int32_t landIndex) {
    if (!IsLand(landIndex)) {
        return;
    }
    const T_LandData& land = GameData.Lands[landIndex];
    const int visitor = GameData.CurPlayerNo - 1;
    const int owner = land.Owner - 1;
    if (visitor < 0 || visitor >= kSeatCount || owner < 0 || owner >= kSeatCount) {
        return;
    }
    T_PlayerStatus& ownerStatus = GameData.Status[owner];
    // Tested before the toll is worked out. Each free visit uses up one count, so the spell set by
    // the hibernate card ends here after six visits, whoever makes them.
    if (ownerStatus.OwnerAsleepDays > 0) {
        GameMain->PlaySound(kComputerSound);
        ShowMsgBoxTime(platform::Utf8ToBig5("地主沉睡中 , 免付過路費"), MsgBoxTime, 0, 0,
                       BoardBackground());
        --ownerStatus.OwnerAsleepDays;
        return;
    }
    const TollBill bill = ComputeToll(landIndex);
    T_PlayerData& owning = GameData.Players[owner];
    const std::string text = TollNotice(LandNameOf(land), bill.Toll, FieldText(owning.Name), bill.Notes);
    // The visitor's cash is not checked first. A seat whose cash plus deposit falls below zero is
    // settled by CheckGameState, which sells its shares and lands or declares it bankrupt.
    GameMain->AddMoney(static_cast<int16_t>(visitor), -bill.Toll);
    // The owner is paid into the bank, not into cash.
    owning.Deposit = ClampedSum(owning.Deposit, bill.Toll);
    // A computer seat gets a timed box because nobody is there to close it; a person gets the box
    // without a time.
    if (GameData.Players[visitor].Computer == 1) {
        GameMain->PlaySound(kComputerSound);
        ShowMsgBox3Time(text, MsgBoxTime, BoardBackground());
    } else {
        ShowMsgBox3(text, BoardBackground());
    }
}

void AskBuyOrBuild(int32_t landIndex, int32_t landType) {
    if (!IsLand(landIndex)) {
        return;
    }
    const int cur = CurrentSeatIndex();
    if (cur < 0) {
        return;
    }
    const T_LandData& land = GameData.Lands[landIndex];
    // Any owner is taken to be the current seat, which holds because ArriveAtLand sends lands of
    // other seats to the toll instead.
    if (land.Owner > 0) {
        // An ordinary plot is full at three floors, a golden one as soon as it carries any
        // building, so a commercial building cannot be replaced by another through this question.
        const bool full = (landType == ltLot && land.Level >= kMaxFloors) ||
                          (landType == ltGoldLot && land.Level != 0);
        if (full) {
            EndTurn(kShortPause);
            return;
        }
        // Must be set before the box opens, because the callbacks take no arguments and learn the
        // seat only from here.
        PendingBuyer = GameData.CurPlayerNo;
        const T_UI_Event onOK =
            landType == ltLot ? T_UI_Event(AddFloorCallback) : T_UI_Event(OpenSelectBuilding);
        ShowMsgBox3OKNO(BuildQuestion(land, GameData.Status[cur]), onOK, T_UI_Event(EndTurnCallback),
                        BoardBackground());
        return;
    }
    PendingBuyer = GameData.CurPlayerNo;
    ShowMsgBox2OKNO(BuyQuestion(land, landType), T_UI_Event(BuyLandCallback),
                    T_UI_Event(EndTurnCallback), BoardBackground());
}

void BuyLandCallback() {
    int buyer = 0;
    T_LandData* land = PendingLand(buyer);
    if (land == nullptr) {
        return;
    }
    T_PlayerData& player = GameData.Players[buyer];
    // Cash equal to the price is enough here, unlike in RaiseBuilding, where it must exceed the
    // cost.
    if (land->Price <= player.Cash) {
        GameMain->AddMoney(static_cast<int16_t>(buyer), -land->Price);
        ++player.LandsOwned;
        // Uses PendingBuyer as the 1-based owner number, so it has to run before PendingBuyer is
        // cleared below.
        land->Owner = PendingBuyer;
        GameMain->SetBuildingFrame(land->GroundNo, static_cast<int16_t>(land->Owner), 0);
        PendingBuyer = 0;
        EndTurn(kLongPause);
        return;
    }
    GameMain->PlaySound(kNoCashSound);
    EndTurn(kShortPause);
    ShowNoCash();
    PendingBuyer = 0;
}

// Leaves PendingBuyer as it is; the next question overwrites it.
void EndTurnCallback() { EndTurn(kShortPause); }

void AddFloorCallback() { AddFloor(); }

int32_t AddFloor() {
    int buyer = 0;
    T_LandData* land = PendingLand(buyer);
    if (land == nullptr) {
        return 0;
    }
    int32_t floors = land->Level + 1;
    // The extra floor is free, as RaiseBuilding charges one building cost however many floors are
    // added. An empty plot goes to 2 floors, while a plot with 2 would reach 4 and is cut to 3.
    if (GameData.Status[buyer].ExtraFloorDays > 0) {
        ++floors;
    }
    floors = std::min(floors, kMaxFloors);
    // For ordinary plots the sprite code equals the number of floors, 1 to 3.
    return RaiseBuilding(*land, buyer, floors, floors);
}

int32_t BuildCommercial(int32_t kind) {
    int buyer = 0;
    T_LandData* land = PendingLand(buyer);
    // The kind is stored as the land's Level, where ComputeToll reads it both as the toll column
    // and as the building's effect, so values outside the four kinds are turned away before
    // anything is paid.
    if (land == nullptr || kind < bkOffice || kind > bkMall) {
        return 0;
    }
    // Sprite codes 4..7 are the four commercial buildings.
    return RaiseBuilding(*land, buyer, kind, kind + 3);
}
