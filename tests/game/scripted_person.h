#pragma once
// A person at the mouse, for whole games driven frame by frame on the
// headless backend. Before every frame it looks at the screen object on top
// and answers as a person would, the same way in the same game: rolls when
// the board waits for the dice, now and then uses a card from the album
// first; answers questions (mostly yes, now and then no); picks a building;
// buys a card in the shop now and then and plays one round on the slot
// machine and on the dice table; on two of three visits to the stock market
// buys shares of a company and then sells some of a company held, each time
// through a click on the company, the buy-or-sell choice and the keypad; leaves the bank, the card shop, the
// stock market and the casinos by their quit button (the card duel closes
// by itself once the person has drawn); picks a die or a target for a card; clicks chance cards, notices,
// timed boxes, rankings and talks away. A click is a press in one frame and
// the release in the next, as the window delivers them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <typeinfo>

#include "frame/ui_manage.h"

class T_Gamble_01;
class T_Gamble_02;
class T_Gamble_03;
class T_MsgBoxBase;
class T_SelectBargain;
class T_SelectBuilding;
class T_StockBuySell;
class T_Store;

namespace playtest {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
};

// What the person has done so far.
struct PersonLog {
    int rolls = 0;
    int yes = 0;
    int no = 0;
    int buildingsPicked = 0;
    int cardsBought = 0;
    int cardsUsed = 0;
    int slotRounds = 0;
    int tableRounds = 0;
    int sharesBought = 0;
    int sharesSold = 0;
    int screensLeft = 0;  // bank, shop, market, casino left by quit
    int clickedAway = 0;  // notices, timed boxes, cards, rankings, talks
};

class ScriptedPerson {
public:
    // Queues this frame's input on the headless backend: the release of last
    // frame's press, or a new press where the top object wants one.
    void Act();

    const PersonLog& Log() const { return log_; }

private:
    std::optional<Point> Choose(T_UI_Obj* top);
    std::optional<Point> OnBoard();
    std::optional<Point> InShop(const T_Store& shop);
    std::optional<Point> InAlbum();
    std::optional<Point> PickTarget();
    std::optional<Point> AtSlotMachine(const T_Gamble_01& slots);
    std::optional<Point> AtDiceTable(const T_Gamble_02& table);
    std::optional<Point> AtCardDuel(const T_Gamble_03& duel);
    std::optional<Point> InMarket();
    std::optional<Point> ChooseBargain(const T_SelectBargain& box) const;
    std::optional<Point> OnKeypad(const T_StockBuySell& keypad);
    std::optional<Point> AnswerBox(const T_MsgBoxBase& box);
    std::optional<Point> PickBuilding(const T_SelectBuilding& choice);
    std::optional<Point> Quit();
    // True for the n-th question that is answered no.
    bool SaysNo();

    bool releasePending_ = false;
    int questions_ = 0;
    // The kind of object on top when the person last looked: a screen that
    // was not on top then has just been entered.
    const std::type_info* lastSeen_ = nullptr;
    bool entered_ = false;
    int arrowClicksLeft_ = 0;
    int shopVisits_ = 0;
    bool boughtThisVisit_ = false;
    bool slotRoundPlayed_ = false;  // in this visit to the slot machine
    bool diceRoundPlayed_ = false;  // in this visit to the dice table
    // The trade of this visit to the stock market, from the click on a
    // company to the keypad's confirm.
    enum class Trade { None, Buy, Sell };
    bool inMarket_ = false;
    int marketVisits_ = 0;
    int tradesLeft_ = 0;  // in this visit
    Trade trade_ = Trade::None;
    size_t keysTyped_ = 0;
    uint32_t albumTurn_ = UINT32_MAX;  // the turn the album was last opened in
    int rollsSinceAlbum_ = 0;
    PersonLog log_;
};

// The type of a screen object as a readable name, for failure messages.
std::string TypeName(const T_UI_Obj* object);

}  // namespace playtest
