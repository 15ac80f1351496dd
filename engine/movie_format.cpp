/*
 * Codes movies as runs of 16-bit words and reads them back. The writer compares each frame with
 * the one before it, starting from black, and stores the runs behind their byte size. The reader
 * walks every run once while loading and keeps the file's bytes with an offset and size per frame,
 * so decoding later works straight from them without checks. Because frames build on each other,
 * writer and decoder must start from the same black picture and go in the same order.
 */
#include "engine/movie_format.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/byte_io.h"

namespace vxfmt {
namespace {

constexpr char kMovieMagic[5] = "VMOV";
constexpr uint16_t kMovieVersion = 1;
constexpr size_t kWavHeaderSize = 12;

// A run code: the top two bits say what the run does, the rest its length - 1.
enum RunOp : uint16_t { kLiteral = 0, kFill = 1, kKeep = 2 };
// Fourteen bits hold length - 1, so a run covers 1 to 16384 pixels. Code 0x4004 has 1 on top and 4
// below: a fill of 5 pixels.
constexpr int kOpShift = 14;
constexpr uint32_t kMaxRun = 1u << kOpShift;

// True when the runs of one frame cover exactly `pixels` pixels and use up
// the payload, so that DecodeFrame needs no checks of its own.
bool RunsFit(const uint8_t* payload, size_t size, size_t pixels) {
    ByteReader runs(payload, size);
    size_t covered = 0;
    while (runs.Left() > 0) {
        uint16_t code = 0;
        if (!runs.U16(code)) {
            return false;
        }
        const uint32_t count = (code & (kMaxRun - 1)) + 1;
        const uint16_t op = code >> kOpShift;
        size_t operand = 0;
        if (op == kLiteral) {
            operand = 2 * static_cast<size_t>(count);
        } else if (op == kFill) {
            operand = 2;
        } else if (op != kKeep) {
            // The fourth op value is refused here because DecodeFrame would treat it as a kept
            // run.
            return false;
        }
        // `covered` never passes `pixels`, so the subtraction cannot wrap. This test keeps
        // DecodeFrame from writing beyond the picture, and the Skip proves that the operand is
        // there.
        if (pixels - covered < count || !runs.Skip(operand)) {
            return false;
        }
        covered += count;
    }
    return covered == pixels;
}

// `count` must be 1 to kMaxRun: 0 would wrap around, and a larger count would spill into the op
// bits.
void PutRun(ByteWriter& out, RunOp op, size_t count) {
    out.U16(static_cast<uint16_t>(op << kOpShift | (count - 1)));
}

// Greedy coding: pixels unchanged since the last frame are kept, three or
// more equal ones are filled, everything else is copied.
void CodeFrame(const std::vector<uint16_t>& frame, const std::vector<uint16_t>& previous, ByteWriter& out) {
    const size_t total = frame.size();
    size_t i = 0;
    size_t literalStart = 0;
    // Writes the pending pixels from literalStart up to `end`, split at the longest run: 20000
    // pixels become runs of 16384 and 3616.
    auto flushLiterals = [&](size_t end) {
        while (literalStart < end) {
            const size_t count = std::min<size_t>(end - literalStart, kMaxRun);
            PutRun(out, kLiteral, count);
            for (size_t k = 0; k < count; ++k) {
                out.U16(frame[literalStart + k]);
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
    // Over a black previous frame, the pixels 5 0 0 7 7 7 become literal 1 (5), keep 2, fill 3
    // (7): five words instead of six.
    while (i < total) {
        const size_t kept = runLength(i, [&](size_t k) { return frame[k] == previous[k]; });
        // A keep code takes one word, as much as one literal pixel, so a single unchanged pixel
        // gains nothing.
        if (kept >= 2) {
            flushLiterals(i);
            PutRun(out, kKeep, kept);
            i += kept;
            literalStart = i;
            continue;
        }
        const size_t filled = runLength(i, [&](size_t k) { return frame[k] == frame[i]; });
        // A fill takes two words, the same as two literal pixels, so it pays from three on.
        if (filled >= 3) {
            flushLiterals(i);
            PutRun(out, kFill, filled);
            out.U16(frame[i]);
            i += filled;
            literalStart = i;
            continue;
        }
        // The pixel stays pending: literalStart does not move until the next flush.
        ++i;
    }
    flushLiterals(total);
}

}  // namespace

// A view into the movie's own bytes, so the movie must outlive its use.
std::span<const uint8_t> Movie::Soundtrack() const {
    return {bytes_.data() + soundtrack_.offset, soundtrack_.size};
}

void Movie::DecodeFrame(uint32_t index, std::vector<uint16_t>& pixels) const {
    // A new, empty vector becomes black here, while one already of this size keeps the previous
    // frame, which kept runs rely on. The caller must not alter it between frames.
    pixels.resize(static_cast<size_t>(header_.width) * header_.height, 0);
    ByteReader runs(bytes_.data() + frames_.at(index).offset, frames_[index].size);
    size_t out = 0;
    uint16_t code = 0;
    // ReadMovie has checked every run, so the reads cannot fail here.
    while (runs.U16(code)) {
        const uint32_t count = (code & (kMaxRun - 1)) + 1;
        uint16_t colour = 0;
        switch (code >> kOpShift) {
            case kLiteral:
                for (uint32_t k = 0; k < count && runs.U16(colour); ++k) {
                    pixels[out + k] = colour;
                }
                break;
            case kFill:
                runs.U16(colour);
                std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(out), count, colour);
                break;
            default:  // kept from the previous frame
                break;
        }
        // Kept runs advance too, which is how their pixels are passed over untouched.
        out += count;
    }
}

bool ReadMovie(std::vector<uint8_t> bytes, Movie& out, std::string* error) {
    ByteReader in(bytes.data(), bytes.size());
    uint16_t version = 0;
    if (!in.Magic(kMovieMagic) || !in.U16(version)) {
        return Fail(error, "not a movie");
    }
    if (version != kMovieVersion) {
        return Fail(error, "unknown movie version");
    }
    MovieHeader header;
    uint32_t soundSize = 0;
    if (!in.U16(header.width) || !in.U16(header.height) || !in.U16(header.frameMs) || !in.U32(header.frameCount) ||
        !in.U32(soundSize)) {
        return Fail(error, "the header is cut short");
    }
    if (header.width == 0 || header.width > kMaxMovieSide || header.height == 0 ||
        header.height > kMaxMovieSide) {
        return Fail(error, "bad movie size");
    }
    if (header.frameMs == 0 || header.frameCount == 0 || header.frameCount > kMaxMovieFrames) {
        return Fail(error, "bad frame count or duration");
    }
    // Spans hold offsets rather than pointers, so they do not depend on where the bytes are
    // stored.
    const Movie::Span soundtrack{static_cast<size_t>(in.Here() - bytes.data()), soundSize};
    const uint8_t* const wav = in.Here();
    if (!in.Skip(soundSize)) {
        return Fail(error, "soundtrack runs past the end");
    }
    // `wav` is first read here, after the Skip has shown that soundSize bytes exist. The length
    // test comes first because the second tag ends at byte 12.
    if (soundSize != 0 && (soundSize < kWavHeaderSize || std::memcmp(wav, "RIFF", 4) != 0 ||
                           std::memcmp(wav + 8, "WAVE", 4) != 0)) {
        return Fail(error, "soundtrack is no WAV file");
    }

    const size_t pixels = static_cast<size_t>(header.width) * header.height;
    std::vector<Movie::Span> frames;
    frames.reserve(header.frameCount);
    for (uint32_t i = 0; i < header.frameCount; ++i) {
        uint32_t payload = 0;
        if (!in.U32(payload)) {
            return Fail(error, "frame " + std::to_string(i) + " is missing");
        }
        const Movie::Span frame{static_cast<size_t>(in.Here() - bytes.data()), payload};
        // The size test must come first, as RunsFit reads `payload` bytes.
        if (payload > in.Left() || !RunsFit(in.Here(), payload, pixels)) {
            return Fail(error, "frame " + std::to_string(i) + " is damaged");
        }
        in.Skip(payload);
        frames.push_back(frame);
    }
    if (in.Left() != 0) {
        return Fail(error, "bytes after the last frame");
    }
    // `in` and `wav` point into `bytes`, so the move waits until all parsing is done.
    out.bytes_ = std::move(bytes);
    out.header_ = header;
    out.soundtrack_ = soundtrack;
    out.frames_ = std::move(frames);
    return true;
}

// Throws std::invalid_argument when the frame count or a frame's size disagrees with the header.
// The limits on size, duration and soundtrack are left to ReadMovie.
std::vector<uint8_t> WriteMovie(const MovieHeader& header, const std::vector<std::vector<uint16_t>>& frames,
                                std::span<const uint8_t> soundtrack) {
    const size_t pixels = static_cast<size_t>(header.width) * header.height;
    if (frames.size() != header.frameCount) {
        throw std::invalid_argument("movie frame count does not match its frames");
    }
    ByteWriter out;
    out.Bytes(kMovieMagic, 4);
    out.U16(kMovieVersion);
    out.U16(header.width);
    out.U16(header.height);
    out.U16(header.frameMs);
    out.U32(header.frameCount);
    out.U32(static_cast<uint32_t>(soundtrack.size()));
    out.Bytes(soundtrack.data(), soundtrack.size());
    // Matches the black picture the decoder starts from, so black areas of the first frame are
    // coded as kept.
    std::vector<uint16_t> previous(pixels, 0);
    for (const std::vector<uint16_t>& frame : frames) {
        if (frame.size() != pixels) {
            throw std::invalid_argument("movie frame of the wrong size");
        }
        // The runs get a buffer of their own because their size is written ahead of them.
        ByteWriter runs;
        CodeFrame(frame, previous, runs);
        out.U32(static_cast<uint32_t>(runs.Out().size()));
        out.Bytes(runs.Out().data(), runs.Out().size());
        previous = frame;
    }
    return std::move(out.Out());
}

}  // namespace vxfmt
