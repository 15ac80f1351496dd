#pragma once
// Ending the game from outside. SIGTERM, SIGINT and the loss of the display
// ask the game to close the way its close button does: the frame pump and
// movies give way within a frame, and an open error box is taken down. A game
// that is still running a moment after the request (stuck in a call that
// never returns) is ended there and then.

#include <atomic>
#include <thread>

namespace platform {

// Watches for the termination signals on a thread of its own. Made first in
// main, before any other thread exists: the signals are then blocked in every
// thread the program starts (SDL's included), so only the watcher sees them.
// Destroyed once the game has shut down; a request after that is moot.
class TerminationWatch {
public:
    TerminationWatch();
    ~TerminationWatch();
    TerminationWatch(const TerminationWatch&) = delete;
    TerminationWatch& operator=(const TerminationWatch&) = delete;

private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// True once the game has been asked to end from outside.
bool TerminationRequested();

// The display went away: the game ends as if it had been asked to.
void RequestTermination();

// Marks an error box as open for its lifetime. SDL shows the box from a
// helper process of its own; a termination request ends that helper, so that
// the call showing the box returns and the game can close.
class OpenBoxScope {
public:
    OpenBoxScope();
    ~OpenBoxScope();
    OpenBoxScope(const OpenBoxScope&) = delete;
    OpenBoxScope& operator=(const OpenBoxScope&) = delete;
};

}  // namespace platform
