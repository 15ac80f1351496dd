#include "engine/movie_format.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace vxfmt {
namespace {

constexpr char kMovieMagic[4] = {'V', 'M', 'O', 'V'};
constexpr uint16_t kMovieVersion = 1;
constexpr size_t kHeaderSize = 20;
constexpr size_t kWavHeaderSize = 12;

// A run code: the top two bits say what the run does, the rest its length - 1.
enum RunOp : uint16_t { kLiteral = 0, kFill = 1, kKeep = 2 };
constexpr int kOpShift = 14;
constexpr uint32_t kMaxRun = 1u << kOpShift;

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

bool Fail(std::string* error, const std::string& reason) {
    if (error != nullptr) {
        *error = reason;
    }
    return false;
}

// True when the runs of one frame cover exactly `pixels` pixels and use up
// the payload, so that DecodeFrame needs no checks of its own.
bool RunsFit(const uint8_t* payload, size_t size, size_t pixels) {
    size_t at = 0;
    size_t covered = 0;
    while (at < size) {
        if (size - at < 2) {
            return false;
        }
        const uint16_t code = Le16(payload + at);
        at += 2;
        const uint32_t count = (code & (kMaxRun - 1)) + 1;
        const uint16_t op = code >> kOpShift;
        size_t operand = 0;
        if (op == kLiteral) {
            operand = 2 * static_cast<size_t>(count);
        } else if (op == kFill) {
            operand = 2;
        } else if (op != kKeep) {
            return false;
        }
        if (size - at < operand || pixels - covered < count) {
            return false;
        }
        at += operand;
        covered += count;
    }
    return covered == pixels;
}

void PutLe16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
    PutLe16(out, static_cast<uint16_t>(v));
    PutLe16(out, static_cast<uint16_t>(v >> 16));
}
void PutRun(std::vector<uint8_t>& out, RunOp op, size_t count) {
    PutLe16(out, static_cast<uint16_t>(op << kOpShift | (count - 1)));
}

// Greedy coding: pixels unchanged since the last frame are kept, three or
// more equal ones are filled, everything else is copied.
std::vector<uint8_t> CodeFrame(const std::vector<uint16_t>& frame, const std::vector<uint16_t>& previous) {
    std::vector<uint8_t> out;
    const size_t total = frame.size();
    size_t i = 0;
    size_t literalStart = 0;
    auto flushLiterals = [&](size_t end) {
        while (literalStart < end) {
            const size_t count = std::min<size_t>(end - literalStart, kMaxRun);
            PutRun(out, kLiteral, count);
            for (size_t k = 0; k < count; ++k) {
                PutLe16(out, frame[literalStart + k]);
            }
            literalStart += count;
        }
    };
    auto runLength = [&](size_t from, auto same) {
        size_t end = from;
        while (end < total && end - from < kMaxRun && same(end)) {
            ++end;
        }
        return end - from;
    };
    while (i < total) {
        const size_t kept = runLength(i, [&](size_t k) { return frame[k] == previous[k]; });
        if (kept >= 2) {
            flushLiterals(i);
            PutRun(out, kKeep, kept);
            i += kept;
            literalStart = i;
            continue;
        }
        const size_t filled = runLength(i, [&](size_t k) { return frame[k] == frame[i]; });
        if (filled >= 3) {
            flushLiterals(i);
            PutRun(out, kFill, filled);
            PutLe16(out, frame[i]);
            i += filled;
            literalStart = i;
            continue;
        }
        ++i;
    }
    flushLiterals(total);
    return out;
}

}  // namespace

std::span<const uint8_t> Movie::Soundtrack() const {
    return {bytes_.data() + soundtrack_.offset, soundtrack_.size};
}

void Movie::DecodeFrame(uint32_t index, std::vector<uint16_t>& pixels) const {
    const size_t total = static_cast<size_t>(header_.width) * header_.height;
    pixels.resize(total, 0);
    const uint8_t* at = bytes_.data() + frames_.at(index).offset;
    const uint8_t* const end = at + frames_[index].size;
    size_t out = 0;
    while (at < end) {
        const uint16_t code = Le16(at);
        at += 2;
        const uint32_t count = (code & (kMaxRun - 1)) + 1;
        switch (code >> kOpShift) {
            case kLiteral:
                for (uint32_t k = 0; k < count; ++k, at += 2) {
                    pixels[out + k] = Le16(at);
                }
                break;
            case kFill: {
                const uint16_t colour = Le16(at);
                at += 2;
                std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(out), count, colour);
                break;
            }
            default:  // kept from the previous frame
                break;
        }
        out += count;
    }
}

bool ReadMovie(std::vector<uint8_t> bytes, Movie& out, std::string* error) {
    const uint8_t* const data = bytes.data();
    const size_t size = bytes.size();
    if (size < kHeaderSize || std::memcmp(data, kMovieMagic, 4) != 0) {
        return Fail(error, "not a movie");
    }
    if (Le16(data + 4) != kMovieVersion) {
        return Fail(error, "unknown movie version");
    }
    MovieHeader header;
    header.width = Le16(data + 6);
    header.height = Le16(data + 8);
    header.frameMs = Le16(data + 10);
    header.frameCount = Le32(data + 12);
    const uint32_t soundSize = Le32(data + 16);
    if (header.width == 0 || header.width > kMaxMovieSide || header.height == 0 ||
        header.height > kMaxMovieSide) {
        return Fail(error, "bad movie size");
    }
    if (header.frameMs == 0 || header.frameCount == 0 || header.frameCount > kMaxMovieFrames) {
        return Fail(error, "bad frame count or duration");
    }
    size_t at = kHeaderSize;
    if (soundSize > size - at) {
        return Fail(error, "soundtrack runs past the end");
    }
    if (soundSize != 0 && (soundSize < kWavHeaderSize || std::memcmp(data + at, "RIFF", 4) != 0 ||
                           std::memcmp(data + at + 8, "WAVE", 4) != 0)) {
        return Fail(error, "soundtrack is no WAV file");
    }
    const Movie::Span soundtrack{at, soundSize};
    at += soundSize;

    const size_t pixels = static_cast<size_t>(header.width) * header.height;
    std::vector<Movie::Span> frames;
    frames.reserve(header.frameCount);
    for (uint32_t i = 0; i < header.frameCount; ++i) {
        if (size - at < 4) {
            return Fail(error, "frame " + std::to_string(i) + " is missing");
        }
        const uint32_t payload = Le32(data + at);
        at += 4;
        if (payload > size - at || !RunsFit(data + at, payload, pixels)) {
            return Fail(error, "frame " + std::to_string(i) + " is damaged");
        }
        frames.push_back({at, payload});
        at += payload;
    }
    if (at != size) {
        return Fail(error, "bytes after the last frame");
    }
    out.bytes_ = std::move(bytes);
    out.header_ = header;
    out.soundtrack_ = soundtrack;
    out.frames_ = std::move(frames);
    return true;
}

std::vector<uint8_t> WriteMovie(const MovieHeader& header, const std::vector<std::vector<uint16_t>>& frames,
                                std::span<const uint8_t> soundtrack) {
    const size_t pixels = static_cast<size_t>(header.width) * header.height;
    if (frames.size() != header.frameCount) {
        throw std::invalid_argument("movie frame count does not match its frames");
    }
    std::vector<uint8_t> out(kMovieMagic, kMovieMagic + 4);
    PutLe16(out, kMovieVersion);
    PutLe16(out, header.width);
    PutLe16(out, header.height);
    PutLe16(out, header.frameMs);
    PutLe32(out, header.frameCount);
    PutLe32(out, static_cast<uint32_t>(soundtrack.size()));
    out.insert(out.end(), soundtrack.begin(), soundtrack.end());
    std::vector<uint16_t> previous(pixels, 0);
    for (const std::vector<uint16_t>& frame : frames) {
        if (frame.size() != pixels) {
            throw std::invalid_argument("movie frame of the wrong size");
        }
        const std::vector<uint8_t> runs = CodeFrame(frame, previous);
        PutLe32(out, static_cast<uint32_t>(runs.size()));
        out.insert(out.end(), runs.begin(), runs.end());
        previous = frame;
    }
    return out;
}

}  // namespace vxfmt
