#pragma once
// A person's roll: while the game waits for it, the board HUD calls
// DoMoveSteps every frame, which shows the click marker and rolls 1 to 12 on
// a click that no HUD button took.

#include <memory>

// Not a screen object: it never enters the manager. Built on the first wait
// and kept for the rest of the run.
class T_MoveSteps {
public:
    // Building it clears WaitDice; the turn machine sets it again on its next
    // tick while the roll is still awaited.
    T_MoveSteps();

    // One frame of the wait: the marker, and on a click the roll, the next
    // seat and the dice pause. A stay card in force eats the roll (0 steps).
    void ClickRoll();
};

inline std::unique_ptr<T_MoveSteps> MoveSteps;

// Does nothing unless a roll is awaited (WaitDice set).
void DoMoveSteps();
