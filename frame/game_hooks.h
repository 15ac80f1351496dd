#pragma once
// How the frame reaches the game without depending on it: the game registers
// a factory for its controller, and the frame pump calls RunFrame once per
// frame while the application is active.

#include <memory>

class GameController {
public:
    virtual ~GameController() = default;
    // One frame of the game: its upkeep, the top screen object, presenting
    // the back buffer and clearing the one-frame input (ClearFrameInput).
    virtual void RunFrame() = 0;
};

using GameControllerFactory = std::unique_ptr<GameController> (*)();

// Set by the program's entry before start-up; null runs the frame without a
// game (the screen stack alone, presented every frame).
inline GameControllerFactory MakeGameController = nullptr;
