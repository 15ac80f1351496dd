/*
 * Compares the driver SDL settled on, ignoring letter case, with a short list of drivers that show
 * nothing, and on a match looks for the same name in the comma-separated request.
 */
#include "platform/no_display.h"

#include <strings.h>

#include <string_view>

namespace platform {

namespace {

// SDL's drivers that draw nowhere a person can see.
constexpr std::string_view kUnseenDrivers[] = {"offscreen", "dummy", "evdev"};

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool Names(const char* list, std::string_view driver) {
    if (list == nullptr) {
        return false;
    }
    // For "x11,dummy" the first pass compares "x11" and keeps "dummy"; the second finds no comma,
    // so it compares all that is left and empties the rest, which ends the loop.
    std::string_view rest(list);
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        if (SameName(rest.substr(0, comma), driver)) {
            return true;
        }
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return false;
}

}  // namespace

bool NoDisplayFound(const char* chosenDriver, const char* requestedDrivers) {
    if (chosenDriver == nullptr) {
        return false;
    }
    for (const std::string_view unseen : kUnseenDrivers) {
        if (SameName(chosenDriver, unseen)) {
            return !Names(requestedDrivers, chosenDriver);
        }
    }
    return false;
}

}  // namespace platform
