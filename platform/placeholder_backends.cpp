// Placeholder until the real backends land: both choose nothing.
#include "platform/platform.h"

namespace platform {
void UseSdlBackend() {}
void UseHeadlessBackend() {}
}  // namespace platform
