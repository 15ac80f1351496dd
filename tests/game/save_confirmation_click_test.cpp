// The save screen confirms a save with a timed box that closes by itself,
// its click marker standing over slot 2. A click meant for that box as it
// closes, or a press begun while it was shown, must not reach slot 2 and save
// the running game over the game kept there; a click made a moment later
// saves as ever, and a box closed by a click holds up nothing.
// The messages that wait for a click (a damaged slot on the load screen, a
// failed save) close on the press, their marker over slot 2 as well: the
// release of that press must neither load slot 2 over the running game nor
// save over it; the next click does.
// Every frame is a whole pass of the frame pump on the virtual clock, with
// the clicks queued on the headless window as the player makes them.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/vx.h"
#include "frame/input.h"
#include "game/record/game_state.h"
#include "game/save_slots.h"
#include "game/screens/game_play.h"
#include "game/screens/load_game.h"
#include "game/screens/option.h"
#include "game/screens/save_game.h"
#include "game/support/failing_file_calls.h"
#include "platform/headless.h"
#include "save_option_fixture.h"

namespace {

using platform::MouseButton;

// Where the small box draws its marker, from the box's corner.
constexpr int32_t kMarkerX = 270;
constexpr int32_t kMarkerY = 70;
// Where the medium box draws its click marker.
constexpr int32_t kMediumMarkerX = 272;
constexpr int32_t kMediumMarkerY = 148;
// A point well inside the marker picture.
constexpr int32_t kIntoMarker = 8;
// Long enough after a box closed for any click to count again.
constexpr uint32_t kQuietMs = 1000;

struct Point {
    int32_t x = 0;
    int32_t y = 0;
};

constexpr uint16_t kKeptYear = 1001;
constexpr uint16_t kRunningYear = 1003;

// The options open over a running game; slot 2 keeps another game.
class SlotScreenClicks : public saveopt_test::RunningGame {
protected:
    static constexpr uint32_t kFrameMs = 20;
    // The box lasts 48 periods of 80 ms: far fewer frames than this.
    static constexpr int kFrameCap = 1000;

    void SetUp() override {
        RunningGame::SetUp();
        if (IsSkipped()) {
            return;
        }
        GameData.Year = kKeptYear;
        WriteSaveSlot(2, GameData);
        kept_ = Bytes(SlotFile(2));
        GameData.Year = kRunningYear;  // the running game, which the clicks save
        running_ = GameData;
        OpenOption();
    }

    // Back to the running game with its options open and only slot 2 kept.
    void StartOver() {
        UI_Manage->Clear();
        GameData = running_;
        std::filesystem::remove_all(saveDir_);
        WriteBytes(SlotFile(2), kept_.data(), kept_.size());
        OpenGamePlay();
        OpenOption();
    }

    static platform::HeadlessBackend& Window() { return *platform::CurrentHeadless(); }
    static uint32_t Now() { return platform::GetTickCount(); }

    // One pass of the frame pump, delivering the input queued before it.
    static void Frame() {
        PumpFrameEvents();
        zo_Make_Tick_Data();
        GameMain->RunFrame();
        zo_Tick_Data_Clear();
        Window().AdvanceClock(kFrameMs);
    }

    static void Press(const Point& at) {
        Window().QueueMouseMove(at.x, at.y);
        Window().QueueMouseDown(MouseButton::Left);
        Frame();
    }
    static void Release() {
        Window().QueueMouseUp(MouseButton::Left);
        Frame();
    }
    // A press in one frame and its release in the next, as the window
    // delivers a quick click.
    static void ClickAt(const Point& at) {
        Press(at);
        Release();
    }

    // Frames until msAfterClose have passed since the box closed.
    void FramesUntil(uint32_t msAfterClose) const {
        while (Now() - closedAt_ < msAfterClose) {
            Frame();
        }
    }

    // Saves into slot 1 with a click and runs frames until the confirmation
    // closes by itself; with pressBeforeClose the player presses at its
    // marker in its last period and holds the button. Keeps where the
    // marker stood and when the box closed.
    void SaveIntoSlot1AndLetTheBoxClose(bool pressBeforeClose) {
        FramesUntil(kQuietMs);
        ClickAt(SlotMiddle(1));
        ASSERT_EQ(TopBoxText(), "存檔完畢");
        ASSERT_EQ(Bytes(SlotFile(1)), ImageOf(GameData));
        const auto* box = dynamic_cast<const T_MsgBoxBase*>(Top());
        marker_ = {box->X + kMarkerX + kIntoMarker, box->Y + kMarkerY + kIntoMarker};
        ASSERT_TRUE(OverSlot(2, marker_)) << "the marker stands over slot 2";
        bool pressed = false;
        for (int frame = 0; Top() != SaveGame; ++frame) {
            ASSERT_LT(frame, kFrameCap) << "the box never closes";
            if (pressBeforeClose && !pressed && box->Countdown == 1) {
                Window().QueueMouseMove(marker_.x, marker_.y);
                Window().QueueMouseDown(MouseButton::Left);
                pressed = true;
            }
            Frame();
        }
        ASSERT_EQ(pressed, pressBeforeClose);
        closedAt_ = Now();
    }

    static Point SlotMiddle(int slot) {
        const PictureRecord* pic = SlotPicture(slot);
        return {gametest::MiddleX(pic, saveopt_test::kSlotX), gametest::MiddleY(pic, saveopt_test::kSlotY)};
    }
    static bool OverSlot(int slot, const Point& at) {
        const PictureRecord* pic = SlotPicture(slot);
        return zo_Touch_Picture_By_Number(pic->Number, saveopt_test::kSlotX + pic->OwnX,
                                          saveopt_test::kSlotY + pic->OwnY, at.x, at.y) != 0;
    }
    static const PictureRecord* SlotPicture(int slot) {
        return zo_Get_UI_Data_By_Filename(platform::Utf8ToBig5(saveopt_test::kSlotPictures[slot]).c_str());
    }

    // Frames until ms have passed.
    static void FramesFor(uint32_t ms) {
        const uint32_t start = Now();
        while (Now() - start < ms) {
            Frame();
        }
    }

    std::vector<uint8_t> kept_;
    T_GameData running_{};
    Point marker_;
    uint32_t closedAt_ = 0;
};

class SaveConfirmationClicks : public SlotScreenClicks {
protected:
    void SetUp() override {
        SlotScreenClicks::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        OpenSaveGame();
        ASSERT_NE(SaveGame, nullptr);
    }
};

TEST_F(SaveConfirmationClicks, ClicksAtTheMarkerAsTheBoxClosesKeepSlot2AndALaterClickSaves) {
    SaveIntoSlot1AndLetTheBoxClose(false);

    ClickAt(marker_);
    EXPECT_EQ(Bytes(SlotFile(2)), kept_) << "a click the moment the box closed";
    EXPECT_EQ(Top(), SaveGame);

    FramesUntil(300);
    ClickAt(marker_);
    EXPECT_EQ(Bytes(SlotFile(2)), kept_) << "a click 0.3 s after the box closed";
    EXPECT_EQ(Top(), SaveGame);

    FramesUntil(1000);
    ClickAt(marker_);
    EXPECT_EQ(Bytes(SlotFile(2)), ImageOf(GameData)) << "a click 1 s after the box closed saves";
    EXPECT_EQ(TopBoxText(), "存檔完畢");
}

TEST_F(SaveConfirmationClicks, APressMeantForTheBoxNeverSavesWhenItsReleaseComes) {
    struct Case {
        const char* what;
        bool pressBeforeClose;
        uint32_t pressAt;    // ms after the box closed, when not pressed before
        uint32_t releaseAt;  // ms after the box closed
    };
    const Case cases[] = {
        {"pressed while the box was shown, released as it closed", true, 0, 0},
        {"pressed while the box was shown, released 1 s after", true, 0, 1000},
        {"pressed 0.4 s after, released 0.7 s after", false, 400, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveIntoSlot1AndLetTheBoxClose(c.pressBeforeClose);
        if (!c.pressBeforeClose) {
            FramesUntil(c.pressAt);
            Press(marker_);
        }
        FramesUntil(c.releaseAt);
        Release();
        EXPECT_EQ(Bytes(SlotFile(2)), kept_);
        EXPECT_EQ(Top(), SaveGame);
    }
    // The guarded clicks are over: the next one saves.
    FramesUntil(1500);
    ClickAt(marker_);
    EXPECT_EQ(Bytes(SlotFile(2)), ImageOf(GameData));
}

TEST_F(SaveConfirmationClicks, ABoxClosedByAClickLetsTheNextClickSaveAtOnce) {
    ClickAt(SlotMiddle(1));
    ASSERT_EQ(TopBoxText(), "存檔完畢");
    const auto* box = dynamic_cast<const T_MsgBoxBase*>(Top());
    const Point marker{box->X + kMarkerX + kIntoMarker, box->Y + kMarkerY + kIntoMarker};

    ClickAt(marker);
    EXPECT_EQ(Top(), SaveGame) << "the click closes the box";
    EXPECT_EQ(Bytes(SlotFile(2)), kept_) << "and is used up by it";

    ClickAt(marker);
    EXPECT_EQ(Bytes(SlotFile(2)), ImageOf(GameData));
    EXPECT_EQ(TopBoxText(), "存檔完畢");
}

// A message that waits for a click closes on the press, and the slot screens
// act on the release: with the marker over slot 2, the release of the press
// that closed the message, however long after, neither loads slot 2 over the
// running game nor saves over it. The next click on slot 2 does.
TEST_F(SlotScreenClicks, TheReleaseOfThePressThatClosesAMessageLeavesSlot2Alone) {
    struct Case {
        const char* what;
        std::function<T_UI_Obj*()> openScreen;
        std::function<void()> showMessage;  // by a click on slot 1
        const char* message;                // how the message begins
        Point marker;                       // its click marker, from the box's corner
        std::function<bool()> slot2Used;    // slot 2 was loaded or saved over
    };
    const Case cases[] = {
        {"the load screen, slot 1 damaged",
         [this] {
             const std::vector<uint8_t> cutShort(1000, 0);
             WriteBytes(SlotFile(1), cutShort.data(), cutShort.size());
             OpenLoadGame();
             return LoadGame;
         },
         [] { ClickAt(SlotMiddle(1)); }, "存檔 1 已損壞", {kMediumMarkerX, kMediumMarkerY},
         [] { return GameData.Year == kKeptYear; }},
        {"the save screen, the save failing",
         [] {
             OpenSaveGame();
             return SaveGame;
         },
         [this] {
             const gametest::FailingFileCall fullDisk(gametest::FileCall::Write, ENOSPC, saveDir_.string());
             ClickAt(SlotMiddle(1));
         },
         "存檔失敗", {kMarkerX, kMarkerY}, [this] { return Bytes(SlotFile(2)) != kept_; }},
    };
    // A lambda, so that a case that fails ends only itself.
    const auto closeTheMessageOverSlot2 = [this](const Case& c) {
        StartOver();
        const T_UI_Obj* screen = c.openScreen();
        ASSERT_NE(screen, nullptr);
        for (const uint32_t heldMs : {0u, 1000u}) {
            SCOPED_TRACE("held for " + std::to_string(heldMs) + " ms");
            c.showMessage();
            ASSERT_EQ(TopBoxText().rfind(c.message, 0), 0u) << TopBoxText();
            const auto* box = dynamic_cast<const T_MsgBoxBase*>(Top());
            const Point marker{box->X + c.marker.x + kIntoMarker, box->Y + c.marker.y + kIntoMarker};
            ASSERT_TRUE(OverSlot(2, marker)) << "the marker stands over slot 2";

            Press(marker);
            ASSERT_EQ(Top(), screen) << "the press closes the message";
            FramesFor(heldMs);
            Release();
            EXPECT_FALSE(c.slot2Used());
            ASSERT_EQ(Top(), screen);
        }
        ClickAt(SlotMiddle(2));
        EXPECT_TRUE(c.slot2Used()) << "the next click on slot 2";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closeTheMessageOverSlot2(c);
    }
}

}  // namespace
