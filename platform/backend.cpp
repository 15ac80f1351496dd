/*
 * Keeps the process's one backend in a slot. CurrentBackend calls UseHeadlessBackend when the slot
 * is empty, at first use or after SetBackend received null.
 */
#include <utility>

#include "platform/platform.h"

namespace platform {

namespace {
std::unique_ptr<Backend>& BackendSlot() {
    static std::unique_ptr<Backend> backend;
    return backend;
}
}  // namespace

Backend& CurrentBackend() {
    std::unique_ptr<Backend>& backend = BackendSlot();
    if (!backend) {
        UseHeadlessBackend();
    }
    return *backend;
}

void SetBackend(std::unique_ptr<Backend> backend) { BackendSlot() = std::move(backend); }

uint32_t GetTickCount() { return CurrentBackend().TickCount(); }

}  // namespace platform
