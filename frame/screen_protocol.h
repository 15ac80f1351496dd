#pragma once
// What every screen does the same way: the module variable that holds its one
// instance, adding and removing it through the manager, the faded change of
// the top screen, painting a screen as another's background, and the count-down
// of a screen that closes by itself.
//
// A single-instance screen keeps `static T_Bank* BankInstance`, opens with
//     if (BankInstance) return;
//     auto* bank = AddScreen(BankInstance, std::make_unique<T_Bank>(...));
// clears the variable in its destructor and closes with
//     RemoveScreen(BankInstance);

#include <cstdint>
#include <functional>
#include <memory>

#include "frame/ui_manage.h"

// Hands a new screen to the manager and keeps it in the module variable.
template <class Screen>
Screen* AddScreen(Screen*& instance, std::unique_ptr<Screen> screen) {
    instance = screen.get();
    UI_Manage->AddObj(std::move(screen));
    return instance;
}

// Frees the screen held in the module variable, if any. Its destructor is
// expected to set the variable back to null.
void RemoveScreen(const T_UI_Obj* instance);

// The faded change of the top screen: fade the current picture out, let the
// new top object draw its first frame, fade that in.
void FadeToTopScreen();

// Runs `draw` (a screen's drawing) with the mouse position and the left
// button's Down and Up hidden, so that the screen painted as a background
// neither reacts to the mouse nor uses up a click.
void DrawWithInputHidden(const std::function<void()>& draw);

// One frame of a screen that stays up for a number of periods of tick flag 8
// (80 ms each) unless a click ends it early. Counts `periodsLeft` down and
// returns true once it has run out; the click that ended it is used up.
bool CountDownOrClick(int32_t& periodsLeft);
