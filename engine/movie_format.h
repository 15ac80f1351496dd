#pragma once
// Our movie format (`.mov`, docs/formats.md): RGB565 frames, each coded as
// runs against the frame before it, and an optional WAV soundtrack. Shared by
// the engine (playing) and the content builder (writing).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vxfmt {

constexpr uint16_t kMaxMovieSide = 2048;
constexpr uint32_t kMaxMovieFrames = 100000;

struct MovieHeader {
    uint16_t width = 0;
    uint16_t height = 0;
    uint16_t frameMs = 0;  // how long each frame stays on screen
    uint32_t frameCount = 0;
};

// A checked movie: every frame is known to decode to exactly width x height
// pixels, so playing it cannot fail half way.
class Movie {
public:
    const MovieHeader& Header() const { return header_; }
    // The whole WAV file, empty for a silent movie.
    std::span<const uint8_t> Soundtrack() const;
    // Turns `pixels`, holding frame index - 1 (all black before frame 0),
    // into frame index. Frames must be decoded in order.
    void DecodeFrame(uint32_t index, std::vector<uint16_t>& pixels) const;

private:
    friend bool ReadMovie(std::vector<uint8_t> bytes, Movie& out, std::string* error);
    struct Span {
        size_t offset = 0;
        size_t size = 0;
    };
    std::vector<uint8_t> bytes_;
    MovieHeader header_;
    Span soundtrack_;
    std::vector<Span> frames_;
};

// False (with a reason in *error when given) for anything malformed; `out`
// is left untouched then.
bool ReadMovie(std::vector<uint8_t> bytes, Movie& out, std::string* error = nullptr);

// frames: frameCount pictures of width x height RGB565 pixels, in order.
std::vector<uint8_t> WriteMovie(const MovieHeader& header, const std::vector<std::vector<uint16_t>>& frames,
                                std::span<const uint8_t> soundtrack);

}  // namespace vxfmt
