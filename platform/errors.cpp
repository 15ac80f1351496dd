#include "platform/errors.h"

#include <cstdio>

#include "platform/platform.h"
#include "platform/text_encoding.h"

namespace platform {

void ReportRuntimeError(const std::exception& error) {
    const std::string message = Big5ToUtf8(error.what());
    if (const auto* inOut = dynamic_cast<const InOutError*>(&error); inOut != nullptr && !inOut->path().empty()) {
        // The box keeps the runtime's short text; the path helps whoever reads the log.
        std::fprintf(stderr, "Error in file %s\n", inOut->path().c_str());
    }
    CurrentBackend().ShowMessageBox("Error", message);
}

}  // namespace platform
