/*
 * Plays the computer's side of a turn: what it does on the land it has reached, and its dealings
 * with the bank, the stock market, the card shop and its own hand. The functions change the shared
 * GameData directly and announce results through timed message boxes. ComputerLandAction picks the
 * action for a land, and the buying and casino actions end the turn themselves. Most money
 * decisions go by GameData.CurPlayerNo and not by a seat passed in, so the caller must pass the
 * seat whose turn it is. The bank, market, card shop and card functions leave the turn open.
 */
#include "game/rules/notices.h"
#include "game/rules/computer_players.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/random.h"
#include "game/boxes/msg_box.h"
#include "game/boxes/msg_box3.h"
#include "game/pauses/board_background.h"
#include "game/pauses/wait_time.h"
#include "game/record/game_state.h"
#include "game/record/game_tables.h"
#include "game/record/record_limits.h"
#include "game/rules/item_cards.h"
#include "game/rules/land_rules.h"
#include "game/rules/own_money.h"
#include "game/rules/rules_text.h"
#include "game/rules/stock_market_model.h"
#include "game/rules/turn_machine.h"
#include "game/screens/chance_destiny.h"
#include "game/screens/pending_screens.h"
#include "game/vorn_main.h"
#include "platform/platform.h"
#include "platform/text_encoding.h"

namespace {

constexpr int32_t kNoticeSound = 7;
constexpr int32_t kComputerEndPause = 6;
// A computer keeps this much beyond a purchase, and this much to build.
constexpr int64_t kReserveAfterPurchase = 10000;
constexpr int64_t kWealthToBuild = 6000;
constexpr int32_t kCardShopReserve = 20000;
// Tested against the count before a purchase, so shopping brings a hand to eight cards at most.
constexpr int kMostCardsBought = 8;

// CurPlayerNo counts from 1 and the arrays from 0. The clamp keeps the index inside the arrays
// even when no player number is set: 0 gives seat 0.
int CurrentSeat() { return std::clamp(GameData.CurPlayerNo - 1, 0, kSeatCount - 1); }

uint32_t Tick() { return platform::GetTickCount(); }

// Every computer notice is announced by the same sound.
void Notify(const std::string& text) {
    GameMain->PlaySound(kNoticeSound);
    ShowMsgBoxTime(text, MsgBoxTime, 0, 0, BoardBackground());
}

std::string NameOf(const T_PlayerData& player) { return FieldText(player.Name); }

std::string BuiltText(const T_LandData& land, int seat, int32_t paid) {
    return BuiltNotice(FieldText(land.LandName), GameData.Status[seat].HalfPriceDays > 0, paid);
}

bool IsBuyableLot(int32_t landType) { return landType == ltGoldLot || landType == ltLot; }

// Which cards a computer sells and buys at the card shop.
bool SellsCard(int32_t kind) {
    return kind == ckDice || kind == ckStay || kind == ckFrameUp || kind == ckCasinoWhite ||
           kind == ckCasinoGreen;
}
// ckCasinoGreen is on both lists, so one bought on this visit can be sold again on the next.
bool BuysCard(int32_t kind) {
    return kind == ckLimitUp || kind == ckLimitDown || kind == ckHibernate ||
           kind == ckEqualWealth || kind == ckBuyLand || kind == ckCasinoGreen;
}

// Buys into the first traded stock that is cheap enough and affordable, then stops. Stocks earlier
// in the table therefore get the money first.
void BuyShares(T_PlayerData& player) {
    for (int k = 0; k < kTradedStocks; ++k) {
        const float price = GameData.StockStates[k].Price;
        // Cheap means at most 80% of the start price: with a start of 1000, a price of 790 passes
        // and 810 does not. Written as a negated comparison, the test also skips a price that is
        // not a number, and the second half keeps zero out of the division below.
        if (!(GameData.Stocks[k].StartPrice * 0.8L >= price) || price <= 0) {
            continue;
        }
        // Three times the value of the shares already held stays in the bank, and a third of the
        // rest may be spent. A deposit of 90000 with shares worth 10000 gives (90000 - 30000) / 3
        // = 20000. The product is taken in 64 bits because three times the money bound does not
        // fit in 32.
        const int64_t reserved = 3 * int64_t{player.StockValue};
        const int64_t budget = player.Deposit > reserved ? (player.Deposit - reserved) / 3 : 0;
        const double unitPrice = price / 100.0;
        T_StockHolding& holding = player.Holdings[k];
        // A holding never grows past the share bound, however cheap the stock.
        const int32_t room = kMoneyLimit - std::clamp(holding.Shares, 0, kMoneyLimit);
        // Whole shares only: 20000 at 7.90 each buys 2531. Taking the smaller of this and the room
        // while still in floating point keeps the cast within 32 bits.
        const double affordable = budget > 0 ? std::trunc(budget / unitPrice) : 0;
        const auto shares = static_cast<int32_t>(std::min<double>(affordable, room));
        if (shares <= 0) {
            continue;
        }
        const int32_t cost = ClampedAmount(shares * unitPrice);
        // AvgCost is in hundredths, so this sum stays in hundredths too, unlike the cost taken
        // from the deposit.
        const double paidHundredths = std::trunc(static_cast<double>(shares) * price);
        // Weighted by the share count before the purchase, so it must come before Shares is
        // raised. 100 shares at 900 and 100 more at 700 give 160000 / 200 = 800.
        const double numerator = static_cast<double>(holding.AvgCost) * holding.Shares + paidHundredths;
        // The average is kept in 16 bits, as the record holds it.
        holding.AvgCost = numerator > 0
                              ? static_cast<int16_t>(static_cast<int64_t>(
                                    std::trunc(numerator / (int64_t{holding.Shares} + shares))))
                              : 0;
        holding.Shares += shares;
        player.Deposit = ClampedSum(player.Deposit, -int64_t{cost});
        Notify(SharesTradedNotice(NameOf(player), FieldText(holding.StockName), shares, true));
        return;
    }
}

// Unlike BuyShares, this goes through all the traded stocks and may sell several in one call.
void SellShares(T_PlayerData& player) {
    for (int k = 0; k < kTradedStocks; ++k) {
        T_StockHolding& holding = player.Holdings[k];
        // Both sides are cut to whole money units before they are compared. An average of 500
        // gives 7.5, cut to 7, so a price of 700 is already enough to sell.
        const double price = GameData.StockStates[k].Price;
        const bool gained =
            std::trunc(price / 100.0) >= std::trunc(holding.AvgCost / 100.0 * 1.5);
        if (!gained || holding.Shares <= 0) {
            continue;
        }
        // One formula serves both to find how many shares fit and to credit the deposit, so the
        // two cannot disagree.
        const auto proceeds = [price](int32_t shares) { return SaleProceeds(shares * (price / 100.0)); };
        // Shares whose proceeds the deposit has no room for are kept, at
        // their cost, for a later sale.
        const int32_t sold = SharesTheDepositTakes(holding.Shares, player.Deposit, proceeds);
        if (sold <= 0) {
            continue;
        }
        player.Deposit = ClampedSum(player.Deposit, proceeds(sold));
        Notify(SharesTradedNotice(NameOf(player), FieldText(holding.StockName), sold, false));
        holding.Shares -= sold;
        // After a partial sale the average stays, since it is a cost per share; only an empty
        // holding loses it.
        if (holding.Shares == 0) {
            holding.AvgCost = 0;
        }
    }
}

}  // namespace

// Each case must lead to the end of the turn. Plots and the first two casinos call EndTurn in
// their own functions, land types not listed end it here, and the chance, destiny and dark casino
// cases hand over to their screens with no EndTurn in this function.
void ComputerLandAction(int16_t seatIndex, int32_t landIndex, int32_t landType) {
    const int s = std::clamp<int>(seatIndex, 0, kSeatCount - 1);
    if (GameData.Status[s].Blocked1 != 0 && GameData.Status[s].Blocked2 != 0) {
        // Nothing in play sets both blockers; a record that has them would
        // otherwise leave the turn without an end.
        EndTurn(kComputerEndPause);
        return;
    }
    switch (landType) {
        case ltGoldLot:
        case ltLot: ComputerBuyOrBuild(landIndex, landType); break;
        case ltChance: OpenChanceDestiny(1, 60, BoardBackground()); break;
        case ltDestiny: OpenChanceDestiny(2, 60, BoardBackground()); break;
        case ltCasinoBeginner: ComputerCasinoLow(seatIndex, landType); break;
        case ltCasinoFirst: ComputerCasinoMid(seatIndex, landType); break;
        case ltCasinoDark: OpenGamble_03(); break;
        default: EndTurn(kComputerEndPause); break;
    }
}

void ComputerBuyOrBuild(int32_t landIndex, int32_t landType) {
    // Called before anything is decided, so that each early return below still leaves the turn
    // ended.
    EndTurn(kComputerEndPause);
    // Taking the smaller bound keeps the index inside Lands even if LandCount is too large.
    if (landIndex < 0 || landIndex >= std::min(GameData.LandCount, kMaxLands)) {
        return;
    }
    const int c = CurrentSeat();
    T_PlayerData& player = GameData.Players[c];
    T_LandData& land = GameData.Lands[landIndex];
    const int64_t wealth = int64_t{player.Cash} + player.Deposit;
    if (land.Owner <= 0) {
        // Cash and deposit together must leave the reserve, but cash alone must pay. For a price
        // of 5000, cash of 5001 with 10000 in the bank is enough; cash of exactly 5000 is not,
        // whatever the deposit.
        if (wealth - land.Price >= kReserveAfterPurchase && player.Cash > land.Price) {
            // Owner holds the player number, counted from 1, while AddMoney below takes the seat
            // index, counted from 0. Zero means nobody owns the land.
            land.Owner = GameData.CurPlayerNo;
            GameMain->SetBuildingFrame(land.GroundNo, static_cast<int16_t>(land.Owner), 0);
            GameMain->AddMoney(static_cast<int16_t>(c), -land.Price);
            // Must change together with Owner: a loaded record has this count worked out again
            // from the owners.
            ++player.LandsOwned;
            Notify(LandBoughtNotice(FieldText(land.LandName), land.Price));
        }
        return;
    }
    // Land of another seat is left alone here, with nothing charged. On its own land the computer
    // needs the building wealth in total and more than the building cost in cash.
    if (land.Owner != GameData.CurPlayerNo || wealth < kWealthToBuild || player.Cash <= land.BuildCost) {
        return;
    }
    int32_t paid = 0;
    // A plot takes floors up to level 3, one per visit. PendingBuyer is set before AddFloor, which
    // is given no seat as an argument.
    if (landType == ltLot && land.Level < 3) {
        PendingBuyer = GameData.CurPlayerNo;
        paid = AddFloor();
    } else if (landType == ltGoldLot && land.Level == 0) {
        // The low two bits of the tick give 0 to 3, so the kind is 1 to 4. Level 0 means unbuilt,
        // so a golden-area plot is built on only once here.
        const auto kind = static_cast<int32_t>((Tick() & 3) + 1);
        PendingBuyer = GameData.CurPlayerNo;
        paid = BuildCommercial(kind);
    }
    if (paid > 0) {
        Notify(BuiltText(land, c, paid));
    }
}

void ComputerBank() {
    const int c = CurrentSeat();
    if (GameData.Status[c].SleepTurns != 0) {
        return;
    }
    T_PlayerData& player = GameData.Players[c];
    // Half in cash and half in the bank; with an odd total the side that
    // receives ends with the larger half.
    const int32_t half = static_cast<int32_t>((int64_t{player.Cash} + player.Deposit) / 2);
    // With cash 1001 and deposit 4000 the half is 2500: 1500 moves, leaving 2501 in cash and 2500
    // in the bank. Negative cash is filled up from the deposit in the same way. When the deposit
    // already equals the half, nothing moves and no notice appears.
    if (half < player.Deposit) {
        const int32_t moved = player.Deposit - half;
        player.Deposit -= moved;
        player.Cash += moved;
        Notify(BankMoveNotice(NameOf(player), moved, true));
    } else if (half > player.Deposit) {
        const int32_t moved = player.Cash - half;
        player.Cash -= moved;
        player.Deposit += moved;
        Notify(BankMoveNotice(NameOf(player), moved, false));
    }
}

void ComputerStockTrade() {
    const int c = CurrentSeat();
    if (GameData.Status[c].ComputerSeat == 0 || GameData.Status[c].SleepTurns != 0) {
        return;
    }
    T_PlayerData& player = GameData.Players[c];
    // Buying comes first, so money from this call's sales can only be spent at a later one.
    BuyShares(player);
    SellShares(player);
}

// Sells unwanted cards first, so their proceeds count towards the one card it may then buy.
void ComputerCardShop() {
    const int c = CurrentSeat();
    if (GameData.Status[c].ComputerSeat == 0) {
        return;
    }
    T_PlayerData& player = GameData.Players[c];
    const int held = std::min<int>(player.CardCount, kCardSlots);
    int sold = 0;
    for (int j = 0; j < held; ++j) {
        // The count shrinks as cards are sold while the loop bound does not. Without the test for
        // an empty hand, the last index below could become -1.
        if (!SellsCard(player.Cards[j]) || player.CardCount == 0) {
            continue;
        }
        player.Cash = ClampedSum(player.Cash, RandomPlusTick(10000, 1500) + 500);
        // The last card fills the gap and its old slot is cleared, so the hand stays packed in the
        // first CardCount slots. Buying relies on this when it writes to Cards[CardCount].
        const int last = std::min<int>(player.CardCount, kCardSlots) - 1;
        player.Cards[j] = player.Cards[last];
        player.Cards[last] = 0;
        --player.CardCount;
        GameMain->SortCards(static_cast<int16_t>(c));
        ++sold;
    }
    if (sold > 0) {
        Notify(CardsTradedNotice(NameOf(player), sold, false));
    }

    // One kind is drawn per visit; if it is not on the buying list, nothing is bought. Game levels
    // 0 and 1 never buy.
    const int32_t kind = RandomPlusTick(11, 11) + 1;
    if (!BuysCard(kind) || GameData.GameLevel < 2) {
        return;
    }
    // The second part follows the price index: an index of 1.5 adds 1500.
    const int32_t price =
        RandomPlusTick(10000, 1500) + static_cast<int32_t>(std::trunc(1000.0 * GameData.PriceIndex));
    // At a price of 6000 the computer needs more than 26000 in cash. The deposit does not count.
    if (player.CardCount < kMostCardsBought && int64_t{player.Cash} > int64_t{price} + kCardShopReserve) {
        player.Cards[player.CardCount] = kind;
        ++player.CardCount;
        GameMain->AddMoney(static_cast<int16_t>(c), -price);
        GameMain->SortCards(static_cast<int16_t>(c));
        Notify(CardsTradedNotice(NameOf(player), 1, true));
    }
}

// Decides once whether to play cards from the hand. Both ComputerSeat and Computer must be set,
// and a seat that is bankrupt, asleep or without cards is passed over.
void ComputerUseCard(int16_t seatIndex) {
    if (seatIndex < 0 || seatIndex >= kSeatCount) {
        return;
    }
    const int s = seatIndex;
    T_PlayerStatus& status = GameData.Status[s];
    T_PlayerData& player = GameData.Players[s];
    if (status.Bankrupt != 0 || status.Asleep != 0 || status.ComputerSeat <= 0 ||
        status.CardDecided != 0 || player.Computer == 0 || player.CardCount == 0) {
        return;
    }
    // Set before any card is looked at, so a hand with nothing worth playing is not gone through
    // again while the flag stands.
    status.CardDecided = 1;
    GameMain->SortCards(seatIndex);
    const int held = std::min<int>(player.CardCount, kCardSlots);
    for (int j = 0; j < held; ++j) {
        // Worked out again on each pass, because a card played on the pass before need not end the
        // loop.
        const int32_t value = ShareValueOf(player);
        player.StockValue = value;
        const int32_t kind = player.Cards[j];
        bool use = false;
        bool stop = false;
        // use plays the card and stop ends the search. ckHibernate is played and the search goes
        // on, while a limit card that does not suit the holdings is passed over. Kinds not listed
        // stay in the hand.
        switch (kind) {
            case ckLimitUp: use = stop = value > 0; break;
            case ckLimitDown: use = stop = value <= 0; break;
            case ckHibernate: use = true; break;
            case ckEqualWealth: use = stop = player.Cash < 3000; break;
            case ckBuyLand:
                // With more than 20000 in cash this card ends the search even when the land does
                // not suit. With less, the next card is tried.
                if (player.Cash > 20000) {
                    const int tile = GameData.Moves[s].Tile;
                    const bool onLand = tile >= 0 && tile < std::min(GameData.LandCount, kMaxLands);
                    const T_LandData* land = onLand ? &GameData.Lands[tile] : nullptr;
                    // Both an unowned plot and one owned by another seat qualify; the seat's own
                    // does not.
                    use = land != nullptr && land->Owner != s + 1 && IsBuyableLot(land->LandType);
                    stop = true;
                }
                break;
            case ckCasinoBlack: use = stop = true; break;
            default: break;
        }
        if (use) {
            // The slot is passed counted from 1.
            UseItemCard(s, static_cast<uint8_t>(kind), static_cast<uint8_t>(j + 1));
        }
        if (stop) {
            return;
        }
    }
}

// Draws a win or loss by game level, then may add the jackpot. The name and role come from
// seatIndex but the money goes to the current seat, so the two must be the same.
void ComputerCasinoLow(int16_t seatIndex, int32_t landType) {
    const int s = std::clamp<int>(seatIndex, 0, kSeatCount - 1);
    const T_PlayerData& player = GameData.Players[s];
    static constexpr uint32_t kSpreadByLevel[] = {200, 250, 300, 350, 400};
    const uint32_t spread = kSpreadByLevel[std::clamp<int>(GameData.GameLevel, 0, 4)];
    // The spread raises only the top: level 0 gives -1000 to 990, level 4 gives -1000 to 2990.
    int32_t win = static_cast<int32_t>(Tick() % spread) * 10 - 1000;
    const int16_t role = player.Role;
    if (role == 0 || role == 2 || role == 3 || role == 5 || role == 7) {
        win += static_cast<int32_t>(Tick() % 100) * 10;
    }
    int32_t add = RandomPlusTick(1000, 300);
    // Built before the jackpot draw, so it shows the plain win and the original addition; a
    // jackpot only appends its own line.
    std::string text = CasinoLowNotice(landType, NameOf(player), win, add, GameData.Jackpot);
    if (GameData.Jackpot > 2000 && win > 0) {
        const int32_t draw = RandomPlusTick(1000, 100);
        if (draw == 49 || draw == 99) {
            // The jackpot is paid out before it is reset. Clearing add keeps the new jackpot at
            // exactly 100.
            win += GameData.Jackpot;
            GameData.Jackpot = 100;
            add = 0;
            text += JackpotWonLine();
        }
    }
    T_PlayerData& current = GameData.Players[CurrentSeat()];
    current.Cash = ClampedSum(current.Cash, win);
    GameData.Jackpot = ClampedSum(GameData.Jackpot, add);
    GameMain->PlaySound(kNoticeSound);
    ShowMsgBox3Time(text, MsgBoxTime, BoardBackground());
    EndTurn(kComputerEndPause);
}

void ComputerCasinoMid(int16_t seatIndex, int32_t landType) {
    const int s = std::clamp<int>(seatIndex, 0, kSeatCount - 1);
    const T_PlayerData& player = GameData.Players[s];
    int32_t win = 0;
    // The results are whole thousands: -1000 to 2000 at level 0, to 3000 at level 1 and to 4000 at
    // level 2, then -2000 to 4000 at level 3 and -2000 to 5000 at level 4.
    switch (std::clamp<int>(GameData.GameLevel, 0, 4)) {
        case 0: win = static_cast<int32_t>((Tick() & 3) + 1) * 1000 - 2000; break;
        case 1: win = static_cast<int32_t>(Tick() % 5 + 1) * 1000 - 2000; break;
        case 2: win = static_cast<int32_t>(Tick() % 6 + 1) * 1000 - 2000; break;
        case 3: win = static_cast<int32_t>(Tick() % 7 + 1) * 1000 - 3000; break;
        default: win = static_cast<int32_t>((Tick() & 7) + 1) * 1000 - 3000; break;
    }
    const int16_t role = player.Role;
    // These roles, none of which gets the bonus in ComputerCasinoLow, gain 0, 1000 or 2000 more.
    // That can turn a loss into a win.
    if (role == 1 || role == 4 || role == 6) {
        win += static_cast<int32_t>(Tick() % 3) * 1000;
    }
    T_PlayerData& current = GameData.Players[CurrentSeat()];
    current.Cash = ClampedSum(current.Cash, win);
    Notify(CasinoMidNotice(landType, NameOf(player), win));
    EndTurn(kComputerEndPause);
}
