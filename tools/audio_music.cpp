// Tunes: every content/audio/music/NAME.txt is played by the synthesizer and
// encoded as data/music/NAME.mp3. The game loops every tune, so notes that
// ring past the end come back in at the start and the loop has no seam.

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tools/audio_music.h"
#include "tools/audio_synth.h"
#include "tools/generators.h"

namespace vornbuild {
namespace {

using audio::Tone;

// Compiles text tune sources into MP3 files. BuildMusic takes the sources in name order; for each,
// ReadTune gathers the lines into a Tune and has ReadNotes turn every voice's tokens into timed
// events, RenderTune mixes those events and the drum patterns into one float buffer exactly one
// loop long, and EncodeMp3 compresses it. Time is counted in sixteenth steps until RenderTune
// converts it to seconds and samples. Errors are thrown as exceptions and none is swallowed here,
// so a bad source stops the build at that tune.
constexpr int kStepsPerBar = 16;
// Below the effects, which must be heard over the music.
constexpr float kTunePeak = 0.7f;
// In kbit/s, so about 8000 bytes for each second of music.
constexpr int kBitRate = 64;

// Filled in two stages: ReadTune collects tokens line by line and parses them into notes only
// after the last line, because the running note length, like an open group, carries over from one
// line to the next.
struct Voice {
    Tone instrument;
    double gate = 0.9;  // share of each note's length that it is held
    std::vector<std::string> tokens;  // every notes line, in order; groups may span lines
    audio::NoteLine notes;
};

// Every "drum" line with the same name adds a layer, and all layers sound on each hit. A pattern
// shorter than the tune is repeated to its end.
struct Drum {
    std::vector<Tone> layers;
    std::string pattern;  // one character per sixteenth: x loud, o soft, anything else silent
};

// The maps are ordered by name, not by place in the source, so RenderTune hands out its noise
// seeds in the same order on every build.
struct Tune {
    double tempo = 120;
    double swing = 0;  // sixteenths by which off-beat eighths are late
    int echoSteps = 0;
    double echoFeedback = 0;
    double echoLevel = 0;
    std::map<std::string, Voice> voices;
    std::map<std::string, Drum> drums;
};

// Index 0 is the keyword itself, so the first value is index 1.
double ReadValue(const std::vector<std::string>& words, size_t index) {
    if (index >= words.size()) {
        throw std::runtime_error("'" + words[0] + "' needs more values");
    }
    return std::stod(words[index]);
}

// Words are keyword, name, wave, then parameters. Drums pass a null gate, so a "gate=" word on a
// drum line goes to ApplyParam like any other parameter.
Tone ReadInstrument(const std::vector<std::string>& words, double* gate) {
    if (words.size() < 3) {
        throw std::runtime_error("'" + words[0] + "' needs a name and a wave");
    }
    Tone tone;
    tone.wave = audio::ParseWave(words[2]);
    for (size_t i = 3; i < words.size(); ++i) {
        if (gate != nullptr && words[i].rfind("gate=", 0) == 0) {
            *gate = std::stod(words[i].substr(5));
        } else {
            audio::ApplyParam(tone, words[i]);
        }
    }
    return tone;
}

Tune ReadTune(const std::filesystem::path& path) {
    Tune tune;
    audio::ForEachSourceLine(path, [&](const std::vector<std::string>& words) {
        const std::string& what = words[0];
        if (what == "tempo") {
            tune.tempo = ReadValue(words, 1);
            // The tempo is a divisor in RenderTune. These limits keep a step between 0.75 s (at
            // 20) and 0.0375 s (at 400).
            if (tune.tempo < 20 || tune.tempo > 400) {
                throw std::runtime_error("tempo out of range");
            }
        } else if (what == "swing") {
            tune.swing = ReadValue(words, 1);
        } else if (what == "echo") {
            tune.echoSteps = static_cast<int>(ReadValue(words, 1));
            // Each repeat is the one before times this factor, so it has to stay below 1 for the
            // echo to die away.
            tune.echoFeedback = std::clamp(ReadValue(words, 2), 0.0, 0.9);
            tune.echoLevel = ReadValue(words, 3);
        } else if (what == "voice") {
            // A line without a name makes an entry under "", but ReadInstrument then throws for
            // too few words, so such an entry never reaches the mix. Declaring a voice again
            // replaces its instrument and keeps its tokens.
            Voice& voice = tune.voices[words.size() > 1 ? words[1] : ""];
            voice.instrument = ReadInstrument(words, &voice.gate);
        } else if (what == "drum") {
            tune.drums[words.size() > 1 ? words[1] : ""].layers.push_back(ReadInstrument(words, nullptr));
        } else if (what == "notes") {
            // The check comes before the lookup because operator[] would quietly create a voice
            // for a misspelt name.
            if (words.size() < 2 || tune.voices.count(words[1]) == 0) {
                throw std::runtime_error("notes for a voice not declared");
            }
            std::vector<std::string>& tokens = tune.voices[words[1]].tokens;
            tokens.insert(tokens.end(), words.begin() + 2, words.end());
        } else if (what == "beat") {
            if (words.size() < 3 || tune.drums.count(words[1]) == 0) {
                throw std::runtime_error("beat for a drum not declared");
            }
            for (size_t i = 2; i < words.size(); ++i) {
                // Words are joined, so spaces only group the pattern for reading. Unlike in notes,
                // a "|" here would take up a silent step.
                tune.drums[words[1]].pattern += words[i];
            }
        } else {
            throw std::runtime_error("unknown line '" + what + "'");
        }
    });
    for (auto& [name, voice] : tune.voices) {
        try {
            voice.notes = audio::ReadNotes(voice.tokens);
        } catch (const std::exception& error) {
            // ReadNotes sees only tokens, so the file and voice are added here.
            throw std::runtime_error(path.string() + ": voice " + name + ": " + error.what());
        }
    }
    return tune;
}

// A feedback echo that runs round the loop: the repeats of the last bars are
// heard over the first ones, as they would be when the tune plays again.
void AddEcho(std::vector<float>& mix, size_t delay, double feedback, double level) {
    // A delay longer than the mix would also wrap the unsigned index below. Tunes without an echo
    // line leave here with delay 0.
    if (delay == 0 || delay >= mix.size() || level <= 0) {
        return;
    }
    std::vector<float> echo(mix.size(), 0.0f);
    // One lap is not enough, since a repeat crossing the end reaches samples already passed. With
    // 10 samples, delay 4, feedback 0.5 and a click of 1 at sample 8, lap one sets sample 2 to 0.5
    // and 6 to 0.25; sample 0 gets its 0.125 only in lap two.
    for (int lap = 0; lap < 3; ++lap) {
        for (size_t i = 0; i < mix.size(); ++i) {
            const size_t from = (i + mix.size() - delay) % mix.size();
            echo[i] = static_cast<float>(feedback * (mix[from] + echo[from]));
        }
    }
    for (size_t i = 0; i < mix.size(); ++i) {
        mix[i] += static_cast<float>(level * echo[i]);
    }
}

std::vector<float> RenderTune(const Tune& tune) {
    // At tempo 120 a step lasts 0.125 s and a bar 2 s.
    const double stepSec = 60.0 / tune.tempo / 4;
    int steps = 0;
    for (const auto& [name, voice] : tune.voices) {
        steps = std::max(steps, voice.notes.lengthSteps);
    }
    for (const auto& [name, drum] : tune.drums) {
        steps = std::max(steps, static_cast<int>(drum.pattern.size()));
    }
    // Rounds the longest part up to whole bars so the loop restarts on a bar: 35 steps become 48.
    // Shorter voices stay silent for the rest; drums go on.
    steps = (steps + kStepsPerBar - 1) / kStepsPerBar * kStepsPerBar;
    if (steps == 0) {
        throw std::runtime_error("the tune has no notes");
    }
    // Full loop length before any tone is mixed, because the wrapping mix folds tails back at this
    // length.
    std::vector<float> mix(static_cast<size_t>(std::llround(steps * stepSec * audio::kSampleRate)), 0.0f);
    const auto startOf = [&](int step) {
        // Steps 2, 6, 10 and 14 of a bar. With swing 0.5 at tempo 120, step 2 starts at 0.3125 s
        // instead of 0.25 s; other steps do not move.
        const bool offBeat = step % 4 == 2;
        return (step + (offBeat ? tune.swing : 0)) * stepSec;
    };
    uint32_t seed = 1;
    for (const auto& [name, voice] : tune.voices) {
        for (const audio::NoteEvent& note : voice.notes.notes) {
            for (const int pitch : note.pitches) {
                Tone tone = voice.instrument;
                // Added to, not replaced, so a start offset given on the voice line still applies.
                // Gate, frequencies and seed are overwritten for each note.
                tone.startSec += startOf(note.startStep);
                tone.gateSec = note.lengthSteps * stepSec * voice.gate;
                tone.freqFrom = tone.freqTo = audio::PitchHz(pitch);
                tone.seed = ++seed;
                audio::MixTone(tone, mix, true);
            }
        }
    }
    for (const auto& [name, drum] : tune.drums) {
        // An empty pattern would make the modulo below divide by zero.
        if (drum.pattern.empty()) {
            continue;
        }
        for (int step = 0; step < steps; ++step) {
            const char hit = drum.pattern[static_cast<size_t>(step) % drum.pattern.size()];
            if (hit != 'x' && hit != 'o') {
                continue;
            }
            // Copied by value: the start and volume changes must not pile up on the layer from hit
            // to hit.
            for (Tone tone : drum.layers) {
                tone.startSec += startOf(step);
                tone.volume *= hit == 'x' ? 1.0 : 0.5;
                tone.seed = ++seed;
                audio::MixTone(tone, mix, true);
            }
        }
    }
    AddEcho(mix, static_cast<size_t>(std::llround(tune.echoSteps * stepSec * audio::kSampleRate)),
            tune.echoFeedback, tune.echoLevel);
    // Last, because overlapping notes and the echo both raise the peak.
    audio::Normalise(mix, kTunePeak);
    return mix;
}

// Lets unique_ptr close the encoder on every way out of EncodeMp3, the throwing ones included.
struct LameCloser {
    void operator()(lame_global_flags* lame) const { lame_close(lame); }
};

}  // namespace

namespace audio {

NoteLine ReadNotes(const std::vector<std::string>& tokens) {
    std::vector<NoteEvent> notes;
    // Groups in brackets repeat: "[ C4 E4 ]x3". Each open bracket remembers
    // where its notes begin and at which step.
    struct Group {
        // An index rather than a pointer, since notes may reallocate while the group is open.
        size_t firstNote;
        int firstStep;
    };
    std::vector<Group> groups;
    int step = 0;
    // Notes before the first ":" last a quarter.
    int length = 4;
    for (const std::string& token : tokens) {
        if (token == "|") {
            continue;
        }
        if (token == "[") {
            groups.push_back({notes.size(), step});
            continue;
        }
        if (token[0] == ']') {
            if (groups.empty()) {
                throw std::runtime_error("']' without '['");
            }
            // "]" gives 2 and "]x3" gives 3; "]x" without a number is refused as a bad group end.
            int times = 2;
            if (token.size() > 2 && token[1] == 'x') {
                times = std::stoi(token.substr(2));
            } else if (token.size() != 1) {
                throw std::runtime_error("bad group end '" + token + "'");
            }
            if (times < 1 || times > 64) {
                throw std::runtime_error("bad repeat count '" + token + "'");
            }
            const Group group = groups.back();
            groups.pop_back();
            // A copy, because pushing into notes could invalidate iterators into it. Inner groups
            // are already written out by now, so nesting needs nothing more.
            const std::vector<NoteEvent> body(notes.begin() + static_cast<std::ptrdiff_t>(group.firstNote),
                                              notes.end());
            // Measured in steps, so rests inside the group count. For "[ C4:4 E4 ]x3" from step 0
            // the span is 8: the copies start at 8, 12, 16 and 20, and step ends at 24.
            const int span = step - group.firstStep;
            for (int t = 1; t < times; ++t) {
                for (NoteEvent note : body) {
                    note.startStep += span * t;
                    notes.push_back(note);
                }
            }
            step += span * (times - 1);
            continue;
        }
        const size_t colon = token.find(':');
        if (colon != std::string::npos) {
            // Set before the sound is looked at, so the length on a rest also carries over to
            // later notes.
            length = std::stoi(token.substr(colon + 1));
            if (length < 1 || length > 256) {
                throw std::runtime_error("bad length in '" + token + "'");
            }
        }
        const std::string sound = token.substr(0, colon);
        if (sound != "r") {
            NoteEvent note{step, length, {}};
            size_t from = 0;
            // "C4+E4" is cut at 2 and then at 5, and from = 6 ends the loop. With <=, a trailing
            // "+" sends an empty name to PitchNumber instead of being passed over.
            while (from <= sound.size()) {
                const size_t plus = std::min(sound.find('+', from), sound.size());
                const int pitch = PitchNumber(sound.substr(from, plus - from));
                if (pitch < 0) {
                    throw std::runtime_error("bad note '" + token + "'");
                }
                note.pitches.push_back(pitch);
                from = plus + 1;
            }
            notes.push_back(note);
        }
        // Once per token, so a chord advances like a single note and a rest leaves a gap.
        step += length;
    }
    if (!groups.empty()) {
        throw std::runtime_error("'[' without ']'");
    }
    return {std::move(notes), step};
}

std::vector<uint8_t> EncodeMp3(const std::vector<float>& mix) {
    std::unique_ptr<lame_global_flags, LameCloser> lame(lame_init());
    if (!lame) {
        throw std::runtime_error("the MP3 encoder does not start");
    }
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), kBitRate);
    lame_set_quality(lame.get(), 5);
    // The tag frame tells decoders the encoder's delay and padding, so a loop
    // restarts without a gap of silence.
    lame_set_bWriteVbrTag(lame.get(), 1);
    // Has to follow all the settings above and precede the first encode call.
    if (lame_init_params(lame.get()) < 0) {
        throw std::runtime_error("the MP3 encoder rejects its settings");
    }
    std::vector<int16_t> pcm = ToPcm16(mix);
    // LAME's worst case of 1.25 bytes per sample plus 7200, and 8192 more for the flush, which may
    // need 7200 itself.
    std::vector<uint8_t> out(pcm.size() * 5 / 4 + 7200 + 8192);
    const int encoded = lame_encode_buffer(lame.get(), pcm.data(), pcm.data(), static_cast<int>(pcm.size()),
                                           out.data(), static_cast<int>(out.size()));
    if (encoded < 0) {
        throw std::runtime_error("MP3 encoding failed");
    }
    const int flushed = lame_encode_flush(lame.get(), out.data() + encoded, static_cast<int>(out.size()) - encoded);
    if (flushed < 0) {
        throw std::runtime_error("MP3 encoding failed at the end");
    }
    out.resize(static_cast<size_t>(encoded + flushed));
    unsigned char tag[4096];
    // Only complete after the flush. LAME has kept room for it as the first frame, so it is copied
    // over the start and the size does not change.
    const size_t tagSize = lame_get_lametag_frame(lame.get(), tag, sizeof tag);
    if (tagSize > 0 && tagSize <= out.size()) {
        std::memcpy(out.data(), tag, tagSize);
    }
    return out;
}

}  // namespace audio

void BuildMusic(const BuildContext& context) {
    const std::filesystem::path folder = context.contentDir / "audio" / "music";
    std::vector<std::filesystem::path> sources;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".txt") {
            sources.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting makes every build go through the tunes alike.
    std::sort(sources.begin(), sources.end());
    for (const std::filesystem::path& source : sources) {
        const std::vector<float> mix = RenderTune(ReadTune(source));
        // Each tune is written before the next is read, so a failure leaves the earlier ones in
        // place. "menu.txt" would become "music/menu.mp3".
        WriteDataFile(context, "music/" + source.stem().string() + ".mp3", audio::EncodeMp3(mix));
    }
}

}  // namespace vornbuild
