#include "game/rules/notices.h"
#include "game/rules/end_of_game.h"

#include <algorithm>
#include <string>

#include "frame/vx_map.h"
#include "game/boxes/msg_box.h"
#include "game/boxes/msg_box3.h"
#include "game/pauses/board_background.h"
#include "game/record/game_state.h"
#include "game/record/game_tables.h"
#include "game/rules/own_money.h"
#include "game/rules/rules_text.h"
#include "game/rules/stock_market_model.h"
#include "game/screens/month_top.h"
#include "game/screens/pending_screens.h"
#include "game/vorn_main.h"

namespace {

constexpr int32_t kAuctionSound = 7;
constexpr int32_t kBankruptSound = 29;
constexpr int16_t kFinalRankingTime = 6;

int SeatCount() { return std::clamp<int>(GameData.PlayerCount, 0, kSeatCount); }
int LandTotal() { return std::clamp(GameData.LandCount, 0, kMaxLands); }

bool InDeficit(const T_PlayerData& player) { return int64_t{player.Cash} + player.Deposit < 0; }

bool IsLot(const T_LandData& land) { return land.LandType == ltGoldLot || land.LandType == ltLot; }

int32_t AuctionValue(const T_LandData& land) {
    const int64_t value = land.LandType == ltGoldLot
                              ? int64_t{land.Price} + land.BuildCost
                              : int64_t{land.Level} * land.BuildCost + land.Price;
    return static_cast<int32_t>(value * 8 / 10);
}

void ClearLand(T_LandData& land) {
    land.Owner = 0;
    land.Level = 0;
    GameMain->SetBuildingFrame(land.GroundNo, 0, 0);
}

struct ShareSale {
    int64_t shares = 0;
    int64_t paid = 0;
};

// Every share of the seat, for what they are worth.
ShareSale SellAll(T_PlayerData& player, int64_t worth) {
    ShareSale sale{.shares = 0, .paid = worth};
    for (int k = 0; k < kTradedStocks; ++k) {
        sale.shares += player.Holdings[k].Shares;
        player.Holdings[k].Shares = 0;
    }
    return sale;
}

// Company by company, as many of the seat's shares as `room` takes.
ShareSale SellWhatFits(T_PlayerData& player, int64_t room) {
    ShareSale sale;
    for (int k = 0; k < kTradedStocks; ++k) {
        T_StockHolding& holding = player.Holdings[k];
        const double price = GameData.StockStates[k].Price;
        const auto proceeds = [price](int32_t shares) { return SaleProceeds(shares * (price / 100.0)); };
        const int32_t sold = SharesThatFit(holding.Shares, room - sale.paid, proceeds);
        holding.Shares -= sold;
        sale.shares += sold;
        sale.paid += proceeds(sold);
    }
    return sale;
}

// The court sells a debtor's shares: all of them when the seat's money takes
// what they are worth. Holdings worth more than that (the money bound stops
// the cash) are sold as far as the money takes them and the rest stay the
// seat's at their cost; the room exceeds the debt by far more than a share
// is worth, so such a sale still settles the debt. False when not a share
// could be sold.
bool SellShares(int i) {
    T_PlayerData& player = GameData.Players[i];
    const int64_t room = PaymentRoom(player.Cash, player.Deposit);
    const int64_t worth = SaleProceeds(static_cast<double>(ShareSumOf(player)));
    const ShareSale sale = worth <= room ? SellAll(player, worth) : SellWhatFits(player, room);
    if (sale.shares == 0) {
        return false;
    }
    // Within the room, which a 32-bit payment holds.
    const auto paid = static_cast<int32_t>(sale.paid);
    GameMain->AddMoney(static_cast<int16_t>(i), paid);
    GameMain->PlaySound(kAuctionSound);
    ShowMsgBoxTime(SharesAuctionNotice(FieldText(player.Name), paid), MsgBoxTime, 0, 0, BoardBackground());
    player.StockValue = ShareValueOf(player);
    return true;
}

// Sells the seat's first lot in board order; false when it owns none.
bool SellFirstLand(int i) {
    T_PlayerData& player = GameData.Players[i];
    for (int k = 0; k < LandTotal(); ++k) {
        T_LandData& land = GameData.Lands[k];
        if (!IsLot(land) || land.Owner != i + 1) {
            continue;
        }
        const int32_t value = AuctionValue(land);
        GameMain->PlaySound(kAuctionSound);
        ShowMsgBox3Time(LandAuctionNotice(FieldText(player.Name), FieldText(land.LandName), value), MsgBoxTime,
                        BoardBackground());
        GameMain->AddMoney(static_cast<int16_t>(i), value);
        ClearLand(land);
        --player.LandsOwned;
        return true;
    }
    return false;
}

void GoBankrupt(int i) {
    T_PlayerData& player = GameData.Players[i];
    GameData.Status[i].Bankrupt = 1;
    // A seat that falls during its own turn has that turn ended when the
    // notice closes; a game saved over the notice ends it on loading.
    if (i + 1 == GameData.CurPlayerNo && GameData.CurPlayerNo != GameData.NextPlayerNo) {
        GameData.TurnSettled = 1;
    }
    player.CardCount = 0;
    player.LandsOwned = 0;
    DelLanMan(player.LanMan);
    for (int k = 0; k < LandTotal(); ++k) {
        T_LandData& land = GameData.Lands[k];
        if (IsLot(land) && land.Owner == i + 1) {
            ClearLand(land);
        }
    }
    GameMain->PlaySound(kBankruptSound);
    OpenBankrupt(i + 1, BoardBackground());
}

}  // namespace

uint8_t CheckGameState() {
    int humans = 0;
    int bankrupt = 0;
    int survivor = 0;
    for (int i = 0; i < SeatCount(); ++i) {
        const T_PlayerStatus& status = GameData.Status[i];
        if (status.Bankrupt == 0 && status.ComputerSeat == 0) {
            ++humans;
        }
        if (status.Bankrupt > 0) {
            ++bankrupt;
        } else if (status.Bankrupt == 0) {
            survivor = i + 1;
        }
    }
    // Whatever ends the game or settles a seat ends the tick as well: no seat
    // may roll under an end screen or under the bankruptcy notice.
    if (humans == 0) {
        OpenGameOver(T_UI_Event(ReturnToMainMenu), BoardBackground());
        return kTickTaken;
    }
    const bool won = survivor > 0 && bankrupt == SeatCount() - 1;
    if (won) {
        OpenWin(survivor, T_UI_Event(ReturnToMainMenu));
    }
    if (GameData.DayLimit != 0 && GameData.DayLimit < GameData.DayCount) {
        ShowMonthTop(kFinalRankingTime, T_UI_Event::Bind(GameMain, &T_VornMain::DrawBackground),
                     T_UI_Event(FinalRankingDone));
        return kTickTaken;
    }
    for (int i = 0; i < SeatCount(); ++i) {
        T_PlayerData& player = GameData.Players[i];
        player.StockValue = ShareValueOf(player);
        if (!InDeficit(player)) {
            continue;
        }
        if (player.StockValue > 0 && SellShares(i)) {
            return kTickTaken;
        }
        if (player.LandsOwned > 0) {
            if (SellFirstLand(i)) {
                return kTickTaken;
            }
            // The count says lands but the board shows none: with nothing to
            // sell the seat would stay in deficit for good.
            player.LandsOwned = 0;
        }
        // Shares the court could not sell (none fits the seat's money, which
        // only a price far beyond the stock table's allows) count as nothing
        // left to sell: the seat must not stay in deficit for good.
        if (GameData.Status[i].Bankrupt == 0) {
            GoBankrupt(i);
            return kTickTaken;
        }
    }
    return won ? kTickTaken : 0;
}

void FinalRankingDone() { OpenWin(TopPlayer + 1, T_UI_Event(ReturnToMainMenu)); }
