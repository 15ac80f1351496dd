/*
 * Holds the single board state that the board code shares, picks frames of looping animations by
 * time, and reads content files. RunLength and FrameAt use the same frame lengths, so a time
 * reduced by the total falls inside the run.
 */
#include "engine/board_state.h"

#include <cstdio>
#include <exception>

#include "platform/files.h"

namespace vx::board {

BoardState& Board() {
    static BoardState board;
    return board;
}

namespace {
uint32_t FrameMs(const vxfmt::Picture& picture) {
    return picture.delayMs > 0 ? picture.delayMs : kDefaultFrameMs;
}
}  // namespace

uint32_t RunLength(const std::vector<vxfmt::Picture>& pictures, size_t first, size_t count) {
    uint32_t total = 0;
    for (size_t i = first; i < first + count && i < pictures.size(); ++i) total += FrameMs(pictures[i]);
    return total;
}

size_t FrameAt(const std::vector<vxfmt::Picture>& pictures, size_t first, size_t count, uint32_t ms) {
    const uint32_t total = RunLength(pictures, first, count);
    // An empty run has no length; returning here avoids a division by zero.
    if (total == 0) return first;
    // With frames of 100, 200 and 100 ms, ms = 650 leaves 250, which falls in the second frame.
    uint32_t into = ms % total;
    for (size_t i = first; i < first + count; ++i) {
        const uint32_t length = FrameMs(pictures[i]);
        if (into < length) return i;
        into -= length;
    }
    return first;
}

void ReportBadFile(const char* path, const std::string& reason) {
    std::fprintf(stderr, "vorn: %s refused: %s\n", path, reason.c_str());
}

bool ReadContentFile(const char* path, std::vector<uint8_t>& out) {
    if (path == nullptr || !platform::FileExists(path)) return false;
    try {
        out = platform::ReadWholeFile(path);
        return true;
    } catch (const std::exception& error) {
        ReportBadFile(path, error.what());
        return false;
    }
}

}  // namespace vx::board
