/*
 * Draws small shapes, gradients and pictures with the raster tools and reads single values back to
 * pin down what happens at their edges. Each test builds its own canvases and paints, so no state
 * is shared and the order of the tests does not matter.
 */
#include "tools/raster.h"

#include <gtest/gtest.h>

namespace {

using raster::Canvas;
using raster::Colour;

TEST(Raster, ShapesReachingPastTheEdgesAreClippedNotWrapped) {
    Canvas canvas(8, 8);
    const Colour red = raster::FromRgb(0xFF0000);
    // A disc centred on the top-left corner and a bar running off the right.
    raster::Fill(canvas, raster::Circle(0, 0, 4), red);
    raster::Fill(canvas, raster::Rect(6, 6, 20, 20), red);
    // The outline at -5 with a width of 3 runs wholly outside the 8 by 8 canvas, so this call must
    // add no pixel.
    raster::Stroke(canvas, raster::Rect(-5, -5, 30, 30), red, 3);
    EXPECT_FLOAT_EQ(canvas.Get(0, 0).a, 1.0f);
    EXPECT_FLOAT_EQ(canvas.Get(7, 7).a, 1.0f);
    EXPECT_FLOAT_EQ(canvas.Get(4, 6).a, 0.0f);  // nothing wrapped onto the next row
    EXPECT_FLOAT_EQ(canvas.Get(-1, 3).a, 0.0f);
    EXPECT_FLOAT_EQ(canvas.Get(8, 3).a, 0.0f);

    Canvas small(3, 3);
    small.Clear(red);
    Canvas target(4, 4);
    // The 3 by 3 source lands on columns 2 to 4 and rows -1 to 1, so only columns 2 and 3 of rows
    // 0 and 1 reach the target.
    raster::Composite(target, small, 2, -1);
    EXPECT_FLOAT_EQ(target.Get(3, 0).a, 1.0f);
    EXPECT_FLOAT_EQ(target.Get(1, 0).a, 0.0f);
    EXPECT_FLOAT_EQ(target.Get(3, 2).a, 0.0f);
}

TEST(Raster, GradientsHoldTheirEndColoursBeyondTheEnds) {
    const Colour black = raster::FromRgb(0x000000);
    const Colour white = raster::FromRgb(0xFFFFFF);
    const raster::Paint linear = raster::Paint::Linear({10, 0}, {20, 0}, black, white);
    EXPECT_FLOAT_EQ(linear.At(10, 5).r, 0.0f);
    EXPECT_FLOAT_EQ(linear.At(-50, 5).r, 0.0f);
    EXPECT_FLOAT_EQ(linear.At(20, 5).r, 1.0f);
    EXPECT_FLOAT_EQ(linear.At(90, 5).r, 1.0f);
    // The axis is horizontal, so y has no effect: (15 - 10) / (20 - 10) = 0.5.
    EXPECT_NEAR(linear.At(15, 99).r, 0.5f, 1e-6);
    const raster::Paint radial = raster::Paint::Radial({0, 0}, 10, white, black);
    EXPECT_FLOAT_EQ(radial.At(0, 0).r, 1.0f);
    // The distance is 50, five times the radius, so the outer colour holds.
    EXPECT_FLOAT_EQ(radial.At(30, 40).r, 0.0f);
}

TEST(Raster, PicturesKeepTransparencyAndNeverUseTheKeyForOpaquePixels) {
    Canvas canvas(2, 1);
    canvas.Set(0, 0, raster::FromRgb(0xFF00FF));  // exactly the key colour, opaque
    const vxfmt::Picture keyed = raster::ToKeyedPicture(canvas, "a");
    EXPECT_NE(keyed.pixels[0], vxfmt::kColourKey);
    EXPECT_EQ(keyed.pixels[1], vxfmt::kColourKey);

    canvas.Set(1, 0, raster::FromRgb(0x00FF00, 0.5f));
    const vxfmt::Picture alpha = raster::ToAlphaPicture(canvas, "b");
    ASSERT_EQ(alpha.alpha.size(), 2u);
    EXPECT_EQ(alpha.alpha[0], 255);
    // Half of 255 is 127.5, stored as 128; read back that is about 0.502, hence the tolerance
    // below.
    EXPECT_EQ(alpha.alpha[1], 128);
    const Canvas back = raster::FromPicture(alpha);
    EXPECT_NEAR(back.Get(1, 0).a, 0.5f, 0.01f);
    EXPECT_NEAR(back.Get(1, 0).g, 1.0f, 0.01f);
}

}  // namespace
