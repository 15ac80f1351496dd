// Placeholder until the SDL backend lands.
#include "platform/platform.h"

namespace platform {
void UseSdlBackend() { UseHeadlessBackend(); }
}  // namespace platform
