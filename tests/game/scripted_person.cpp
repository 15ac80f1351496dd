#include "scripted_person.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/vx.h"
#include "game/boxes/msg_box.h"
#include "game/boxes/msg_box2.h"
#include "game/boxes/msg_box3.h"
#include "game/record/game_state.h"
#include "game/screens/bank.h"
#include "game/screens/chance_destiny.h"
#include "game/screens/gamble_01.h"
#include "game/screens/game_play.h"
#include "game/screens/help.h"
#include "game/screens/month_top.h"
#include "game/screens/select_building.h"
#include "game/screens/stock_market.h"
#include "game/screens/store.h"
#include "game/screens/win_lose.h"
#include "game/story/vorn_talk.h"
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

Point MiddleOf(PicRef pic, int32_t x, int32_t y) {
    if (pic == nullptr) {
        return {x, y};
    }
    return {x + pic->OwnX + pic->Width / 2, y + pic->OwnY + pic->Height / 2};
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

T_UI_Obj* TopObject() {
    const TZoLinkNode* head = UI_Manage != nullptr ? UI_Manage->UI_List.Head : nullptr;
    return head != nullptr ? static_cast<T_UI_Obj*>(head->Data) : nullptr;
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
    if (const std::optional<Point> at = Choose(TopObject())) {
        window.QueueMouseMove(at->x, at->y);
        window.QueueMouseDown(platform::MouseButton::Left);
        releasePending_ = true;
    }
}

std::optional<Point> ScriptedPerson::Choose(T_UI_Obj* top) {
    if (top == nullptr) {
        return std::nullopt;
    }
    if (dynamic_cast<T_GamePlay*>(top) != nullptr) {
        if (WaitDice != 0 && CurrentSeatIsPerson()) {
            ++log_.rolls;
            return kDiceMarker;
        }
        return std::nullopt;
    }
    if (dynamic_cast<T_MsgBoxBase*>(top) != nullptr) {
        return AnswerBox(top);
    }
    if (dynamic_cast<T_SelectBuilding*>(top) != nullptr) {
        return PickBuilding(top);
    }
    if (dynamic_cast<T_Bank*>(top) != nullptr || dynamic_cast<T_Store*>(top) != nullptr ||
        dynamic_cast<T_StockMarket*>(top) != nullptr) {
        return Quit();
    }
    if (auto* slots = dynamic_cast<T_Gamble_01*>(top)) {
        // A result waits for a click; with nothing on the table the person leaves.
        if (slots->State == T_Gamble_01::kShowingResult) {
            return kAnywhere;
        }
        return slots->BetTotal() == 0 ? Quit() : std::nullopt;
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

std::optional<Point> ScriptedPerson::AnswerBox(T_UI_Obj* top) {
    const auto& box = static_cast<const T_MsgBoxBase&>(*top);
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

std::optional<Point> ScriptedPerson::PickBuilding(T_UI_Obj* top) {
    const auto& choice = static_cast<const T_SelectBuilding&>(*top);
    if (choice.Id != buildingChoiceId_) {
        // A new choice: turn the columns on a few times before deciding.
        buildingChoiceId_ = choice.Id;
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
