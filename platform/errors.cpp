#include "platform/errors.h"

#include "platform/platform.h"
#include "platform/text_encoding.h"

namespace platform {

void ReportRuntimeError(const std::exception& error) {
    std::string message = Big5ToUtf8(error.what());
    if (const auto* inOut = dynamic_cast<const InOutError*>(&error); inOut != nullptr && !inOut->path().empty()) {
        // The few words alone ("File not found") leave the player guessing
        // which file. The game's own file names are plain ASCII.
        message += "\n" + inOut->path();
    }
    CurrentBackend().ShowMessageBox("Error", message);
}

}  // namespace platform
