/*
 * Checks how ReadNotes turns note tokens into timed notes and how PitchNumber numbers pitch names.
 * The ReadNotes tests compare start steps, lengths and pitches with values worked out by hand, or
 * expect an exception for malformed input.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tools/audio_music.h"
#include "tools/audio_synth.h"

namespace {

using vornbuild::audio::ReadNotes;

std::vector<int> Starts(const vornbuild::audio::NoteLine& line) {
    std::vector<int> starts;
    for (const auto& note : line.notes) {
        starts.push_back(note.startStep);
    }
    return starts;
}

TEST(TuneNotation, LengthsCarryOverAndRestsCount) {
    // C4 takes steps 0-1, and D4 inherits length 2 for steps 2-3. The bar line takes no time, the
    // rest fills 4-7, and the chord runs from 8 to 16.
    const auto line = ReadNotes({"C4:2", "D4", "|", "r:4", "E4+G4+C5:8"});
    EXPECT_EQ(Starts(line), (std::vector<int>{0, 2, 8}));
    EXPECT_EQ(line.notes[1].lengthSteps, 2);
    EXPECT_EQ(line.notes[2].pitches, (std::vector<int>{64, 67, 72}));
    EXPECT_EQ(line.lengthSteps, 16);
}

TEST(TuneNotation, GroupsRepeatAndNest) {
    // [ [ a b ]x3 c ] = a b a b a b c, twice.
    const auto line = ReadNotes({"[", "[", "C4:1", "D4", "]x3", "E4:2", "]"});
    // The inner group fills steps 0-5 and E4 fills 6-7. A closing bracket without a count plays
    // twice, so everything repeats from step 8.
    EXPECT_EQ(Starts(line), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(line.lengthSteps, 16);
    EXPECT_EQ(line.notes.back().pitches, (std::vector<int>{64}));
}

TEST(TuneNotation, BadTokensAreRefused) {
    for (const std::vector<std::string>& tokens : std::vector<std::vector<std::string>>{
             {"H4"}, {"C9"}, {"C4:0"}, {"C4+"}, {"]"}, {"[", "C4"}, {"[", "C4", "]x0"}, {"[", "C4", "]y2"}}) {
        EXPECT_THROW(ReadNotes(tokens), std::exception) << tokens[0];
    }
}

// Numbers count semitones from C4 = 60, and a rest gives -1.
TEST(TuneNotation, PitchNames) {
    EXPECT_EQ(vornbuild::audio::PitchNumber("A4"), 69);
    EXPECT_EQ(vornbuild::audio::PitchNumber("C4"), 60);
    EXPECT_EQ(vornbuild::audio::PitchNumber("F#5"), 78);
    EXPECT_EQ(vornbuild::audio::PitchNumber("Bb3"), 58);
    EXPECT_EQ(vornbuild::audio::PitchNumber("r"), -1);
}

}  // namespace
