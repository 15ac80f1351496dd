// Pathsweep: deletes the path file the game writes into its config
// directory at every start, and what a write of it left when the game was
// killed half way, and ends. It shows no message and takes no arguments; its
// only trace is a tiny window that closes at its first sight.

#include <string>

#include "platform/brief_window.h"
#include "platform/files.h"

int main() {
    // Not ConfigDirectory(): when the directory does not exist there is
    // nothing to delete and no reason to create it.
    const std::string pathFile = platform::ConfigDirectoryLocation() + "/" + platform::kPathFileName;
    platform::DeleteRegularFile(pathFile);
    platform::RemoveLeftoverTemporaries(pathFile);
    platform::ShowBriefWindow({.title = "Pathsweep", .x = 615, .y = 232, .width = 122, .height = 13});
    return 0;
}
