/*
 * Checks how ShownFrame tells a changed picture from the one it last saw. A call to Changes both
 * compares and remembers, so repeating it with the same picture turns true into false until Forget
 * drops the memory.
 */
#include "platform/shown_frame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(ShownFrameTest, OnlyAChangedOrForgottenPictureIsShownAgain) {
    platform::ShownFrame shown;
    std::vector<uint16_t> frame(8 * 6, 0x1234);
    EXPECT_TRUE(shown.Changes(frame.data(), 8, 6)) << "the first picture";
    EXPECT_FALSE(shown.Changes(frame.data(), 8, 6)) << "the same picture again";
    frame[8 * 6 - 1] = 0x1235;  // the last pixel alone
    EXPECT_TRUE(shown.Changes(frame.data(), 8, 6));
    EXPECT_FALSE(shown.Changes(frame.data(), 8, 6));
    // 8 by 6 and 6 by 8 both have 48 pixels, so comparing the pixels alone would miss this change.
    EXPECT_TRUE(shown.Changes(frame.data(), 6, 8)) << "the same pixels in another shape";
    shown.Forget();
    EXPECT_TRUE(shown.Changes(frame.data(), 6, 8)) << "the window lost its picture";
}

}  // namespace
