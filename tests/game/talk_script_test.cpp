// The scene-script interpreter on its own: typing, waits, scrolling, the
// argument forms and what a broken script does.
#include <string>
#include <vector>

#include "platform/errors.h"
#include "talk_fixture.h"

namespace talk_test {
namespace {

// Index of the tick flag that paces the typing. The scripts below pass the same number as text, as
// the last argument of SetText, so the two must change together.
constexpr int kTypeTick = 6;
// A picture of the talk package the fixture loads.
constexpr const char* kPicture = "story_panel.tga";

// A text of n characters has n + 1 entries in shown, because the first tick still leaves the line
// empty: "abc" takes four ticks.
struct TypingCase {
    const char* label;
    std::string text;                // the quoted token
    std::vector<std::string> shown;  // the line after each typing tick
};

// A two-byte Big5 character must appear whole in one tick, never as half a character. The sound
// count rises with each tick, including the first, which shows nothing yet.
TEST_F(TalkTest, TypingShowsOneCharacterPerTickWithAClickEach) {
    const std::string big5Two = "\xA4\xA4\xA4\xE5";  // two Big5 characters
    // In the mixed case the literal is split before the b, since b is a hex digit and would
    // otherwise be read as part of the \xA4 escape.
    const std::vector<TypingCase> cases = {
        {"three single bytes", "\"abc\"", {"", "a", "ab", "abc"}},
        {"two Big5 characters", "\"" + big5Two + "\"", {"", "\xA4\xA4", big5Two}},
        {"mixed", "\"a\xA4\xA4" "b\"", {"", "a", "a\xA4\xA4", "a\xA4\xA4" "b"}},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.label);
        // TypingSounds counts the whole log, so sounds left from the case before would spoil the
        // count.
        log_->effects.clear();
        T_SpriteLangeage& script =
            Script({"SetText", "100", "200", "255", "255", "255", "24", "6", "Talk", c.text, "Talk"});
        RunScriptFrame();  // no tick: the text begins, nothing typed
        ASSERT_EQ(script.Lines.size(), 1u);
        EXPECT_EQ(script.CurLine, 1);
        EXPECT_EQ(TypingSounds(), 0);
        for (size_t tick = 0; tick < c.shown.size(); ++tick) {
            RunScriptFrame({kTypeTick});
            EXPECT_EQ(script.Lines[0], c.shown[tick]) << "tick " << tick;
            EXPECT_EQ(TypingSounds(), static_cast<int>(tick) + 1);
        }
        // Done after n + 1 ticks; the next token waits for the next frame.
        EXPECT_EQ(script.PC, 10);
        EXPECT_TRUE(script.TypedText.empty());
        EXPECT_EQ(script.CurLine, 0);
        // The finished line moves the pen down 25 from the 200 that SetText gave.
        EXPECT_EQ(script.PenY, 200 + 25);
    }
}

// Without a SetText the typing runs on tick 0. Two characters need three ticks, hence three
// frames; the check on PC proves that the text was typed to its end, so the silence is not that of
// a script standing still.
TEST_F(TalkTest, TypingIsSilentWithTheSoundOff) {
    GameData.SoundOn = 0;
    T_SpriteLangeage& script = Script({"Talk", "\"ab\""});
    for (int frame = 0; frame < 3; ++frame) {
        RunScriptFrame({0});
    }
    EXPECT_EQ(script.PC, 2);
    EXPECT_EQ(TypingSounds(), 0);
}

// Such an index neither raises an error nor falls back to another tick. PC stays at 9, the text
// token, with no character typed, even though other ticks come round in every frame.
TEST_F(TalkTest, TickIndexOutsideTheFlagsNeverComesRound) {
    for (const char* tick : {"256", "100000", "-3"}) {
        SCOPED_TRACE(tick);
        T_SpriteLangeage& script = Script({"SetText", "1", "1", "0", "0", "0", "12", tick, "Talk", "\"ab\""});
        for (int frame = 0; frame < 5; ++frame) {
            RunScriptFrame({0, 5, 6, 8});
        }
        EXPECT_EQ(script.TypedCount, 0);
        EXPECT_EQ(script.PC, 9);
    }
}

// A bad token does not stop the script: each case has passed both tokens after one frame. While
// talk is on, a bare word, empty quotes and an unclosed quote each become a visible error line. In
// the last case "talk" is no command, so talk stays off and both tokens are skipped.
TEST_F(TalkTest, WordsAreSkippedWhileTalkIsOffAndErrorsWhileOn) {
    struct Case {
        std::vector<std::string> tokens;
        std::vector<std::string> lines;
        int pc;
    };
    const std::vector<Case> cases = {
        {{"word", "\"text\""}, {}, 2},
        {{"Talk", "word"}, {"[ word ] string error!"}, 2},
        {{"Talk", "\"\""}, {"[ \"\" ] string error!"}, 2},
        {{"Talk", "\"open"}, {"[ \"open ] string error!"}, 2},
        {{"talk", "word"}, {}, 2},  // commands match with case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tokens.back());
        T_SpriteLangeage& script = CreateSpriteLangeage();
        script.Tokens = c.tokens;
        script.Start();
        RunScriptFrame();
        EXPECT_EQ(script.Lines, c.lines);
        EXPECT_EQ(script.PC, c.pc);
    }
}

// Five units are 50 ms, so the wait holds at 49 and ends at 50. In the last case 0xFFFFFFF0 + 50
// wraps to 34, which is far below the clock, and the wait is over at once.
TEST_F(TalkTest, DelayWaitsInTenMillisecondUnitsOnTheUnsignedClock) {
    struct Case {
        const char* label;
        uint32_t start;
        const char* units;
        uint32_t waitMs;  // clock moved before the second frame
        bool waitingAfterFirst;
        bool waitingAfterSecond;
    };
    const Case cases[] = {
        {"zero ends at once", 5000, "0", 0, false, false},
        {"fifty ms", 5000, "5", 49, true, true},
        {"fifty ms reached", 5000, "5", 50, true, false},
        {"not a number counts as 0", 5000, "abc", 0, false, false},
        // The wake time wraps to a small value that the clock already passes.
        {"wake time past the wrap", 0xFFFFFFF0u, "5", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        headless_->SetClock(c.start);
        T_SpriteLangeage& script = Script({"Delay", c.units, "Talk"});
        RunScriptFrame();
        EXPECT_EQ(script.Delaying != 0, c.waitingAfterFirst);
        // Even a delay of zero ends the frame, so Talk at index 2 is left for the next one.
        EXPECT_EQ(script.PC, 2);  // the wait step ends the frame
        headless_->AdvanceClock(c.waitMs);
        RunScriptFrame();
        EXPECT_EQ(script.Delaying != 0, c.waitingAfterSecond);
    }
}

TEST_F(TalkTest, KeyWaitsEndOnAClickOrKeyAndUseItUp) {
    T_SpriteLangeage& script = Script({"Talk", "\"a\"", "WaitKeyDown", "ReDraw"});
    // One character takes two ticks, so the third frame is the first that can reach WaitKeyDown.
    RunScriptFrame({0});
    RunScriptFrame({0});
    RunScriptFrame({0});  // text done; WaitKeyDown starts its wait
    EXPECT_EQ(script.WaitKey, 0xFF);
    RunScriptFrame();
    EXPECT_EQ(script.WaitKey, 0xFF);
    EXPECT_EQ(script.Lines.size(), 1u);
    GData.KeyCode = 27;
    RunScriptFrame();
    EXPECT_EQ(script.WaitKey, 0);
    // The wait sets the key back to 0, so the same key press cannot also act on something that
    // looks at it later.
    EXPECT_EQ(GData.KeyCode, 0);
    EXPECT_TRUE(script.Lines.empty());

    // The clock stands still from here on, so it is the click that ends the timed wait and not its
    // time.
    headless_->SetClock(1000);
    T_SpriteLangeage& timed = Script({"WaitKeyDownOrTime", "10", "ReDraw"});
    RunScriptFrame();
    EXPECT_EQ(timed.WaitKeyOrTime, 0xFF);
    GData.LeftUp = 1;
    RunScriptFrame();
    EXPECT_EQ(timed.WaitKeyOrTime, 0);
    EXPECT_EQ(GData.LeftUp, 0);
}

// With no token after it the command is passed over and the click stays for others. Running out of
// tokens is not the same as End: Running keeps its 0xFF.
TEST_F(TalkTest, WaitKeyDownAsTheLastTokenNeverWaits) {
    T_SpriteLangeage& script = Script({"WaitKeyDown"});
    RunScriptFrame();
    GData.LeftUp = 1;
    RunScriptFrame();
    EXPECT_EQ(script.PC, 1);
    EXPECT_EQ(GData.LeftUp, 1);  // nobody took the click
    EXPECT_EQ(script.Running, 0xFF);
}

// A scroll ends at the first tick on which both axes have reached their targets, and the offset is
// not cut back: steps of 4 towards 10 go 4, 8, 12. The second scroll compares the total offset
// with its target, so one more step, to 16, is enough. With step 5 towards -10 and 3, the offsets
// go (-5, 5), then (-10, 10): Y keeps moving past its target until X arrives.
TEST_F(TalkTest, ScrollMovesBothAxesByTheStepUntilTheTargetsAreReached) {
    struct Case {
        const char* label;
        std::vector<std::string> scrolls;  // one ShowScroll per 4 tokens
        int ticksToEnd;                    // tick-6 frames until the last scroll ends
        int offsetX;
        int offsetY;
    };
    const std::vector<Case> cases = {
        {"step 4 to 10 passes the target", {"4", "6", "10", "0"}, 3, 12, 0},
        {"a second scroll measures from the first", {"4", "6", "10", "0", "4", "6", "10", "0"}, 4, 16, 0},
        {"no target ends at the first tick", {"4", "6", "0", "0"}, 1, 0, 0},
        {"both axes move by the same step", {"5", "6", "-10", "3"}, 2, -10, 10},
        {"a negative tick ends at once", {"4", "-1", "10", "10"}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        T_SpriteLangeage& script = CreateSpriteLangeage();
        for (size_t i = 0; i < c.scrolls.size(); i += 4) {
            script.Tokens.push_back("ShowScroll");
            script.Tokens.insert(script.Tokens.end(), c.scrolls.begin() + static_cast<long>(i),
                                 c.scrolls.begin() + static_cast<long>(i) + 4);
        }
        script.Tokens.push_back("ReDraw");
        script.Start();
        int ticks = 0;
        RunScriptFrame();  // the scroll starts; no tick in this frame
        // The limit of 20, well above the four ticks of the longest case, turns a scroll that does
        // not end into a failed check instead of an endless loop.
        while (static_cast<size_t>(script.PC) < script.Tokens.size() && ticks < 20) {
            // Counts only the ticks that meet a scroll in progress, so the frames that merely
            // finish the script do not add to the sum.
            if (script.Scrolling != 0) {
                ++ticks;
            }
            RunScriptFrame({6});
            RunScriptFrame();  // frames between ticks do not move
        }
        EXPECT_EQ(ticks, c.ticksToEnd);
        EXPECT_EQ(script.OffsetX, c.offsetX);
        EXPECT_EQ(script.OffsetY, c.offsetY);
    }
}

// Unlike the negative tick above, which ends the scroll at once, an index that is too large leaves
// it waiting, and ReDraw is not reached.
TEST_F(TalkTest, ScrollOnATickThatNeverComesStaysPending) {
    T_SpriteLangeage& script = Script({"ShowScroll", "4", "999", "10", "0", "ReDraw"});
    for (int frame = 0; frame < 5; ++frame) {
        RunScriptFrame({0, 6, 8});
    }
    EXPECT_EQ(script.Scrolling, 0xFF);
    EXPECT_EQ(script.OffsetX, 0);
}

// One tick moves the offset by 8 and reaches the target of 8. The count of 1 shows that the first
// picture was cleared and the second added, while the offset outlived the clearing.
TEST_F(TalkTest, ClearShowPictureKeepsTheScrollOffset) {
    T_SpriteLangeage& script = Script({"ShowPicture", kPicture, "0", "0", "0", "0", "0", "0", "0",
                                       "ShowScroll", "8", "6", "8", "0", "ClearShowPicture",
                                       "ShowPicture", kPicture, "0", "0", "0", "0", "0", "0", "0", "ReDraw"});
    RunScriptFrame();
    RunScriptFrame({6});
    RunScriptFrame();
    EXPECT_EQ(script.PicCount, 1);
    EXPECT_EQ(script.OffsetX, 8);
}

// A bare word or empty quotes make the sound, music and package commands do nothing, while
// ShowPicture also accepts a bare name. A command that does nothing must still step over its
// arguments, or they would be read as commands; the check on PC guards that.
TEST_F(TalkTest, FileAndNameArgumentsMustBeQuotedTexts) {
    headless_->SetClock(1000);
    struct Case {
        const char* label;
        std::vector<std::string> tokens;
        int effects;
        bool musicLoaded;
        int picCount;
    };
    const std::vector<Case> cases = {
        {"bare sound", {"PlaySound", "data\\sound\\0001.wav"}, 0, false, 0},
        {"empty quoted sound", {"PlaySound", "\"\""}, 0, false, 0},
        {"quoted sound", {"PlaySound", "\"data\\sound\\0001.wav\""}, 1, false, 0},
        {"bare music", {"PlayMusic", "data\\music\\START.mp3"}, 0, false, 0},
        {"quoted music", {"PlayMusic", "\"data\\music\\START.mp3\""}, 0, true, 0},
        {"bare package", {"LoadAni", "data\\Ani\\Number.Ani"}, 0, false, 0},
        {"bare picture name is looked up unchanged", {"ShowPicture", kPicture, "1", "2", "0", "0", "0", "0", "0"}, 0, false, 1},
        {"quoted picture name", {"ShowPicture", "\"" + std::string(kPicture) + "\"", "1", "2", "0", "0", "0", "0", "0"}, 0, false, 1},
        {"empty quoted picture name", {"ShowPicture", "\"\"", "1", "2", "0", "0", "0", "0", "0"}, 0, false, 0},
        {"unknown picture", {"ShowPicture", "\"none.tga\"", "1", "2", "0", "0", "0", "0", "0"}, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The log is shared by the cases, so the music loaded by one would otherwise count for the
        // next.
        log_->effects.clear();
        log_->music.clear();
        T_SpriteLangeage& script = CreateSpriteLangeage();
        script.Tokens = c.tokens;
        script.Tokens.push_back("ReDraw");
        script.Start();
        RunScriptFrame();
        EXPECT_EQ(static_cast<int>(log_->effects.size()), c.effects);
        EXPECT_EQ(!log_->music.empty(), c.musicLoaded);
        EXPECT_EQ(script.PicCount, c.picCount);
        EXPECT_EQ(static_cast<size_t>(script.PC), script.Tokens.size());  // arguments consumed
    }
}

TEST_F(TalkTest, PlayMovieLocksTheModeSwitchOnlyForAValidFile) {
    for (const char* arg : {"data\\movie\\opening.mov", "\"\""}) {
        // 7 is a marker: finding it unchanged proves that a refused argument did not touch the
        // switch at all, whereas a played movie leaves 0.
        GData.NoModeSwitch = 7;
        Script({"PlayMovie", arg, "ReDraw"});
        RunScriptFrame();
        EXPECT_EQ(GData.NoModeSwitch, 7) << arg;
    }
    // The music is set up by hand in the log. The track needs a name because the recording device
    // reports music as playing only when one is loaded, and the last check depends on that.
    log_->music = "tune";
    log_->musicPlaying = true;
    log_->musicStops = 0;
    GameData.SoundOn = 0;  // movies play whatever the switch
    const uint64_t presented = headless_->PresentCount();
    Script({"PlayMovie", "\"data\\movie\\opening.mov\"", "ReDraw"});
    RunScriptFrame();
    EXPECT_EQ(GData.NoModeSwitch, 0);
    EXPECT_GT(headless_->PresentCount(), presented);
    EXPECT_EQ(log_->musicStops, 1);
    EXPECT_TRUE(log_->musicPlaying);  // resumed after the movie in any case
}

// The switch treats the two differently: an effect is dropped, while a track is loaded but not
// started.
TEST_F(TalkTest, SoundAndMusicObeyTheSoundSwitch) {
    GameData.SoundOn = 0;
    Script({"PlaySound", "\"data\\sound\\0001.wav\"", "PlayMusic", "\"data\\music\\START.mp3\"", "ReDraw"});
    RunScriptFrame();
    EXPECT_TRUE(log_->effects.empty());
    EXPECT_FALSE(log_->music.empty());  // loaded all the same
    EXPECT_FALSE(log_->musicPlaying);
}

// Each command is one argument short: SetText takes seven and has six, ShowPicture eight and has
// seven, ShowScroll four and has three, and the others lack their single one.
TEST_F(TalkTest, ArgumentsRunningPastTheEndRaiseTheIndexErrorOnce) {
    const std::vector<std::vector<std::string>> truncated = {
        {"SetText", "1", "2", "3", "4", "5", "6"},
        {"ShowPicture", kPicture, "1", "2", "3", "4", "5", "6"},
        {"ShowScroll", "1", "2", "3"},
        {"Delay"},
        {"WaitKeyDownOrTime"},
        {"LoadAni"},
        {"PlayMovie"},
        {"PlaySound"},
        {"PlayMusic"},
    };
    for (const std::vector<std::string>& command : truncated) {
        SCOPED_TRACE(command.front());
        T_SpriteLangeage& script = Script({"Talk", "TalkStop"});
        // The command is added after Start, so the interpreter must look at the token list as it
        // is when Run is called.
        script.Tokens.insert(script.Tokens.end(), command.begin(), command.end());
        EXPECT_THROW(script.Run(), platform::ListIndexError);
        // The script stands still as if its tokens had run out.
        EXPECT_NO_THROW(script.Run());
        // The error does not end the script as End would: Running stays set. The picture count of
        // 0 shows that the incomplete ShowPicture added nothing.
        EXPECT_EQ(script.Running, 0xFF);
        EXPECT_EQ(script.TalkOn, 0);
        EXPECT_EQ(script.PicCount, 0);
    }
}

// A lone minus sign raises an error, unlike "abc", which Delay takes as 0. The command and its
// argument are already behind when the error is thrown, so the next Run goes on with Talk instead
// of failing again.
TEST_F(TalkTest, ABadNumberSkipsOnlyItsCommand) {
    T_SpriteLangeage& script = Script({"Delay", "-", "Talk", "ReDraw"});
    EXPECT_THROW(script.Run(), platform::ConvertError);
    script.Run();
    EXPECT_EQ(script.TalkOn, 0xFF);
    EXPECT_EQ(script.PC, 4);
}

// The X of each picture is its number, 0 to 100. Slot 99 holding 99 shows that the 101st picture
// was dropped and did not replace the last one.
TEST_F(TalkTest, PictureListHoldsAHundred) {
    T_SpriteLangeage& script = CreateSpriteLangeage();
    for (int i = 0; i < 101; ++i) {
        script.Tokens.insert(script.Tokens.end(), {"ShowPicture", kPicture, std::to_string(i), "0", "0",
                                                   "0", "0", "0", "0"});
    }
    script.Tokens.push_back("ReDraw");
    script.Start();
    RunScriptFrame();
    EXPECT_EQ(script.PicCount, 100);
    EXPECT_EQ(script.Pics[99].X, 99);
}

TEST_F(TalkTest, EndStopsTheScriptAndClearsTheLeftButton) {
    T_SpriteLangeage& script = Script({"Talk", "ShowPicture", kPicture, "0", "0", "0", "0", "0", "0", "0",
                                       "End", "\"never\""});
    // All three are set beforehand so that the sum of 0 at the end proves that End cleared each of
    // them.
    GData.LeftDown = GData.LeftUp = GData.LeftHeld = 1;
    RunScriptFrame({0});
    EXPECT_EQ(script.Running, 0);
    EXPECT_EQ(script.TalkOn, 0);
    EXPECT_EQ(script.PicCount, 0);
    // End stands at index 10, so 0 means that PC was set back and did not merely stop there. The
    // empty Lines show that the text after End was not read.
    EXPECT_EQ(script.PC, 0);
    EXPECT_TRUE(script.Lines.empty());
    EXPECT_EQ(GData.LeftDown + GData.LeftUp + GData.LeftHeld, 0);
}

}  // namespace
}  // namespace talk_test
