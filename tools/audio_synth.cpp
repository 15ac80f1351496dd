/*
 * Turns lines of words into tones, tones into samples, and samples into the bytes of a WAV file.
 * ForEachSourceLine hands over the words of a line, ParseTone builds a Tone from them through
 * ApplyParam, and MixTone adds its sound to a float buffer. Each sounding keeps its own phases,
 * filter states and noise source, so that buffer is all that tones share. Normalise scales what is
 * already in it, so it belongs after the last tone and before WavFile, which clips to the range -1
 * to 1.
 */
#include "tools/audio_synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace vornbuild::audio {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// std::stod stops at the first character it can't read, so the count it gives back is compared
// with the whole text: "12ms" reads 2 of 4 characters and is refused. It also accepts "inf" and
// "nan", which isfinite turns away.
double ReadNumber(const std::string& text, const std::string& word) {
    size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size() || !std::isfinite(value)) {
        throw std::runtime_error("bad number in '" + word + "'");
    }
    return value;
}

// "a<sep>b" as two numbers; a single number gives (a, fallback).
std::pair<double, double> ReadPair(const std::string& text, char separator, double fallback,
                                   const std::string& word) {
    const size_t at = text.find(separator);
    if (at == std::string::npos) {
        return {ReadNumber(text, word), fallback};
    }
    return {ReadNumber(text.substr(0, at), word), ReadNumber(text.substr(at + 1), word)};
}

// Corrects the steps of naive square and saw waves, which otherwise fold
// their upper harmonics back down into a harsh buzz at this sample rate.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

class NoiseSource {
public:
    // The shifts and xors in Next can't leave a state of zero, so a zero seed is swapped for
    // another start.
    explicit NoiseSource(uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    uint32_t state_;
};

double WaveValue(Wave wave, double phase, double dt, NoiseSource& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 4 * std::abs(phase - 0.5) - 1;
        case Wave::Square:
            // The wave jumps up at phase 0 and down at 0.5. The second correction is shifted by
            // half a cycle and subtracted for the downward jump: at phase 0.5 the sum is -1 - (-1)
            // = 0, midway between the two levels.
            return (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, dt) - PolyBlep(std::fmod(phase + 0.5, 1.0), dt);
        case Wave::Pulse:
            // A quarter-duty pulse averages -0.5; lifting it keeps the mix centred.
            return (phase < 0.25 ? 1.0 : -1.0) + PolyBlep(phase, dt) - PolyBlep(std::fmod(phase + 0.75, 1.0), dt) + 0.5;
        case Wave::Saw:
            return 2 * phase - 1 - PolyBlep(phase, dt);
        case Wave::Noise:
            return noise.Next();
    }
    return 0;
}

// Attack is a straight rise and decay an exponential fall towards `sustain`; without decay the
// level stays at 1 and `sustain` plays no part. The release multiplies that level instead of
// replacing it, so the fade starts from wherever the tone has got to. With attack 2 ms, decay 60
// ms and sustain 0, the level at 62 ms is exp(-1), about 0.37.
double Envelope(const Tone& tone, double t) {
    double level = tone.attackSec > 0 && t < tone.attackSec ? t / tone.attackSec : 1.0;
    if (tone.decaySec > 0 && t > tone.attackSec) {
        level = tone.sustain + (1 - tone.sustain) * std::exp(-(t - tone.attackSec) / tone.decaySec);
    }
    if (t > tone.gateSec) {
        level *= tone.releaseSec > 0 ? std::max(0.0, 1 - (t - tone.gateSec) / tone.releaseSec) : 0.0;
    }
    return level;
}

// One-pole filter coefficient for a corner frequency.
double PoleCoefficient(double hz) { return 1 - std::exp(-kTwoPi * hz / kSampleRate); }

void MixOnce(const Tone& tone, double startSec, uint32_t seed, std::vector<float>& mix, bool wrap) {
    const auto first = static_cast<int64_t>(std::llround(startSec * kSampleRate));
    // Hold and release together, rounded up: the default 0.105 s is 2315.25 samples, so 2316.
    const auto count = static_cast<int64_t>(std::ceil((tone.gateSec + tone.releaseSec) * kSampleRate));
    // An empty buffer has no length to wrap round, and the modulo below would divide by zero.
    if (count <= 0 || (wrap && mix.empty())) {
        return;
    }
    if (!wrap && static_cast<int64_t>(mix.size()) < first + count) {
        mix.resize(static_cast<size_t>(first + count), 0.0f);
    }
    NoiseSource noise(seed);
    const double lowpass = tone.lowpassHz > 0 ? PoleCoefficient(tone.lowpassHz) : 0;
    const double highpass = tone.highpassHz > 0 ? PoleCoefficient(tone.highpassHz) : 0;
    const double detune = std::exp2(tone.detuneCents / 1200);
    const double glide = tone.freqFrom > 0 ? tone.freqTo / tone.freqFrom : 1;
    double phase = 0, phase2 = 0.25, modPhase = 0;
    double low = 0, highLow = 0;
    for (int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Equal times give equal pitch ratios: 660>990 passes 808 Hz halfway through the hold. The
        // min keeps the pitch at freqTo during the release.
        double freq = tone.freqFrom * std::pow(glide, std::min(t, tone.gateSec) / tone.gateSec);
        if (tone.vibratoHz > 0) {
            freq *= std::exp2(tone.vibratoCents / 1200 * std::sin(kTwoPi * tone.vibratoHz * t));
        }
        const double dt = std::min(freq / kSampleRate, 0.5);
        double value = 0;
        if (tone.wave == Wave::Sine && tone.fmRatio > 0) {
            // The envelope also scales the modulation, so the timbre softens as the tone fades.
            value = std::sin(kTwoPi * phase + tone.fmIndex * Envelope(tone, t) * std::sin(kTwoPi * modPhase));
            modPhase = std::fmod(modPhase + dt * tone.fmRatio, 1.0);
        } else {
            value = WaveValue(tone.wave, phase, dt, noise);
        }
        if (tone.detuneCents != 0) {
            // Averaging keeps the two oscillators at the level of one. The second comes from
            // WaveValue, so it stays a plain sine even when the first is modulated.
            value = 0.5 * (value + WaveValue(tone.wave, phase2, dt * detune, noise));
            phase2 = std::fmod(phase2 + dt * detune, 1.0);
        }
        phase = std::fmod(phase + dt, 1.0);
        if (lowpass > 0) {
            low += lowpass * (value - low);
            value = low;
        }
        // `highLow` follows the slow part of the signal, and subtracting it leaves the fast part.
        // It works on the lowpass result, so both filters together pass a band.
        if (highpass > 0) {
            highLow += highpass * (value - highLow);
            value -= highLow;
        }
        double amp = tone.volume * Envelope(tone, t);
        if (tone.tremoloHz > 0) {
            amp *= 1 - tone.tremoloDepth * (0.5 + 0.5 * std::sin(kTwoPi * tone.tremoloHz * t));
        }
        int64_t at = first + i;
        if (wrap) {
            // The modulo also takes a tone longer than the whole buffer, which then goes round
            // more than once.
            at %= static_cast<int64_t>(mix.size());
        }
        mix[static_cast<size_t>(at)] += static_cast<float>(value * amp);
    }
}

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

void ForEachSourceLine(const std::filesystem::path& path,
                       const std::function<void(const std::vector<std::string>& words)>& handle) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        std::istringstream words(line);
        std::vector<std::string> kept;
        for (std::string word; words >> word && word[0] != '#';) {
            kept.push_back(word);
        }
        if (kept.empty()) {
            continue;
        }
        try {
            handle(kept);
        } catch (const std::exception& error) {
            throw std::runtime_error(path.string() + ":" + std::to_string(lineNo) + ": " + error.what());
        }
    }
}

Wave ParseWave(const std::string& word) {
    static const std::pair<const char*, Wave> kWaves[] = {
        {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square},
        {"pulse", Wave::Pulse}, {"saw", Wave::Saw},           {"noise", Wave::Noise},
    };
    for (const auto& [name, wave] : kWaves) {
        if (word == name) {
            return wave;
        }
    }
    throw std::runtime_error("unknown wave '" + word + "'");
}

void ApplyParam(Tone& tone, const std::string& word) {
    const size_t equals = word.find('=');
    if (equals == std::string::npos) {
        throw std::runtime_error("expected key=value, got '" + word + "'");
    }
    const std::string key = word.substr(0, equals);
    const std::string value = word.substr(equals + 1);
    const auto ms = [&] { return ReadNumber(value, word) / 1000; };
    if (key == "at") {
        tone.startSec = ms();
    } else if (key == "len") {
        tone.gateSec = ms();
    } else if (key == "release") {
        tone.releaseSec = ms();
    } else if (key == "attack") {
        tone.attackSec = ms();
    } else if (key == "decay") {
        tone.decaySec = ms();
    } else if (key == "sustain") {
        tone.sustain = ReadNumber(value, word);
    } else if (key == "freq") {
        // -1 marks a missing target, so a plain freq=660 ends where it starts.
        const auto [from, to] = ReadPair(value, '>', -1, word);
        tone.freqFrom = from;
        tone.freqTo = to < 0 ? from : to;
    } else if (key == "vol") {
        tone.volume = ReadNumber(value, word);
    } else if (key == "fm") {
        std::tie(tone.fmRatio, tone.fmIndex) = ReadPair(value, ':', 1, word);
    } else if (key == "vibrato") {
        std::tie(tone.vibratoHz, tone.vibratoCents) = ReadPair(value, ':', 10, word);
    } else if (key == "tremolo") {
        std::tie(tone.tremoloHz, tone.tremoloDepth) = ReadPair(value, ':', 0.5, word);
    } else if (key == "lowpass") {
        tone.lowpassHz = ReadNumber(value, word);
    } else if (key == "highpass") {
        tone.highpassHz = ReadNumber(value, word);
    } else if (key == "detune") {
        tone.detuneCents = ReadNumber(value, word);
    } else if (key == "repeat") {
        const auto [count, every] = ReadPair(value, ':', 0, word);
        tone.repeat = static_cast<int>(count);
        tone.everySec = every / 1000;
    } else if (key == "seed") {
        tone.seed = static_cast<uint32_t>(ReadNumber(value, word));
    } else {
        throw std::runtime_error("unknown key in '" + word + "'");
    }
    // Checks the whole tone after every word; the defaults pass, so for a tone begun from them a
    // failure comes from the word in the message. MixOnce divides by gateSec and freqFrom, hence
    // both above zero, and the 60 second limits hold one sounding to 120 * 22050 = 2646000
    // samples.
    if (tone.gateSec <= 0 || tone.gateSec > 60 || tone.freqFrom <= 0 || tone.freqTo <= 0 || tone.repeat < 1 ||
        tone.repeat > 1000 || tone.releaseSec < 0 || tone.releaseSec > 60) {
        throw std::runtime_error("value out of range in '" + word + "'");
    }
}

Tone ParseTone(const std::vector<std::string>& words, size_t first) {
    if (first >= words.size()) {
        throw std::runtime_error("a tone needs a wave");
    }
    Tone tone;
    tone.wave = ParseWave(words[first]);
    for (size_t i = first + 1; i < words.size(); ++i) {
        ApplyParam(tone, words[i]);
    }
    return tone;
}

void MixTone(const Tone& tone, std::vector<float>& mix, bool wrap) {
    for (int r = 0; r < tone.repeat; ++r) {
        // Each repeat gets another noise seed, so repeated bursts differ: with seed 1 the third
        // one uses 15839.
        MixOnce(tone, tone.startSec + r * tone.everySec, tone.seed + 7919u * static_cast<uint32_t>(r), mix, wrap);
    }
}

void Normalise(std::vector<float>& mix, float peak) {
    float loudest = 0;
    for (const float sample : mix) {
        loudest = std::max(loudest, std::abs(sample));
    }
    if (loudest > 0) {
        for (float& sample : mix) {
            sample *= peak / loudest;
        }
    }
}

std::vector<int16_t> ToPcm16(const std::vector<float>& mix) {
    std::vector<int16_t> pcm(mix.size());
    std::transform(mix.begin(), mix.end(), pcm.begin(), [](float sample) {
        return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
    });
    return pcm;
}

std::vector<uint8_t> WavFile(const std::vector<float>& mix) {
    const std::vector<int16_t> pcm = ToPcm16(mix);
    const auto dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    const auto tag = [&](const char* text) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<uint8_t>(text[i]));
        }
    };
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes, so it is the 44-byte header less 8 plus the
    // samples: one second has 44100 data bytes and gives 44136 here.
    PutLe(out, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, 1, 2);  // mono
    PutLe(out, kSampleRate, 4);
    PutLe(out, kSampleRate * 2, 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    tag("data");
    PutLe(out, dataBytes, 4);
    for (const int16_t sample : pcm) {
        PutLe(out, static_cast<uint16_t>(sample), 2);
    }
    return out;
}

int PitchNumber(const std::string& word) {
    // Semitones above C, since octave numbers change at C and not at A.
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (word.size() < 2 || word[0] < 'A' || word[0] > 'G') {
        return -1;
    }
    int pitch = kSteps[word[0] - 'A'];
    size_t at = 1;
    if (word[at] == '#') {
        ++pitch;
        ++at;
    } else if (word[at] == 'b') {
        --pitch;
        ++at;
    }
    // Exactly one digit must remain, and the length test comes first, so "F#" is refused before
    // its octave is looked at.
    if (at + 1 != word.size() || word[at] < '0' || word[at] > '8') {
        return -1;
    }
    // F#5 gives (5 + 1) * 12 + 6 = 78. Flats can cross the octave: Cb4 gives 59, the same as B3.
    return (word[at] - '0' + 1) * 12 + pitch;
}

// Note 69 is the A at 440 Hz, and 12 notes double the frequency: 81 gives 880.
double PitchHz(int midiNote) { return 440.0 * std::exp2((midiNote - 69) / 12.0); }

}  // namespace vornbuild::audio
