#pragma once
// Tests that need the game running: the engine on the headless backend with
// a back buffer, the fonts and the controller, and a board started from the
// record the set-up screens leave (without going through those screens).

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "frame/ui_manage.h"
#include "game/support/engine_session.h"
#include "game/vorn_main.h"

namespace gametest {

// The screen objects, newest first.
std::vector<T_UI_Obj*> ScreenObjects();

// The screen objects of one kind, newest first.
template <class Object>
std::vector<Object*> ScreenObjectsOf() {
    std::vector<Object*> found;
    for (T_UI_Obj* object : ScreenObjects()) {
        if (auto* typed = dynamic_cast<Object*>(object)) {
            found.push_back(typed);
        }
    }
    return found;
}

// The newest screen object, or null when there is none.
T_UI_Obj* TopScreenObject();

// Where the middle of a picture lands on screen when drawn at (x, y): the
// point a test clicks to hit it.
inline int32_t MiddleX(const PictureRecord* pic, int32_t x) { return x + pic->OwnX + pic->Width / 2; }
inline int32_t MiddleY(const PictureRecord* pic, int32_t y) { return y + pic->OwnY + pic->Height / 2; }

// The ticks left in each end-of-turn pause, newest first.
std::vector<int32_t> WaitTimeTicks();

// The current seat has rolled, walked its steps and stands on its land (a
// figure of its own is put there): the point at which its arrival acts and
// the screens entered on arrival end the turn.
void ArriveCurrentSeat();

// The engine with an empty board, the back buffer, the fonts and a game
// record of zeros; no controller yet (MakeController).
class EngineTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The controller, as the program makes it, with no screen links set.
    T_VornMain& MakeController();

    std::unique_ptr<T_VornMain> controller_;

private:
    std::optional<EngineSession> engine_;
};

// A new game started on the boards the content builder makes
// (data\dat\path01.dat and the rest). Fails, naming the file, when one is not built.
class BuiltBoardTest : public EngineTest {
protected:
    void SetUp() override;
};

// A tiny board of four lands written by the test into a folder of its own,
// which is the current directory while the test runs; the shared artwork is
// the built one (data/Ani, linked). The record is set up
// for a new game of two seats (PrepareNewGame); no game is started.
class MiniBoardTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Board indices of the mini board's sprites (lands 1..3) and its point.
    static constexpr int32_t kLotIndex = 11;      // land 1: ordinary plot, seat 2, two floors
    static constexpr int32_t kGoldIndex = 12;     // land 2: golden-area plot, seat 1, a hotel
    static constexpr int32_t kEmptyIndex = 13;    // land 3: ordinary plot, nobody's
    static constexpr int32_t kPointIndex = 1;

private:
    std::filesystem::path previousDirectory_;
    std::filesystem::path folder_;
};

}  // namespace gametest
