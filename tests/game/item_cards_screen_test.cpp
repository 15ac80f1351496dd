/*
 * Drives the card album as a player would: OpenMyCard puts it up, ClickSlot sets the mouse in
 * GData and runs a frame, and the tests then look at the hand, the screen pointers and the UI
 * stack. The last test works on pixels instead, copying whole frames to look for the outlines
 * around the card places and for the area the help text covers. The turn belongs to seat 2, so
 * CurPlayerNo is 2 while the hand is at index 1; a test that calls Reset sets the turn again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/screen_box.h"

#include "engine/vx.h"
#include "frame/global_data.h"
#include "game/boxes/msg_box_base.h"
#include "game/pauses/select_steps.h"
#include "game/screens/game_play.h"
#include "game/screens/my_card.h"
#include "rules_fixture.h"

namespace {

// The card album of seat 2 (Bob), who has the turn.
class CardAlbum : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        GameData.CurPlayerNo = 2;
    }
    // The mouse state is global and outlives the test; a click left in it could reach the first
    // frame of the next one.
    void TearDown() override {
        GData.MouseX = GData.MouseY = 0;
        GData.LeftUp = GData.LeftDown = 0;
        RulesTest::TearDown();
    }

    static T_PlayerData& Bob() { return GameData.Players[1]; }

    // A click on the face of card slot s (1..12).
    static void ClickSlot(int s) {
        // Six slots to a row, 96 apart, and rows 128 apart; the 48 moves the point into the face.
        // Slot 8 is column 1 of row 1: x = 128 + 96 + 48 = 272, y = 192 + 128 + 48 = 368.
        GData.MouseX = 128 + 96 * ((s - 1) % 6) + 48;
        GData.MouseY = 192 + 128 * ((s - 1) / 6) + 48;
        GData.LeftDown = 1;
        GData.LeftUp = 1;
        UI_Manage->Run();
        // Both flags are cleared, or the next frame would see the same click again.
        GData.LeftDown = GData.LeftUp = 0;
    }
};

TEST_F(CardAlbum, OpensForPeopleAndHandedOverSeatsButNotForComputerSeats) {
    struct Case {
        const char* what;
        uint8_t computer;
        int16_t computerSeat;
        bool opens;
    };
    const Case cases[] = {
        {"a person", 0, 0, true},
        {"a person's seat handed to the computer", 1, 0, true},
        {"a computer seat", 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        GameData.CurPlayerNo = 2;
        GameData.Status[0].ComputerSeat = 1;  // only the current seat counts
        Bob().Computer = c.computer;
        GameData.Status[1].ComputerSeat = c.computerSeat;
        OpenMyCard();
        EXPECT_EQ(MyCard != nullptr, c.opens);
        // The second call must neither stack another album nor open one that was refused.
        OpenMyCard();
        EXPECT_EQ(Stack().size(), c.opens ? 1u : 0u);
    }
    Reset();
    // Seat numbers start at 1, so 0 has no entry in Players and the album has no hand to show.
    GameData.CurPlayerNo = 0;  // no seat has the turn
    OpenMyCard();
    EXPECT_EQ(MyCard, nullptr);
}

TEST_F(CardAlbum, AClickUsesTheCardClosesTheAlbumAndSortsTheHand) {
    Bob().Cards[0] = ckDice;
    Bob().Cards[1] = ckHibernate;
    Bob().Cards[2] = ckCasinoRed;
    Bob().CardCount = 3;
    OpenMyCard();
    ClickSlot(4);  // empty
    EXPECT_NE(MyCard, nullptr);

    // Slot 2 is the hibernate card. Using it empties the middle of the hand, and the sort on
    // closing moves the red casino card from the third place to the second and brings the count
    // from 3 to 2.
    ClickSlot(2);
    EXPECT_EQ(MyCard, nullptr);
    EXPECT_EQ(GameData.Status[0].Asleep, 1);
    EXPECT_EQ(Bob().CardCount, 2);
    EXPECT_EQ(Bob().Cards[0], ckDice);
    EXPECT_EQ(Bob().Cards[1], ckCasinoRed);
    EXPECT_EQ(OnStack<T_MsgBoxBase>().size(), 1u);
}

TEST_F(CardAlbum, CardsThatDoNothingStillCloseTheAlbumAndStay) {
    struct Case {
        const char* what;
        int32_t kind;
        uint8_t computer;
    };
    const Case cases[] = {
        {"red casino", ckCasinoRed, 0},
        {"dice card on a handed-over seat", ckDice, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        GameData.CurPlayerNo = 2;
        Bob().Computer = c.computer;
        Bob().Cards[0] = c.kind;
        Bob().CardCount = 1;
        OpenMyCard();
        ClickSlot(1);
        EXPECT_EQ(MyCard, nullptr);
        EXPECT_EQ(Bob().Cards[0], c.kind);
        // No message box comes up either, so closing the album leaves the stack empty.
        EXPECT_TRUE(Stack().empty());
    }
}

TEST_F(CardAlbum, TheScreenACardOpensStaysWhenTheAlbumCloses) {
    Bob().Cards[0] = ckDice;
    Bob().CardCount = 1;
    OpenMyCard();
    ClickSlot(1);
    EXPECT_EQ(MyCard, nullptr);
    EXPECT_NE(SelectSteps, nullptr);
    // Closing has to take away the album alone and not the screen opened during the same click.
    EXPECT_EQ(Stack().size(), 1u);
    EXPECT_EQ(Bob().CardCount, 0);
}

// The album's outlines are dark gold strokes on light parchment.
bool OutlinePixel(uint16_t p) {
    // Spreads the 5, 6 and 5 bits of a pixel to 0..255 and weighs them as brightness. 0x8410 gives
    // 131, 129 and 131, so (393 + 774 + 131) / 10 = 129 and counts as outline; white gives 255 and
    // does not.
    const int r = ((p >> 11) & 31) * 255 / 31, g = ((p >> 5) & 63) * 255 / 63, b = (p & 31) * 255 / 31;
    return (r * 3 + g * 6 + b) / 10 < 150;
}

// A copy of the back buffer, so that frames drawn later do not change it. At does not check its
// range; callers stay inside the screen.
struct Screen {
    std::vector<uint16_t> pixels;

    static Screen Drawn() {
        UI_Manage->Run();
        return {std::vector<uint16_t>(GData.BackBuffer, GData.BackBuffer + GData.ScreenW * GData.ScreenH)};
    }
    uint16_t At(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * GData.ScreenW + x]; }
};

// How many of the points along one side of a rectangle, in its middle half,
// have an outline pixel 1 to 4 pixels outside it, and of how many.
struct SideHits {
    int hit = 0;
    int points = 0;
};
// The side runs from (x0, y0) to (x1, y1), straight across or straight down, and (outX, outY) is
// the one-pixel step away from the rectangle.
SideHits OutlineBeside(const Screen& screen, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t outX,
                       int32_t outY) {
    SideHits hits;
    const int32_t steps = std::max(x1 - x0, y1 - y0);
    // Leaves out a quarter at each end, and so the corners: a side of 96 is looked at from 24 to
    // 71, which makes 48 points.
    for (int32_t i = steps / 4; i < steps * 3 / 4; ++i) {
        const int32_t x = x0 + (x1 - x0) * i / steps;
        const int32_t y = y0 + (y1 - y0) * i / steps;
        bool found = false;
        // Stops at the first outline pixel, so a thick stroke counts once for each point.
        for (int32_t d = 1; d <= 4 && !found; ++d) {
            found = OutlinePixel(screen.At(x + outX * d, y + outY * d));
        }
        hits.hit += found ? 1 : 0;
        ++hits.points;
    }
    return hits;
}

// A hand holds at most eight cards; each of their places on the album has
// an outline around the card (its face and the caption under it), and the
// card help, written at (322, 322), runs across none.
TEST_F(CardAlbum, OutlinesTheEightPlacesACardCanTakeAndLeavesTheHelpClear) {
    OpenMyCard();
    const Screen album = Screen::Drawn();
    const PictureRecord* face = GameMain->PicTable[54 + ckLimitUp];
    const PictureRecord* caption = GameMain->PicTable[75 + ckLimitUp];
    ASSERT_NE(face, nullptr);
    ASSERT_NE(caption, nullptr);
    for (int s = 1; s <= 8; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        const int32_t x = 128 + 96 * ((s - 1) % 6);
        const int32_t y = 192 + 128 * ((s - 1) / 6);
        const int32_t left = x + face->OwnX;
        const int32_t right = left + face->Width;
        const int32_t top = y + face->OwnY;
        const int32_t bottom = y + 96 + caption->OwnY + caption->Height;
        // Right and bottom are exclusive, so those sides start from the last pixel inside; the
        // first step then lands just outside, as it does on the left and at the top.
        const SideHits sides[] = {OutlineBeside(album, left, top, right, top, 0, -1),
                                  OutlineBeside(album, left, bottom - 1, right, bottom - 1, 0, 1),
                                  OutlineBeside(album, left, top, left, bottom, -1, 0),
                                  OutlineBeside(album, right - 1, top, right - 1, bottom, 1, 0)};
        for (const SideHits& side : sides) {
            // A quarter of the points is enough, 12 of 48, so a stroke may have gaps or wander.
            EXPECT_GE(side.hit * 4, side.points) << side.hit << " of " << side.points << " points";
        }
    }

    // Where each help text shows: what changes on the album while a card is
    // pointed at, away from the card (behind the album the background's
    // particles move from frame to frame).
    const ScreenBox sheet{60, 40, 740, 520};
    // Starts inside out, so the first changed pixel sets all four edges. If nothing changes, Left
    // stays above Right and the assertion after the loop fails. The box grows over all card kinds.
    ScreenBox help{GData.ScreenW, GData.ScreenH, 0, 0};
    for (int kind = ckLimitUp; kind <= ckCasinoRed; ++kind) {
        Bob().Cards[0] = kind;
        GData.MouseX = GData.MouseY = 0;
        const Screen away = Screen::Drawn();
        GData.MouseX = 128 + 48;
        GData.MouseY = 192 + 48;
        const Screen pointed = Screen::Drawn();
        for (int32_t y = sheet.Top; y < sheet.Bottom; ++y) {
            for (int32_t x = sheet.Left; x < sheet.Right; ++x) {
                // Leaves out the corner up to x 224 = 128 + 96 and y 320 = 192 + 128, which holds
                // slot 1, since the card itself may change when pointed at.
                if ((x >= 224 || y >= 320) && away.At(x, y) != pointed.At(x, y)) {
                    help = {std::min(help.Left, x), std::min(help.Top, y), std::max(help.Right, x + 1),
                            std::max(help.Bottom, y + 1)};
                }
            }
        }
    }
    ASSERT_LT(help.Left, help.Right) << "the help shows";
    EXPECT_GE(help.Left, 322);
    EXPECT_GE(help.Top, 322);
    int outline = 0;
    for (int32_t y = help.Top; y < help.Bottom; ++y) {
        for (int32_t x = help.Left; x < help.Right; ++x) {
            // Reads the first picture, taken before a card was pointed at; in the later ones the
            // help's own dark letters would count as outline.
            outline += OutlinePixel(album.At(x, y)) ? 1 : 0;
        }
    }
    EXPECT_EQ(outline, 0) << "outline pixels under the help at (" << help.Left << ", " << help.Top << ") .. ("
                          << help.Right << ", " << help.Bottom << ")";
}

}  // namespace
