#include "game/pauses/dice_wait_time.h"

#include <memory>
#include <vector>

#include "frame/global_data.h"
#include "frame/map_effect.h"
#include "frame/vx_map.h"
#include "game/pauses/dice_place.h"
#include "game/pauses/pause_countdown.h"
#include "game/record/game_state.h"
#include "game/vorn_main.h"

namespace {

constexpr int32_t kSixEffect = 6;
constexpr uint8_t kPlayOnce = 1;
constexpr int32_t kDiceSound = 54;

struct Die {
    int32_t effect;
    int32_t x;  // map position of the effect
    int32_t y;
};

// The view the dice are seen in: where the map view comes to rest on the
// focused figure. A computer rolls in the tick its turn began, before the
// view has moved to it.
void RestingView(int32_t& viewX, int32_t& viewY) {
    viewX = GData.MapViewX;
    viewY = GData.MapViewY;
    GetFocusView(GData.ScreenW, GData.ScreenH, viewX, viewY);
}

// Moves the dice together to where the whole of them shows (dice_place.h).
// A figure out of the view keeps its dice at their usual places.
void KeepInView(std::vector<Die>& dice, const ManRecord& man) {
    int32_t viewX = 0, viewY = 0;
    RestingView(viewX, viewY);
    const int32_t footX = man.X - viewX;
    const int32_t footY = man.Y - viewY;
    if (footX < 0 || footX >= GData.ScreenW || footY < 0 || footY >= GData.ScreenH) {
        return;
    }
    std::vector<ScreenBox> boxes;
    for (const Die& die : dice) {
        boxes.push_back(DieBoxAt(die.x - viewX, die.y - viewY));
    }
    const BoardOpenArea area = BoardOpenAreaAt != nullptr
                                   ? BoardOpenAreaAt(viewX, viewY)
                                   : BoardOpenArea{{0, 0, GData.ScreenW, GData.ScreenH}, {}};
    const DiceShift shift = PlaceDice(boxes, footY, area);
    for (Die& die : dice) {
        die.x += shift.X;
        die.y += shift.Y;
    }
}

void ShowDice(int32_t player) {
    if (player < 0 || player >= kSeatCount) {
        return;
    }
    const FigureRecord* figure = GetLanManData(GameData.Players[player].LanMan);
    if (figure == nullptr) {
        return;
    }
    const ManRecord* man = GetManData(figure->ManNumber);
    if (man == nullptr) {
        return;
    }
    int32_t d = GameData.Moves[player].Steps;
    std::vector<Die> dice;
    if (d >= 6) {
        dice.push_back({kSixEffect, man->X, man->Y - 8});
        d -= 6;
    }
    // Effect 0 places nothing, so a lone six or a cancelled roll adds no die.
    if (d > 0) {
        dice.push_back({d, man->X + 32, man->Y + 17});
    }
    KeepInView(dice, *man);
    if (d > 0) {
        GameMain->PlaySound(kDiceSound);
    }
    for (const Die& die : dice) {
        AddMapEffect(die.effect, die.x, die.y, kPlayOnce);
    }
}

}  // namespace

void T_DiceWaitTime::Run() {
    if (!RunPauseFrame(Ticks, OnBackground)) {
        return;
    }
    UI_Manage->DelObj(Id);  // frees this pause
    TurnBusy = 0;
}

void StartDiceWaitTime(int32_t player, int32_t ticks, T_UI_Event onBackground) {
    auto pause = std::make_unique<T_DiceWaitTime>();
    pause->Ticks = PauseTicks(ticks);
    pause->OnBackground = std::move(onBackground);
    UI_Manage->AddObj(std::move(pause));
    TurnBusy = 0xFF;
    ShowDice(player);
}
