// Sound effects: content/audio/sounds.txt describes each of the game's
// numbered sounds as a few tones; every one becomes data/sound/NNNN.wav.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/audio_synth.h"
#include "tools/generators.h"

namespace vornbuild {
namespace {

constexpr int kSoundCount = 55;
constexpr float kLoudest = 0.9f;

// Sound number -> its tones, in the order written.
using SoundTable = std::map<int, std::vector<audio::Tone>>;

SoundTable ReadSoundTable(const std::filesystem::path& path) {
    SoundTable table;
    std::vector<audio::Tone>* current = nullptr;
    int toneNo = 0;
    audio::ForEachSourceLine(path, [&](const std::vector<std::string>& words) {
        if (words[0] == "sound") {
            const int number = words.size() >= 2 ? std::atoi(words[1].c_str()) : 0;
            if (number < 1 || number > kSoundCount || table.count(number) != 0) {
                throw std::runtime_error("bad or repeated sound number");
            }
            current = &table[number];
        } else if (current == nullptr) {
            throw std::runtime_error("a tone before the first 'sound' line");
        } else {
            audio::Tone tone = audio::ParseTone(words);
            tone.seed += static_cast<uint32_t>(++toneNo);  // no two noises alike
            current->push_back(tone);
        }
    });
    for (int n = 1; n <= kSoundCount; ++n) {
        if (table.count(n) == 0 || table.at(n).empty()) {
            throw std::runtime_error(path.string() + ": sound " + std::to_string(n) + " is not described");
        }
    }
    return table;
}

}  // namespace

void BuildSounds(const BuildContext& context) {
    const SoundTable table = ReadSoundTable(context.contentDir / "audio" / "sounds.txt");
    for (const auto& [number, tones] : table) {
        std::vector<float> mix;
        for (const audio::Tone& tone : tones) {
            audio::MixTone(tone, mix);
        }
        // Authored levels are kept; only a sound that would clip is turned down.
        const float peak = mix.empty() ? 0 : *std::max_element(mix.begin(), mix.end(), [](float a, float b) {
            return std::abs(a) < std::abs(b);
        });
        if (std::abs(peak) > kLoudest) {
            audio::Normalise(mix, kLoudest);
        }
        char name[32];
        std::snprintf(name, sizeof name, "sound/%04d.wav", number);
        WriteDataFile(context, name, audio::WavFile(mix));
    }
}

}  // namespace vornbuild
