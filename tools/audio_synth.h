#pragma once
// A small synthesizer for the game's sound effects, tunes and movie
// soundtracks. Everything is described as tones: one oscillator (or a noise
// source) with a pitch glide, an envelope and a couple of filters. Sources
// write a tone as a line of words such as
//     square at=40 len=120 freq=660>990 vol=0.3 decay=60 lowpass=3000
// (times in milliseconds; docs/formats.md lists every word).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vornbuild::audio {

constexpr int kSampleRate = 22050;

enum class Wave { Sine, Triangle, Square, Pulse, Saw, Noise };

struct Tone {
    Wave wave = Wave::Sine;
    double startSec = 0;
    double gateSec = 0.1;       // how long the tone is held
    double releaseSec = 0.005;  // fade after the hold
    double freqFrom = 440;
    double freqTo = 440;  // glides exponentially over the hold
    double volume = 0.5;
    double attackSec = 0.002;
    double decaySec = 0;  // 0: no decay; else falls towards `sustain` with this time constant
    double sustain = 0;
    double fmRatio = 0;  // sine only: a modulator at freq * ratio
    double fmIndex = 0;
    double vibratoHz = 0;
    double vibratoCents = 0;
    double tremoloHz = 0;
    double tremoloDepth = 0;
    double lowpassHz = 0;  // 0: off
    double highpassHz = 0;
    double detuneCents = 0;  // adds a second oscillator this far above
    int repeat = 1;          // the tone sounds `repeat` times, `everySec` apart
    double everySec = 0;
    uint32_t seed = 1;  // noise
};

// Calls `handle` with the words of every line of a source file that has
// any. Blanks separate words; a word starting with '#' starts a comment that
// runs to the end of the line (so "F#5" stays a pitch). An error thrown by
// `handle` comes back with the file name and line number in front.
void ForEachSourceLine(const std::filesystem::path& path,
                       const std::function<void(const std::vector<std::string>& words)>& handle);

// Reads a wave name; throws std::runtime_error for an unknown one.
Wave ParseWave(const std::string& word);

// Applies one "key=value" word to a tone; throws std::runtime_error naming
// the word when the key is unknown or the value does not read.
void ApplyParam(Tone& tone, const std::string& word);

// A tone from words[first..]: the wave, then key=value words.
Tone ParseTone(const std::vector<std::string>& words, size_t first = 0);

// Adds the tone to `mix`. Without `wrap` the buffer grows to hold it; with
// `wrap` what sounds past the end comes back in at the start, so a tune
// loops without a seam.
void MixTone(const Tone& tone, std::vector<float>& mix, bool wrap = false);

// Scales the mix so its loudest sample is `peak` (silence stays silent).
void Normalise(std::vector<float>& mix, float peak);

// 16-bit samples, clipped.
std::vector<int16_t> ToPcm16(const std::vector<float>& mix);

// A complete mono 16-bit PCM WAV file at kSampleRate.
std::vector<uint8_t> WavFile(const std::vector<float>& mix);

// MIDI note number of a pitch name such as "C4", "F#5", "Bb3"; -1 when the
// word is no pitch.
int PitchNumber(const std::string& word);
double PitchHz(int midiNote);

}  // namespace vornbuild::audio
