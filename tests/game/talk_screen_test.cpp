// The talk screen through the game's whole frame: how a scene opens, how
// End and Escape close it and when the continuation runs.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/png_writer.h"
#include "talk_fixture.h"

namespace talk_test {
namespace {

// What the continuation saw when it ran.
struct EndSeen {
    int frame = -1;
    int32_t leftUp = 0;
    int32_t leftDown = 0;
    bool talkGone = false;
    int calls = 0;
};

class TalkScreenTest : public TalkTest {
protected:
    T_UI_Event RecordEnd(EndSeen& seen) {
        return T_UI_Event([this, &seen] {
            seen.frame = frame_;
            seen.leftUp = GData.LeftUp;
            seen.leftDown = GData.LeftDown;
            seen.talkGone = VornTalk == nullptr && SpriteLangeage == nullptr &&
                            UI_Manage->UI_List.Count == 0;
            ++seen.calls;
        });
    }

    // Runs one frame per input: ' ' nothing, 'c' a click, 'e' Escape, 'b' both.
    void Play(const std::string& inputs) {
        for (frame_ = 0; frame_ < static_cast<int>(inputs.size()); ++frame_) {
            const char input = inputs[static_cast<size_t>(frame_)];
            if (input == 'c' || input == 'b') {
                headless_->QueueClick(400, 300);
            }
            if (input == 'e' || input == 'b') {
                headless_->QueueKey(27);
            }
            RunGameFrame();
        }
    }

    int frame_ = 0;
};

TEST_F(TalkScreenTest, EndAndEscapeCloseTheTalkAndCallTheContinuation) {
    struct Case {
        const char* label;
        std::string script;
        std::string inputs;
        int endFrame;  // -1: the talk stays open
        int32_t leftUpSeen;
    };
    // Typing on tick 0 adds a character every frame; "abcdef" is done after
    // seven frames, End runs in the eighth (frame 7) and the talk closes in
    // the ninth.
    const std::string typing = "SetText 10 10 255 255 255 24 0\nTalk \"abcdef\"\n";
    const std::vector<Case> cases = {
        // Freeing the interpreter clears the left button on either path.
        {"Escape while typing closes at once", typing + "End", " b", 1, 0},
        {"End closes a frame later and takes the click", typing + "End", "        c", 8, 0},
        {"End is not reached without the frames", typing + "End", "       ", -1, 0},
        {"Escape in a key wait only ends the wait",
         "Talk \"a\" WaitKeyDown \"bcdefgh\" End", "   e e", 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EndSeen seen;
        StartTalk(WriteScript("talk.txt", c.script), T_UI_Event(), RecordEnd(seen));
        ASSERT_NE(VornTalk, nullptr);
        Play(c.inputs);
        EXPECT_EQ(seen.frame, c.endFrame);
        EXPECT_EQ(seen.calls, c.endFrame < 0 ? 0 : 1);
        if (c.endFrame >= 0) {
            EXPECT_TRUE(seen.talkGone);
            EXPECT_EQ(seen.leftUp, c.leftUpSeen);
        }
        EndTalk();
        ClearInput();
    }
}

// A scene that could never end would hold the player before it until
// Escape: no talk opens and its continuation is not called, as for a missing
// one, after the error box naming the file by its full path.
TEST_F(TalkScreenTest, AScriptThatNeverComesToEndOpensNoTalkWithTheErrorBox) {
    const struct {
        const char* label;
        std::string script;
    } cases[] = {
        {"tokens that run out", "Talk \"a\""},
        {"an empty script", "; nothing\n"},
        {"a command cut short", "Talk \"a\" ShowScroll 1 2"},
        {"End taken as an argument", "Talk \"a\" SetText 1 2 End"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const size_t boxes = headless_->MessageBoxes().size();
        EndSeen seen;
        const std::string script = WriteScript("broken.txt", c.script);
        EXPECT_FALSE(StartTalk(script, T_UI_Event(), RecordEnd(seen)));
        EXPECT_EQ(VornTalk, nullptr);
        Play("  ");
        EXPECT_EQ(seen.calls, 0) << "the caller decides what follows, as for a missing scene";
        ASSERT_EQ(headless_->MessageBoxes().size(), boxes + 1);
        EXPECT_EQ(headless_->MessageBoxes().back().first, "Error");
        EXPECT_EQ(headless_->MessageBoxes().back().second,
                  "Invalid scene script\n" + std::filesystem::absolute(script).string());
    }
}

TEST_F(TalkScreenTest, NoTalkOpensForAMissingScriptOrWhileOneIsOpen) {
    EndSeen never;
    EXPECT_FALSE(StartTalk(::testing::TempDir() + "no-such-script.txt", T_UI_Event(), RecordEnd(never)));
    EXPECT_EQ(VornTalk, nullptr);
    EXPECT_FALSE(StartTalk(::testing::TempDir(), T_UI_Event(), RecordEnd(never)));  // a directory
    EXPECT_EQ(VornTalk, nullptr);

    EndSeen first;
    EXPECT_TRUE(StartTalk(WriteScript("first.txt", "End"), T_UI_Event(), RecordEnd(first)));
    T_VornTalk* const open = VornTalk;
    EXPECT_FALSE(StartTalk(WriteScript("second.txt", "End"), T_UI_Event(), RecordEnd(never)));
    EXPECT_EQ(VornTalk, open);
    EXPECT_EQ(UI_Manage->UI_List.Count, 1);
    Play("   ");
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(never.calls, 0);
}

TEST_F(TalkScreenTest, TheContinuationMayStartTheNextTalk) {
    const std::string next = WriteScript("next.txt", "ReDraw End");
    int backgrounds = 0;
    const T_UI_Event countBackground([&backgrounds] { ++backgrounds; });
    StartTalk(WriteScript("chain.txt", "End"), T_UI_Event(),
              T_UI_Event([&] { StartTalk(next, countBackground, T_UI_Event()); }));
    Play("  ");
    ASSERT_NE(VornTalk, nullptr);  // the second talk, opened by the first one's end
    Play("  ");
    EXPECT_EQ(backgrounds, 1);  // one redraw, one background
    EXPECT_EQ(VornTalk, nullptr);  // no continuation: it just goes
    EXPECT_EQ(UI_Manage->UI_List.Count, 0);
}

TEST_F(TalkScreenTest, TheBuiltScriptsPlayToTheirEnd) {
    // Clicks wherever a script waits for one; the clock moves 10 ms a frame.
    const char* const scripts[] = {
        R"(data\dat\start01.txt)",     R"(data\dat\stroy01.txt)",     R"(data\dat\endstroy01.txt)",
        R"(data\dat\endstroy02.txt)",  R"(data\dat\endstroy03.txt)",  R"(data\dat\endstroy04.txt)",
        R"(data\dat\endstroy05.txt)",  R"(data\dat\endstroy06.txt)",  R"(data\dat\endstroy07.txt)",
        R"(data\dat\endstroy08.txt)",  R"(data\dat\monthtalk01.txt)", R"(data\dat\monthtalk02.txt)",
        R"(data\dat\monthtalk03.txt)", R"(data\dat\monthtalk04.txt)",
    };
    for (const char* file : scripts) {
        SCOPED_TRACE(file);
        log_->effects.clear();
        const size_t boxes = headless_->MessageBoxes().size();
        EndSeen seen;
        StartTalk(file, T_UI_Event(), RecordEnd(seen));
        ASSERT_NE(VornTalk, nullptr);
        bool shot = false;
        for (frame_ = 0; frame_ < 20000 && seen.calls == 0; ++frame_) {
            if (SpriteLangeage != nullptr &&
                (SpriteLangeage->WaitKey != 0 || SpriteLangeage->WaitKeyOrTime != 0)) {
                // The click marker under the last line stays on the screen.
                const PictureRecord* marker = controller_->PicTable[107];
                ASSERT_NE(marker, nullptr);
                EXPECT_LE(SpriteLangeage->PenY + marker->OwnY + marker->Height, kHeight);
                EXPECT_LE(SpriteLangeage->PenX + marker->OwnX + marker->Width, kWidth);
                if (!shot && std::string(file).ends_with("monthtalk01.txt")) {
                    std::filesystem::create_directories("preview");
                    EXPECT_TRUE(platform::WritePngRgb565("preview/month_talk.png", GData.BackBuffer, kWidth, kHeight));
                    shot = true;
                }
                headless_->QueueClick(400, 300);
            }
            RunGameFrame();
        }
        EXPECT_EQ(seen.calls, 1);
        EXPECT_TRUE(seen.talkGone);
        EXPECT_EQ(headless_->MessageBoxes().size(), boxes);
        EXPECT_GT(TypingSounds(), 10);
    }
}

}  // namespace
}  // namespace talk_test
