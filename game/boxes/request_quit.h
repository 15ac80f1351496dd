#pragma once
// Asks the program to close: every per-frame routine returns from now on and
// the frame pump closes the window at the end of the current pass.

void RequestQuit();
