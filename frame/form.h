#pragma once
// The main form: start-up, the frame pump and shut-down of the game program.
// The program entry takes the single-instance guard and chooses the backend;
// everything after that lives here so that a test can run it headless.

#include <cstdint>
#include <functional>

struct VornRunOptions {
    // Stop after this many idle passes (frames); 0 runs until QuitFlag is set.
    uint64_t frameLimit = 0;
    // Called after every idle pass, before the pump waits for the next one
    // (which moves a headless virtual clock on by the wait).
    std::function<void()> afterFrame;
};

// Starts the game on the current backend, pumps frames until the player quits
// (or the limit is reached) and shuts down. Between passes the pump waits
// (frame/pass_wait.h). Returns the process exit code.
int RunVorn(const VornRunOptions& options = {});
