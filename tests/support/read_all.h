#pragma once
// Reading what a child process that a test forked wrote into a pipe.

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace test_support {

// Reads the descriptor until its writers have closed it or <limit> passed.
inline std::string ReadAll(int fd, std::chrono::steady_clock::duration limit) {
    using Clock = std::chrono::steady_clock;
    std::string text;
    const Clock::time_point end = Clock::now() + limit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        pollfd ready{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&ready, 1, static_cast<int>(left)) <= 0) {
            return text;
        }
        char buffer[512];
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count <= 0) {
            return text;
        }
        text.append(buffer, static_cast<size_t>(count));
    }
}

}  // namespace test_support
