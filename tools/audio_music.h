#pragma once
// The note notation of the tune sources (docs/formats.md, "Tunes") and the
// MP3 encoder the tunes go through.

#include <cstdint>
#include <string>
#include <vector>

namespace vornbuild::audio {

// One note or chord; steps are sixteenth notes.
struct NoteEvent {
    int startStep = 0;
    int lengthSteps = 0;
    std::vector<int> pitches;  // MIDI note numbers
};

struct NoteLine {
    std::vector<NoteEvent> notes;
    int lengthSteps = 0;  // where the next note would start (rests count)
};

// Reads note tokens: "C5:4" (pitch and length in sixteenths; the length
// carries over to the notes after it), "C4+E4+G4:8" (a chord), "r:2" (a
// rest), "|" (a bar line, ignored), "[" ... "]x3" (a group played 3 times;
// "]" alone plays it twice). Throws std::runtime_error naming a bad token.
NoteLine ReadNotes(const std::vector<std::string>& tokens);

// Mono MP3 at the synthesizer's rate, constant bit rate, with the tag frame
// that lets decoders trim the encoder's padding.
std::vector<uint8_t> EncodeMp3(const std::vector<float>& mix);

}  // namespace vornbuild::audio
