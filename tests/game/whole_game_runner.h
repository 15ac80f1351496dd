#pragma once
// Whole games of computer-run seats (four unless asked otherwise) on the
// headless backend, drawing switched off: the rules tick runs whenever no
// screen object lies over the board, the figures walk on the virtual clock
// without a map being drawn, every tick flag fires in every frame and every
// frame that runs the screen objects clicks, so pauses count down and boxes
// close as fast as the rules let them.
//
// Seat 1 is a person's seat handed to the computer (the game goes on while
// it is in play); the other seats are the computer's from the start.
//
// A frame lasts a little over two seconds of the virtual clock, by how much
// drawn from the game's seed: the cards, the computer's dice and the casinos
// draw from the tick count, and frames of one length would draw the same
// few values all game long.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/ui_manage.h"
#include "game/record/game_state.h"
#include "game/record/record_check.h"
#include "game/rules/stock_market_model.h"
#include "game/rules/turn_machine.h"
#include "game/screens/load_game.h"
#include "game/vorn_main.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/engine_session.h"
#include "turn_watch.h"

namespace wholegame {

// The first of the boards' files and the stock table that is not built, or
// "" when all are.
inline std::string MissingBoardFile() {
    for (const char* file : {R"(data\dat\path01.dat)", R"(data\dat\path02.dat)", R"(data\dat\stock.dat)"}) {
        if (!platform::FileExists(file)) {
            return file;
        }
    }
    return "";
}

enum class End { DayLimit, LastSeat, NoPerson, Stalled, FrameLimit };

struct Result {
    End end = End::Stalled;
    uint32_t days = 0;
    uint32_t turns = 0;
    uint64_t frames = 0;
    std::string broken;  // the first rule found broken, empty when none
};

struct Game {
    uint8_t mapNo = 1;
    uint32_t dayLimit = 1200;
    int seats = 4;
    int16_t moneyLevel = 2;  // 0: 60000 to start .. 4: 20000
    // Checks the record after every rules tick (and makes the game slower).
    bool checkRules = false;
    // Called after every rules tick, when set.
    std::function<void()> afterTick;
    // Draws the length of every frame.
    uint32_t seed = 1;
};

// A game taken up from a kept record rather than played from its start.
struct Kept {
    // Changes the new game's record, which is then taken up again as a kept
    // game through the load path (LoadKeptGame).
    std::function<void(T_GameData&)> change;
    // Stops the game after this many frames; 0: play to the end.
    uint64_t frameLimit = 0;
};

// What a game record must satisfy after every tick: among the rest, a save
// made at any moment loads again.
inline std::string BrokenInvariant() {
    if (const auto damage = CheckGameData(GameData)) {
        return "a save now would be refused: " + *damage;
    }
    const int lands = std::clamp(GameData.LandCount, 0, kMaxLands);
    for (int seat = 0; seat < GameData.PlayerCount; ++seat) {
        const T_PlayerData& player = GameData.Players[seat];
        int owned = 0;
        for (int k = 0; k < lands; ++k) {
            const T_LandData& land = GameData.Lands[k];
            if ((land.LandType == ltGoldLot || land.LandType == ltLot) && land.Owner == seat + 1) {
                ++owned;
            }
        }
        const std::string who = "seat " + std::to_string(seat + 1) + ": ";
        if (owned != player.LandsOwned) {
            return who + "owns " + std::to_string(owned) + " lands, counts " + std::to_string(player.LandsOwned);
        }
        if (GameData.Status[seat].Bankrupt != 0 && (owned != 0 || player.CardCount != 0)) {
            return who + "bankrupt yet owns lands or cards";
        }
        if (player.CardCount > kCardSlots) {
            return who + "more cards than slots";
        }
    }
    for (int k = 0; k < lands; ++k) {
        const T_LandData& land = GameData.Lands[k];
        const int32_t top = land.LandType == ltLot ? 3 : land.LandType == ltGoldLot ? bkMall : 0;
        if (land.Level < 0 || land.Level > top || (land.Owner == 0 && land.Level != 0)) {
            return "land " + std::to_string(k) + " has level " + std::to_string(land.Level);
        }
    }
    for (int k = 0; k < kStockSlots; ++k) {
        const float price = GameData.StockStates[k].Price;
        if (price < static_cast<float>(GameData.Stocks[k].MinPrice) ||
            price > static_cast<float>(GameData.Stocks[k].MaxPrice)) {
            return "stock " + std::to_string(k) + " left its price range";
        }
    }
    if (GameData.HistoryCount != 271) {
        return "market history holds " + std::to_string(GameData.HistoryCount - 1) + " days";
    }
    return {};
}

// Checks the money of the one seat whose land changed in a tick: a purchase
// costs the price, a floor or building its cost, a court auction brings four
// fifths of the land's value. The buy-land card costs the land and what
// stands on it (a golden-area plot counts one building) and pays the former
// owner nothing.
class MoneyWatch {
public:
    void Before() {
        before_ = GameData;
    }

    std::string After() const {
        const int lands = std::clamp(GameData.LandCount, 0, kMaxLands);
        std::array<int64_t, kSeatCount> expected{};
        std::array<int, kSeatCount> events{};
        for (int k = 0; k < lands; ++k) {
            const T_LandData& was = before_.Lands[k];
            const T_LandData& now = GameData.Lands[k];
            if (was.Owner == now.Owner && was.Level == now.Level) {
                continue;
            }
            if (now.Owner > 0 && BuyLandCards(before_, now.Owner) > BuyLandCards(GameData, now.Owner)) {
                const int64_t buildings = was.LandType == ltGoldLot ? 1 : was.Level;
                expected[now.Owner - 1] -= int64_t{was.Price} + int64_t{was.BuildCost} * buildings;
                ++events[now.Owner - 1];
                if (was.Owner > 0) {
                    ++events[was.Owner - 1];
                }
            } else if (was.Owner == 0 && now.Owner > 0) {
                expected[now.Owner - 1] -= now.Price;
                ++events[now.Owner - 1];
            } else if (was.Owner > 0 && now.Owner == 0 && GameData.Status[was.Owner - 1].Bankrupt == 0) {
                const int64_t value = was.LandType == ltGoldLot ? int64_t{was.Price} + was.BuildCost
                                                                : int64_t{was.Level} * was.BuildCost + was.Price;
                expected[was.Owner - 1] += value * 8 / 10;
                ++events[was.Owner - 1];
            } else if (was.Owner == now.Owner && now.Level > was.Level) {
                const bool half = before_.Status[now.Owner - 1].HalfPriceDays > 0;
                expected[now.Owner - 1] -= half ? now.BuildCost / 2 : now.BuildCost;
                ++events[now.Owner - 1];
            }
        }
        for (int seat = 0; seat < kSeatCount; ++seat) {
            if (events[seat] != 1) {
                continue;
            }
            const int64_t moved = Wealth(GameData.Players[seat]) - Wealth(before_.Players[seat]);
            if (moved != expected[seat]) {
                return "seat " + std::to_string(seat + 1) + " paid " + std::to_string(-moved) + " for a land, not " +
                       std::to_string(-expected[seat]);
            }
        }
        return {};
    }

private:
    static int64_t Wealth(const T_PlayerData& player) { return int64_t{player.Cash} + player.Deposit; }

    static int BuyLandCards(const T_GameData& record, int32_t owner) {
        const auto& cards = record.Players[owner - 1].Cards;
        return static_cast<int>(std::count(std::begin(cards), std::end(cards), ckBuyLand));
    }

    T_GameData before_{};
};

// The engine, the back buffer, the fonts and the controller, as the program
// makes them, for as many games as the caller plays. Needs the headless
// backend and the built content in the current directory.
class Session {
public:
    Session() {
        ControllerLinks.SetUpNewMarket = SetUpNewMarket;
        controller_ = std::make_unique<T_VornMain>();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { controller_.reset(); }

    // Plays one game to its end; checkRules checks the record after every
    // rules tick (and makes the game slower).
    Result Play(uint8_t mapNo, uint32_t dayLimit, bool checkRules) {
        return Play({.mapNo = mapNo, .dayLimit = dayLimit, .seats = 4, .moneyLevel = 2, .checkRules = checkRules,
                     .afterTick = {}, .seed = 1});
    }

    Result Play(const Game& game, const Kept& kept = {}) {
        PrepareGame(game);
        UI_Manage->Clear();
        controller_->StartGame(0);
        if (kept.change) {
            T_GameData record = GameData;
            kept.change(record);
            LoadKeptGame(record);
        }
        return PlayOn(game, kept.frameLimit);
    }

    // Plays on from the game in GameData (the board screen, if open, gives
    // way to the runner); frameLimit 0: to the end.
    Result PlayOn(const Game& game, uint64_t frameLimit) {
        const bool checkRules = game.checkRules;
        UI_Manage->Clear();
        TurnBusy = 0;
        WaitDice = 0;
        PendingBuyer = 0;

        auto& clock = dynamic_cast<platform::HeadlessBackend&>(platform::CurrentBackend());
        uint8_t* const flags = zo_Get_Tick_Data();
        Result result;
        MoneyWatch money;
        turnwatch::TurnWatch turns;
        uint32_t lastTurn = GameData.TurnCount;
        uint64_t sinceTurn = 0;
        std::mt19937 frameLengths(game.seed);
        std::uniform_int_distribution<uint32_t> jitter(0, kJitterMs);
        for (;;) {
            // The engine walks a figure at most kMaxStepMs further per call.
            const uint32_t frameMs = kFrameMs + jitter(frameLengths);
            for (uint32_t walked = 0; walked < frameMs;) {
                const uint32_t step = std::min(vx::board::kMaxStepMs, frameMs - walked);
                clock.AdvanceClock(step);
                zo_Show_Map(nullptr, 0, 0, nullptr, nullptr, 0, 0);
                walked += step;
            }
            std::fill_n(flags, kTickFlagCount, uint8_t{1});
            // Screens opened by a rules tick stay open until the next frame
            // clicks them away, so the tick's observer sees them.
            GData.LeftUp = 0;
            const bool boardRuns = UI_Manage->UI_List.Count == 0;
            if (checkRules) {
                turns.Before(boardRuns);
            }
            if (boardRuns) {
                if (checkRules) {
                    money.Before();
                }
                GameTick();
                if (game.afterTick) {
                    game.afterTick();
                }
                if (checkRules && result.broken.empty()) {
                    result.broken = BrokenInvariant();
                    if (result.broken.empty()) {
                        result.broken = money.After();
                    }
                }
            } else {
                GData.LeftUp = 1;
                UI_Manage->Run();
            }
            if (checkRules) {
                turns.After();
                if (result.broken.empty()) {
                    result.broken = turns.Broken();
                }
            }
            std::fill_n(flags, kTickFlagCount, uint8_t{0});
            ++result.frames;
            sinceTurn = GameData.TurnCount == lastTurn ? sinceTurn + 1 : 0;
            lastTurn = GameData.TurnCount;
            if (const auto end = Ended(sinceTurn)) {
                result.end = *end;
                break;
            }
            if (frameLimit != 0 && result.frames >= frameLimit) {
                result.end = End::FrameLimit;
                break;
            }
        }
        result.days = GameData.DayCount;
        result.turns = GameData.TurnCount;
        UI_Manage->Clear();
        return result;
    }

private:
    // Long enough for a figure to reach the next land in one frame.
    static constexpr uint32_t kFrameMs = 2000;
    static constexpr uint32_t kJitterMs = 997;
    // Frames without a turn counted before a game is taken as hung.
    static constexpr uint64_t kStallFrames = 20000;

    // Seat 1 is a person's seat handed to the computer; the games run silent.
    static void PrepareGame(const Game& game) {
        const std::vector<gametest::Seat> seats = {{0, true}, {2, true}, {4, true}, {6, true}};
        gametest::PrepareNewGame({.mapNo = game.mapNo,
                                  .seats = {seats.begin(), seats.begin() + std::clamp(game.seats, 2, kSeatCount)},
                                  .moneyLevel = game.moneyLevel,
                                  .dayLimit = game.dayLimit});
        GameData.SoundOn = 0;
        GameData.Status[0].ComputerSeat = 0;
    }

    static std::optional<End> Ended(uint64_t framesWithoutTurn) {
        if (GameData.DayLimit != 0 && GameData.DayCount > GameData.DayLimit) {
            return End::DayLimit;
        }
        if (GameData.Status[0].Bankrupt != 0) {
            return End::NoPerson;
        }
        int live = 0;
        for (int seat = 0; seat < GameData.PlayerCount; ++seat) {
            live += GameData.Status[seat].Bankrupt == 0 ? 1 : 0;
        }
        if (live <= 1) {
            return End::LastSeat;
        }
        if (framesWithoutTurn > kStallFrames) {
            return End::Stalled;
        }
        return std::nullopt;
    }

    gametest::EngineSession engine_;
    std::unique_ptr<T_VornMain> controller_;
};

}  // namespace wholegame
