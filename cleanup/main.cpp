// Pathsweep: deletes the path file the game writes into its config
// directory at every start, and ends. It shows no message and takes no
// arguments; its only trace is a tiny window that closes at its first sight.

#include "platform/brief_window.h"
#include "platform/files.h"

int main() {
    // Not ConfigDirectory(): when the directory does not exist there is
    // nothing to delete and no reason to create it.
    platform::DeleteRegularFile(platform::ConfigDirectoryLocation() + "/" + platform::kPathFileName);
    platform::ShowBriefWindow({.title = "Pathsweep", .x = 615, .y = 232, .width = 122, .height = 13});
    return 0;
}
