// The engine's hot pixel loops next to pixman and SDL's software blitter on
// an 800x600 RGB565 frame: a translucent fill, a colour-keyed blend blit and
// a tinted picture. After the runs it prints how many times faster (>1) or
// slower (<1) the engine is than each of them.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/formats.h"
#include "engine/vx.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// Row length in bytes, not pixels: 1600.
constexpr int kPitch = kWidth * 2;
constexpr uint8_t kFillAlpha = 125;
constexpr uint8_t kBlitAlpha = 128;
constexpr uint8_t kTintAlpha = 125;

// A busy background and a picture with roughly a quarter of key pixels.
struct Scene {
    std::vector<uint16_t> frame = std::vector<uint16_t>(kWidth * kHeight);
    vxfmt::Picture picture;
    std::vector<uint8_t> keyMask;   // 255 where the picture is not key
    std::vector<uint8_t> tintMask;  // kTintAlpha where the picture is not key

    // The fixed seed gives every process the same frame, picture and masks, so timings can be
    // compared between runs.
    Scene() {
        uint32_t state = 12345;
        for (uint16_t& p : frame) {
            // A linear congruential step; unsigned overflow wraps and is wanted here. Pixels are
            // taken from the higher bits because the lowest bits of such a generator repeat after
            // short cycles.
            state = state * 1103515245u + 12345u;
            p = static_cast<uint16_t>(state >> 16);
        }
        picture.name = "bench";
        picture.width = kWidth;
        picture.height = kHeight;
        picture.kind = vxfmt::PixelKind::ColourKeyed;
        picture.pixels.resize(kWidth * kHeight);
        keyMask.resize(picture.pixels.size());
        tintMask.resize(picture.pixels.size());
        for (size_t i = 0; i < picture.pixels.size(); ++i) {
            state = state * 1103515245u + 12345u;
            // The top four bits run from 0 to 15, and 4 of the 16 values make a key pixel.
            const bool key = (state >> 28) < 4;
            picture.pixels[i] = key ? vxfmt::kColourKey : static_cast<uint16_t>(state >> 8);
            // A random colour can happen to equal the key. It becomes 0 instead, since otherwise
            // the keyed blits would skip a pixel that the masks call opaque, and the libraries
            // would draw different pictures.
            if (picture.pixels[i] == vxfmt::kColourKey) picture.pixels[i] = key ? vxfmt::kColourKey : 0;
            keyMask[i] = key ? 0 : 255;
            tintMask[i] = key ? 0 : kTintAlpha;
        }
    }
};

// Built once, on the first call, and shared by all benchmarks. Each one draws into its own copy of
// the frame, so none starts from another's result.
Scene& TheScene() {
    static Scene scene;
    return scene;
}

// The image borrows the pixels, so the vector must outlive it. pixman takes the stride in bytes
// and needs a multiple of 4, which 1600 is.
pixman_image_t* Wrap565(uint16_t* pixels) {
    return pixman_image_create_bits(PIXMAN_r5g6b5, kWidth, kHeight, reinterpret_cast<uint32_t*>(pixels),
                                    kPitch);
}

// One byte per pixel makes the stride equal to the width. 800 is a multiple of 4, as pixman needs;
// another width might not be.
pixman_image_t* WrapMask(std::vector<uint8_t>& mask) {
    return pixman_image_create_bits(PIXMAN_a8, kWidth, kHeight, reinterpret_cast<uint32_t*>(mask.data()),
                                    kWidth);
}

pixman_image_t* Solid(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
    // pixman wants premultiplied 16-bit channels.
    const auto premultiply = [a](uint8_t c) { return static_cast<uint16_t>(c * a / 255 * 257); };
    const pixman_color_t colour{premultiply(r), premultiply(g), premultiply(b), static_cast<uint16_t>(a * 257)};
    return pixman_image_create_solid_fill(&colour);
}

// SDL does not take ownership of the pixels: freeing the surface leaves them to the vector, which
// has to live at least as long.
SDL_Surface* Surface565(uint16_t* pixels) {
    return SDL_CreateRGBSurfaceWithFormatFrom(pixels, kWidth, kHeight, 16, kPitch, SDL_PIXELFORMAT_RGB565);
}

// --- translucent fill

void Fill_Engine(benchmark::State& state) {
    // Copied before the timed loop and not reset inside it, so each pass blends over the result of
    // the last one and no copying is measured.
    std::vector<uint16_t> frame = TheScene().frame;
    zo_CheckMMX_Bit16(1);
    for (auto _ : state) {
        zo_Clipper_Alpha_Fill(kWidth, kHeight, frame.data(), kPitch, 0, 0, kWidth, kHeight,
                              zo_ARGB(kFillAlpha, 255, 0, 0), 0);
        benchmark::DoNotOptimize(frame.data());
    }
}

void Fill_Pixman(benchmark::State& state) {
    std::vector<uint16_t> frame = TheScene().frame;
    pixman_image_t* dst = Wrap565(frame.data());
    pixman_image_t* colour = Solid(kFillAlpha, 255, 0, 0);
    for (auto _ : state) {
        // OVER with a solid source and no mask; the six zeros are the source, mask and destination
        // offsets.
        pixman_image_composite32(PIXMAN_OP_OVER, colour, nullptr, dst, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
        benchmark::DoNotOptimize(frame.data());
    }
    pixman_image_unref(colour);
    pixman_image_unref(dst);
}

void Fill_Sdl(benchmark::State& state) {
    std::vector<uint16_t> frame = TheScene().frame;
    SDL_Surface* dst = Surface565(frame.data());
    SDL_Surface* veil = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    // FillRect stores the alpha value in the veil without blending. The blending happens in the
    // timed blit, through the veil's blend mode.
    SDL_FillRect(veil, nullptr, SDL_MapRGBA(veil->format, 255, 0, 0, kFillAlpha));
    SDL_SetSurfaceBlendMode(veil, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_BlitSurface(veil, nullptr, dst, nullptr);
        benchmark::DoNotOptimize(frame.data());
    }
    SDL_FreeSurface(veil);
    SDL_FreeSurface(dst);
}

// --- colour-keyed blit at half opacity (the cross-dissolve)

void KeyBlit_Engine(benchmark::State& state) {
    std::vector<uint16_t> frame = TheScene().frame;
    const std::vector<uint16_t>& source = TheScene().picture.pixels;
    const int32_t rect[4] = {0, 0, kWidth, kHeight};
    zo_CheckMMX_Bit16(1);
    for (auto _ : state) {
        zo_Clipper_Alpha_ColorKey_Blt(kWidth, kHeight, frame.data(), source.data(), kPitch, kPitch, 0, 0, rect,
                                      kBlitAlpha);
        benchmark::DoNotOptimize(frame.data());
    }
}

void KeyBlit_Pixman(benchmark::State& state) {
    Scene& scene = TheScene();
    std::vector<uint16_t> frame = scene.frame;
    std::vector<uint16_t> source = scene.picture.pixels;
    std::vector<uint8_t> mask = scene.keyMask;
    // Turns 255 into 128 and leaves 0 alone. This works on a copy because Tint_Pixman needs the
    // shared mask at full strength.
    for (uint8_t& m : mask) m = m ? kBlitAlpha : 0;
    pixman_image_t* dst = Wrap565(frame.data());
    pixman_image_t* src = Wrap565(source.data());
    pixman_image_t* msk = WrapMask(mask);
    for (auto _ : state) {
        // r5g6b5 has no alpha, so the source counts as opaque and the mask alone sets its
        // strength: 128/255 on picture pixels, and 0 on key pixels, which leaves the destination
        // as it was.
        pixman_image_composite32(PIXMAN_OP_OVER, src, msk, dst, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
        benchmark::DoNotOptimize(frame.data());
    }
    pixman_image_unref(msk);
    pixman_image_unref(src);
    pixman_image_unref(dst);
}

void KeyBlit_Sdl(benchmark::State& state) {
    std::vector<uint16_t> frame = TheScene().frame;
    std::vector<uint16_t> source = TheScene().picture.pixels;
    SDL_Surface* dst = Surface565(frame.data());
    SDL_Surface* src = Surface565(source.data());
    // The key is a raw pixel value in the surface's own format, so it fits only while the surface
    // is RGB565.
    SDL_SetColorKey(src, SDL_TRUE, vxfmt::kColourKey);
    // The surface-wide alpha takes effect through the blend mode set on the next line.
    SDL_SetSurfaceAlphaMod(src, kBlitAlpha);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_BlitSurface(src, nullptr, dst, nullptr);
        benchmark::DoNotOptimize(frame.data());
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

// --- tinted keyed picture (mode 7, the button highlight)

void Tint_Engine(benchmark::State& state) {
    std::vector<uint16_t> frame = TheScene().frame;
    const vx::BufferView view{frame.data(), kWidth, kHeight, kPitch};
    zo_CheckMMX_Bit16(1);
    for (auto _ : state) {
        vx::DrawPicture(view, TheScene().picture, 0, 0, zo_ARGB(kTintAlpha, 255, 255, 0), 7, 0);
        benchmark::DoNotOptimize(frame.data());
    }
}

// pixman has no tint: the keyed copy, then the colour over it through a mask.
void Tint_Pixman(benchmark::State& state) {
    Scene& scene = TheScene();
    std::vector<uint16_t> frame = scene.frame;
    std::vector<uint16_t> source = scene.picture.pixels;
    pixman_image_t* dst = Wrap565(frame.data());
    pixman_image_t* src = Wrap565(source.data());
    // The shared masks are wrapped without a copy, since compositing only reads them.
    pixman_image_t* keyMask = WrapMask(scene.keyMask);
    pixman_image_t* tintMask = WrapMask(scene.tintMask);
    // The colour is fully opaque because tintMask already carries the 125; a translucent colour
    // here would weaken the tint twice.
    pixman_image_t* colour = Solid(255, 255, 255, 0);
    for (auto _ : state) {
        // The picture has to go first, so that the tint lands on it and not on the background. A
        // picture pixel ends as 130/255 of itself plus 125/255 yellow; a key pixel is 0 in both
        // masks and stays untouched.
        pixman_image_composite32(PIXMAN_OP_OVER, src, keyMask, dst, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
        pixman_image_composite32(PIXMAN_OP_OVER, colour, tintMask, dst, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
        benchmark::DoNotOptimize(frame.data());
    }
    for (pixman_image_t* image : {colour, tintMask, keyMask, src, dst}) pixman_image_unref(image);
}

// SDL's nearest facility: a colour modulation on a keyed blit.
void Tint_Sdl(benchmark::State& state) {
    std::vector<uint16_t> frame = TheScene().frame;
    std::vector<uint16_t> source = TheScene().picture.pixels;
    SDL_Surface* dst = Surface565(frame.data());
    SDL_Surface* src = Surface565(source.data());
    SDL_SetColorKey(src, SDL_TRUE, vxfmt::kColourKey);
    // Modulation multiplies each channel by value/255, so red and green are kept and blue falls to
    // 0. That is a different result from blending towards yellow.
    SDL_SetSurfaceColorMod(src, 255, 255, 0);
    for (auto _ : state) {
        SDL_BlitSurface(src, nullptr, dst, nullptr);
        benchmark::DoNotOptimize(frame.data());
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

// The function names are also keys: PrintRatios joins Fill, KeyBlit or Tint with _Engine, _Pixman
// or _Sdl, and a renamed benchmark drops out of the summary without a message.
BENCHMARK(Fill_Engine);
BENCHMARK(Fill_Pixman);
BENCHMARK(Fill_Sdl);
BENCHMARK(KeyBlit_Engine);
BENCHMARK(KeyBlit_Pixman);
BENCHMARK(KeyBlit_Sdl);
BENCHMARK(Tint_Engine);
BENCHMARK(Tint_Pixman);
BENCHMARK(Tint_Sdl);

// Keeps the time per run of every benchmark for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // The base class still prints the usual table; this override only listens in.
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Leaves out failed runs and aggregates such as the mean. With repetitions, the last
            // one of a name replaces the earlier ones.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                // The time is per iteration and in the benchmark's own unit. The ratios hold
                // because all nine use the default unit; changing it for one would skew them.
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
    }

    void PrintRatios() const {
        std::printf("\nengine speed-up (other time / engine time; >= 1 means the engine is as fast or faster)\n");
        for (const char* op : {"Fill", "KeyBlit", "Tint"}) {
            const auto engine = times_.find(std::string(op) + "_Engine");
            // A filter on the command line can leave benchmarks out; a ratio is printed only when
            // both its times exist.
            if (engine == times_.end()) continue;
            for (const char* other : {"Pixman", "Sdl"}) {
                const auto it = times_.find(std::string(op) + "_" + other);
                if (it == times_.end()) continue;
                // An engine time of 200 against 500 prints 2.50x.
                std::printf("  %-8s vs %-7s %.2fx\n", op, other, it->second / engine->second);
            }
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows from argv, so whatever is left is a mistake and
    // ends the program before any run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
