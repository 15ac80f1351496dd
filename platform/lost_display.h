#pragma once
// The game ends when its display goes away (the X server quits or the
// connection breaks) or another program destroys its window, instead of
// running on with nowhere to show anything.

struct SDL_Window;

namespace platform {

// Call once the video system is up, and again with the window once it
// exists: from then on a lost X connection, or the window destroyed by
// another program, asks the game to end (see RequestTermination) and lets it
// shut down by itself; either is said in one line on stderr. Without the
// window, a lost connection ends the program at once. A request the server
// refuses on the game's connection (the only one until the window exists)
// is reported on stderr and the game plays on. Other video systems are left
// as they are.
void EndGameOnLostDisplay(SDL_Window* window);

// Call before the game destroys its window itself: that is no reason to end.
void ClosingGameWindow();

// True once the connection is gone or another program destroyed the game's
// window. Calls that wait for the display server would then wait for ever
// (destroying a window waits for the server to confirm; SDL hides a window
// it still believes shown before destroying it, and waits for the server's
// word that it is hidden, which never comes for a window that is gone), so
// shut-down leaves the display's objects alone.
bool WindowLost();

}  // namespace platform
