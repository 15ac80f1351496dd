#pragma once
// Started with no display to show it on (over ssh, from a text console), SDL
// falls back to a video driver that draws into memory only: the game would
// run unseen for ever, and its error boxes would be unseen too. The game
// says so and ends instead, unless the player chose such a driver on purpose
// (the tests run the game that way).

namespace platform {

// True when the chosen SDL video driver shows nothing on any screen and the
// SDL_VIDEODRIVER setting (null when unset; a comma-separated list) does not
// name it.
bool NoDisplayFound(const char* chosenDriver, const char* requestedDrivers);

}  // namespace platform
