#include "scripted_person.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <typeinfo>

#include "engine/vx.h"
#include "game/boxes/msg_box.h"
#include "game/boxes/msg_box2.h"
#include "game/boxes/msg_box3.h"
#include "game/boxes/select_bargain.h"
#include "game/record/game_state.h"
#include "game/screens/bank.h"
#include "game/screens/chance_destiny.h"
#include "game/screens/gamble_01.h"
#include "game/screens/gamble_02.h"
#include "game/screens/gamble_03.h"
#include "game/screens/game_play.h"
#include "game/pauses/select_steps.h"
#include "game/screens/help.h"
#include "game/screens/my_card.h"
#include "game/screens/month_top.h"
#include "game/screens/select_building.h"
#include "game/screens/screen_pictures.h"
#include "game/screens/select_role_for_card.h"
#include "game/screens/stock_buy_sell.h"
#include "game/screens/stock_market.h"
#include "game/screens/stock_sheet.h"
#include "game/screens/store.h"
#include "game/screens/win_lose.h"
#include "game/story/vorn_talk.h"
#include "game/support/game_fixture.h"
#include "game/vorn_main.h"
#include "platform/headless.h"

namespace playtest {

namespace {

// Where the board shows the click marker while it waits for a roll.
constexpr Point kDiceMarker{560, 300};
// A spot on no button of any screen, nor of the board's HUD.
constexpr Point kAnywhere{400, 300};
constexpr Point kQuitButton{0, 544};
// Inside a message box, from its corner: OK, NO, and the button row of each
// of the three boxes.
constexpr int32_t kOkX = 224;
constexpr int32_t kNoX = 272;
constexpr int32_t kSmallBoxRow = 80;
constexpr int32_t kTallBoxRow = 272;
constexpr int32_t kMediumBoxRow = 156;
// Every fifth question is answered no.
constexpr int kNoEvery = 5;
// Every fourth building choice is cancelled.
constexpr int kCancelEvery = 4;
// A card is bought on every other visit to the shop, with the buy button
// (the first card on the shelf is chosen when the shop opens).
constexpr int kBuyEvery = 2;
constexpr Point kShopCorner{288, 64};
// The album is opened before every third roll of a seat holding cards; the
// card in the first slot is used.
constexpr int kAlbumEvery = 3;
constexpr char kAlbumButton[] = "遊戲主畫面_bottom_亮_05.tga";
constexpr Point kFirstCardSlot{128, 192};
constexpr int kCardFacePictures = 54;  // the controller's picture table holds kind k at 54 + k
// The dice card's step choice: die 1 of six.
constexpr Point kFirstDie{256, 192};
// The slot machine's first bet slot, the pitch of the slots and the start
// button.
constexpr Point kFirstBetSlot{272, 80};
constexpr int32_t kBetSlotPitch = 64;
constexpr Point kSlotStart{290, 522};
// The dice table's start button, and its fields of the sums 1..12.
constexpr Point kTableStart{640, 410};
constexpr int kSumFields = 12;
// The card duel's fanned deck: the first card and the step between cards.
constexpr Point kFannedDeck{54, 480};
constexpr int32_t kFannedDeckStep = 15;
// Every third visit to the stock market only looks; on the others the person
// buys 20 shares and then sells 10 (or what is held, when less).
constexpr int kLookEvery = 3;
constexpr std::array<T_KeypadKey, 2> kBuyKeys = {T_KeypadKey::Digit2, T_KeypadKey::Zero};
constexpr std::array<T_KeypadKey, 2> kSellKeys = {T_KeypadKey::Digit1, T_KeypadKey::Zero};
// Where the buy-or-sell box stands.
constexpr Point kBargainBox{240, 224};
// A figure in the target choice is pointed at above its feet.
constexpr int32_t kAboveFeet = 30;

Point MiddleOf(PicRef pic, int32_t x, int32_t y) {
    if (pic == nullptr) {
        ADD_FAILURE() << "the person looks for a button whose picture is not loaded";
        return {x, y};
    }
    return {gametest::MiddleX(pic, x), gametest::MiddleY(pic, y)};
}

int32_t ButtonRow(const T_MsgBoxBase& box) {
    if (dynamic_cast<const T_MsgBox2*>(&box) != nullptr) {
        return kTallBoxRow;
    }
    if (dynamic_cast<const T_MsgBox3*>(&box) != nullptr) {
        return kMediumBoxRow;
    }
    return kSmallBoxRow;
}

bool CurrentSeatIsPerson() {
    const int cur = GameData.CurPlayerNo - 1;
    return cur >= 0 && cur < kSeatCount && GameData.Players[cur].Computer == 0;
}

}  // namespace

std::string TypeName(const T_UI_Obj* object) {
    if (object == nullptr) {
        return "nothing";
    }
    const char* mangled = typeid(*object).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                                &std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

void ScriptedPerson::Act() {
    platform::HeadlessBackend& window = *platform::CurrentHeadless();
    if (releasePending_) {
        window.QueueMouseUp(platform::MouseButton::Left);
        releasePending_ = false;
        return;
    }
    if (const std::optional<Point> at = Choose(gametest::TopScreenObject())) {
        window.QueueMouseMove(at->x, at->y);
        window.QueueMouseDown(platform::MouseButton::Left);
        releasePending_ = true;
    }
}

std::optional<Point> ScriptedPerson::Choose(T_UI_Obj* top) {
    const std::type_info* seen = lastSeen_;
    lastSeen_ = top != nullptr ? &typeid(*top) : nullptr;
    entered_ = lastSeen_ != seen;
    if (top == nullptr) {
        return std::nullopt;
    }
    if (dynamic_cast<T_GamePlay*>(top) != nullptr) {
        slotRoundPlayed_ = false;
        diceRoundPlayed_ = false;
        return OnBoard();
    }
    if (const auto* box = dynamic_cast<T_MsgBoxBase*>(top)) {
        return AnswerBox(*box);
    }
    if (const auto* choice = dynamic_cast<T_SelectBuilding*>(top)) {
        return PickBuilding(*choice);
    }
    if (const auto* shop = dynamic_cast<T_Store*>(top)) {
        return InShop(*shop);
    }
    if (dynamic_cast<T_MyCard*>(top) != nullptr) {
        return InAlbum();
    }
    if (const auto* steps = dynamic_cast<T_SelectSteps*>(top)) {
        return MiddleOf(steps->DicePics[1], kFirstDie.x, kFirstDie.y);
    }
    if (dynamic_cast<T_SelectRoleForCard*>(top) != nullptr) {
        return PickTarget();
    }
    const auto* bargain = dynamic_cast<T_SelectBargain*>(top);
    const auto* keypad = dynamic_cast<T_StockBuySell*>(top);
    const bool market = dynamic_cast<T_StockMarket*>(top) != nullptr;
    if (!market && bargain == nullptr && keypad == nullptr) {
        inMarket_ = false;
    }
    if (market) {
        return InMarket();
    }
    if (bargain != nullptr) {
        return ChooseBargain(*bargain);
    }
    if (keypad != nullptr) {
        return OnKeypad(*keypad);
    }
    if (dynamic_cast<T_Bank*>(top) != nullptr) {
        return Quit();
    }
    if (const auto* slots = dynamic_cast<T_Gamble_01*>(top)) {
        return AtSlotMachine(*slots);
    }
    if (const auto* table = dynamic_cast<T_Gamble_02*>(top)) {
        return AtDiceTable(*table);
    }
    if (const auto* duel = dynamic_cast<T_Gamble_03*>(top)) {
        return AtCardDuel(*duel);
    }
    if (dynamic_cast<T_ChanceDestiny*>(top) != nullptr || dynamic_cast<T_MonthTop*>(top) != nullptr ||
        dynamic_cast<T_VornTalk*>(top) != nullptr || dynamic_cast<T_Help*>(top) != nullptr ||
        dynamic_cast<T_WinLose*>(top) != nullptr) {
        ++log_.clickedAway;
        return kAnywhere;
    }
    // Pauses and round banners take no input: the person waits.
    return std::nullopt;
}

std::optional<Point> ScriptedPerson::OnBoard() {
    if (WaitDice == 0 || !CurrentSeatIsPerson()) {
        return std::nullopt;
    }
    const T_PlayerData& player = GameData.Players[GameData.CurPlayerNo - 1];
    if (player.CardCount > 0 && albumTurn_ != GameData.TurnCount && rollsSinceAlbum_ >= kAlbumEvery) {
        albumTurn_ = GameData.TurnCount;
        rollsSinceAlbum_ = 0;
        return MiddleOf(ScreenPicture(kAlbumButton), 0, 0);
    }
    ++rollsSinceAlbum_;
    ++log_.rolls;
    return kDiceMarker;
}

std::optional<Point> ScriptedPerson::InShop(const T_Store& shop) {
    if (entered_) {
        ++shopVisits_;
        boughtThisVisit_ = false;
    }
    if (!boughtThisVisit_ && shopVisits_ % kBuyEvery == 0) {
        boughtThisVisit_ = true;
        ++log_.cardsBought;
        return MiddleOf(shop.BuyLitPic, kShopCorner.x, kShopCorner.y);
    }
    return Quit();
}

std::optional<Point> ScriptedPerson::InAlbum() {
    const int cur = GameData.CurPlayerNo - 1;
    const int32_t kind = cur >= 0 && cur < kSeatCount ? GameData.Players[cur].Cards[0] : 0;
    if (kind <= 0 || kind > kCardSlots) {
        return Quit();
    }
    ++log_.cardsUsed;
    return MiddleOf(GameMain->PicTable[static_cast<size_t>(kCardFacePictures + kind)], kFirstCardSlot.x,
                    kFirstCardSlot.y);
}

std::optional<Point> ScriptedPerson::PickTarget() {
    // The seats take turns being picked; a seat out of the game is skipped.
    for (int tried = 0; tried < kSeatCount; ++tried) {
        const int seat = (log_.cardsUsed + tried) % kSeatCount + 1;
        if (seat <= GameData.PlayerCount && GameData.Status[seat - 1].Bankrupt == 0) {
            return Point{SelectRoleFigureX(seat), kSelectRoleFigureY - kAboveFeet};
        }
    }
    return std::nullopt;
}

std::optional<Point> ScriptedPerson::AtSlotMachine(const T_Gamble_01& slots) {
    switch (slots.State) {
        case T_Gamble_01::kShowingResult:
            return kAnywhere;  // any click takes the result
        case T_Gamble_01::kBetting:
            break;
        default:
            return std::nullopt;  // the lamp runs, the win is counted out
    }
    if (slots.BetTotal() > 0) {
        slotRoundPlayed_ = true;
        ++log_.slotRounds;
        return MiddleOf(slots.Pictures[T_Gamble_01::kStart], kSlotStart.x, kSlotStart.y);
    }
    const int cur = GameData.CurPlayerNo - 1;
    const bool canBet = cur >= 0 && cur < kSeatCount && GameData.Players[cur].Cash >= kMoneyPerUnit;
    if (slotRoundPlayed_ || !canBet) {
        return Quit();
    }
    const int32_t slot = log_.slotRounds % kBetSlots;
    return MiddleOf(slots.Pictures[T_Gamble_01::kBetButton], kFirstBetSlot.x + kBetSlotPitch * slot, kFirstBetSlot.y);
}

std::optional<Point> ScriptedPerson::AtDiceTable(const T_Gamble_02& table) {
    switch (table.State) {
        case gsResult:
            return kAnywhere;  // any click takes the result
        case gsBetting:
            break;
        default:
            return std::nullopt;  // the reels spin, the chips are paid
    }
    if (!table.Chips.empty()) {
        diceRoundPlayed_ = true;
        ++log_.tableRounds;
        return MiddleOf(table.StartPic, kTableStart.x, kTableStart.y);
    }
    const int bettor = table.Bettor;
    const bool canBet = bettor >= 1 && bettor <= kSeatCount && GameData.Players[bettor - 1].Cash >= kChipPrice;
    if (diceRoundPlayed_ || !canBet) {
        return Quit();
    }
    // One chip on a sum field, a different one each round.
    const T_GambleField& field = TableFields[static_cast<size_t>(log_.tableRounds % kSumFields + 1)];
    return Point{field.X + field.W / 2, field.Y + field.H / 2};
}

std::optional<Point> ScriptedPerson::AtCardDuel(const T_Gamble_03& duel) {
    const int seat = duel.DealSeat;
    if (duel.Phase != dpSecondCards || seat < 1 || seat > kSeatCount || GameData.Players[seat - 1].Computer != 0 ||
        GameData.Status[seat - 1].Bankrupt != 0) {
        return std::nullopt;
    }
    // The top card of the fanned deck, the only one shown whole.
    for (int j = kDeckSize - 1; j >= 0; --j) {
        if (duel.Deck[static_cast<size_t>(j)] != 0) {
            return MiddleOf(duel.BackPic, kFannedDeck.x + kFannedDeckStep * j, kFannedDeck.y);
        }
    }
    return std::nullopt;
}

std::optional<Point> ScriptedPerson::InMarket() {
    const T_PlayerData* holder = CurrentStockHolder();
    if (!inMarket_) {
        inMarket_ = true;
        trade_ = Trade::None;
        tradesLeft_ = holder != nullptr && ++marketVisits_ % kLookEvery != 0 ? 2 : 0;
    }
    if (tradesLeft_ == 0 || holder == nullptr) {
        return Quit();
    }
    // A purchase takes the companies in turn, the sale after it the first
    // company held.
    trade_ = tradesLeft_-- == 2 ? Trade::Buy : Trade::Sell;
    int row = marketVisits_ % kTradedStocks;
    if (trade_ == Trade::Sell) {
        row = 0;
        while (row < kTradedStocks && holder->Holdings[row].Shares <= 0) {
            ++row;
        }
        if (row == kTradedStocks) {
            return Quit();
        }
    }
    keysTyped_ = 0;
    return Point{kStockRowLeft + kStockRowWidth / 2, kStockRowTop + kStockRowPitch * row + kStockRowHeight / 2};
}

std::optional<Point> ScriptedPerson::ChooseBargain(const T_SelectBargain& box) const {
    return MiddleOf(trade_ == Trade::Sell ? box.SellPic : box.BuyPic, kBargainBox.x, kBargainBox.y);
}

std::optional<Point> ScriptedPerson::OnKeypad(const T_StockBuySell& keypad) {
    const bool buying = trade_ != Trade::Sell;
    const auto& keys = buying ? kBuyKeys : kSellKeys;
    if (keysTyped_ < keys.size()) {
        return MiddleOf(keypad.KeyPic(keys[keysTyped_++]), keypad.PanelX, keypad.PanelY);
    }
    (buying ? log_.sharesBought : log_.sharesSold) += keypad.Entry.Amount;
    trade_ = Trade::None;
    return MiddleOf(keypad.ConfirmLitPic, keypad.PanelX, keypad.PanelY);
}

std::optional<Point> ScriptedPerson::AnswerBox(const T_MsgBoxBase& box) {
    if (!box.OnOK.IsSet()) {
        ++log_.clickedAway;
        return Point{box.X + kOkX, box.Y + ButtonRow(box)};  // on the box, where its marker is
    }
    const int32_t row = box.Y + ButtonRow(box);
    if (SaysNo()) {
        ++log_.no;
        return MiddleOf(box.NoLitPic, box.X + kNoX, row);
    }
    ++log_.yes;
    return MiddleOf(box.OkLitPic, box.X + kOkX, row);
}

std::optional<Point> ScriptedPerson::PickBuilding(const T_SelectBuilding& choice) {
    if (entered_) {
        // A new choice: turn the columns on a few times before deciding.
        arrowClicksLeft_ = log_.buildingsPicked % 3;
        ++log_.buildingsPicked;
    }
    if (arrowClicksLeft_ > 0) {
        --arrowClicksLeft_;
        return MiddleOf(choice.OnArrowPic, choice.X - 1, choice.Y);
    }
    if (log_.buildingsPicked % kCancelEvery == 0) {
        return MiddleOf(choice.CancelLitPic, choice.X, choice.Y);
    }
    return MiddleOf(choice.OkLitPic, choice.X, choice.Y);
}

std::optional<Point> ScriptedPerson::Quit() {
    ++log_.screensLeft;
    return MiddleOf(GameMain->QuitPics[0], kQuitButton.x, kQuitButton.y);
}

bool ScriptedPerson::SaysNo() { return ++questions_ % kNoEvery == 0; }

}  // namespace playtest
