#pragma once
// A small software drawing library for the content builder's procedural art:
// an RGBA canvas, anti-aliased shapes described by signed distances (so one
// fill routine serves rectangles, ellipses, polygons and thick lines, and a
// wider feather turns any of them into a soft shadow), gradients, value noise
// for texture, blur, compositing and conversion to the game's pictures.
//
// Coordinates are floats in pixels; pixel (x, y) covers [x, x+1) x [y, y+1)
// and is sampled at its centre.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/formats.h"

namespace raster {

// Straight (not premultiplied) alpha, every channel 0..1.
struct Colour {
    float r = 0, g = 0, b = 0, a = 0;
};

Colour FromRgb(uint32_t rgb, float alpha = 1.0f);  // 0xRRGGBB
Colour Mix(const Colour& from, const Colour& to, float t);
Colour Lighter(const Colour& colour, float amount);  // towards white, 0..1
Colour Darker(const Colour& colour, float amount);   // towards black, 0..1
Colour WithAlpha(Colour colour, float alpha);

struct Point {
    float x = 0, y = 0;
};

// Rotation and scale about an origin, then a shift: enough to tumble leaves
// and pose limbs.
struct Transform {
    float xx = 1, xy = 0, yx = 0, yy = 1;  // the 2x2 matrix, rows
    float dx = 0, dy = 0;
    Point Apply(Point p) const { return {xx * p.x + xy * p.y + dx, yx * p.x + yy * p.y + dy}; }
};
Transform Rotation(Point centre, float radians);
Transform Scaling(Point centre, float sx, float sy);
Transform Then(const Transform& first, const Transform& second);
std::vector<Point> Apply(const Transform& transform, const std::vector<Point>& points);

// What a shape is filled with.
class Paint {
public:
    static Paint Solid(Colour colour);
    // Colour c0 at `from`, c1 at `to`, clamped beyond both ends.
    static Paint Linear(Point from, Point to, Colour c0, Colour c1);
    // `inner` at the centre, `outer` from `radius` on.
    static Paint Radial(Point centre, float radius, Colour inner, Colour outer);

    Colour At(float x, float y) const;

private:
    enum class Kind { Solid, Linear, Radial };
    Kind kind_ = Kind::Solid;
    Point a_{}, b_{};
    float radius_ = 1;
    Colour c0_{}, c1_{};
};

// Integer pixel box, half-open.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A shape: its signed distance (negative inside, in pixels) and a box that
// holds everything inside it.
struct Shape {
    std::function<float(float x, float y)> distance;
    Box bounds;
};

Shape Rect(float x, float y, float width, float height);
Shape RoundRect(float x, float y, float width, float height, float radius);
Shape Ellipse(float cx, float cy, float rx, float ry);
Shape Circle(float cx, float cy, float radius);
// Any simple or self-touching polygon, filled by the even-odd rule.
Shape Polygon(std::vector<Point> points);
// A thick line with round ends.
Shape Line(Point from, Point to, float width);
Shape Union(const Shape& a, const Shape& b);
Shape Intersect(const Shape& a, const Shape& b);
Shape Subtract(const Shape& a, const Shape& cut);
Shape Moved(const Shape& shape, float dx, float dy);

// An RGBA picture being painted.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Transparent outside the canvas.
    Colour Get(int x, int y) const;
    // Outside the canvas these do nothing.
    void Set(int x, int y, Colour colour);
    void Blend(int x, int y, Colour colour, float coverage = 1.0f);  // source over

    void Clear(Colour colour = {});
    // 8-bit RGBA rows, straight alpha (for image files).
    std::vector<uint8_t> ToRgba8() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;  // premultiplied, so blending and blurring stay simple
    friend void BlurInPlace(Canvas& canvas, int radius);
};

// Fills a shape. `feather` is the width of the soft edge in pixels: 1 gives a
// clean anti-aliased edge, more gives a soft shadow.
void Fill(Canvas& canvas, const Shape& shape, const Paint& paint, float feather = 1.0f);
void Fill(Canvas& canvas, const Shape& shape, Colour colour, float feather = 1.0f);
// Draws the outline of a shape, `width` pixels wide, centred on its edge.
void Stroke(Canvas& canvas, const Shape& shape, Colour colour, float width);

// Smooth noise, 0..1, with features about `scale` pixels apart.
float ValueNoise(float x, float y, float scale, uint32_t salt);
// Several octaves of value noise, 0..1.
float FractalNoise(float x, float y, float scale, int octaves, uint32_t salt);
// Brightens and darkens what is already painted inside `area` by noise, by up
// to +-strength: grain on walls, roofs and grass.
void Grain(Canvas& canvas, const Shape& area, float scale, float strength, uint32_t salt);

// Three box blurs of `radius` pixels (close to a Gaussian), colour and alpha.
void BlurInPlace(Canvas& canvas, int radius);
// Draws `src` with its top-left at (x, y), source over, at `opacity`.
void Composite(Canvas& dst, const Canvas& src, int x, int y, float opacity = 1.0f);
// A soft shadow of what `layer` covers: its alpha blurred, tinted `colour`,
// drawn into `dst` shifted by (dx, dy). Composite the layer itself afterwards.
void DropShadow(Canvas& dst, const Canvas& layer, int dx, int dy, int radius, Colour colour);

// RGB565 of a colour (alpha ignored). Never the colour key: a pixel that
// would round to it is nudged one green step.
uint16_t ToRgb565(const Colour& colour);
// A colour-keyed picture: pixels under half opacity become the key, the rest
// are drawn opaque in their own colour.
vxfmt::Picture ToKeyedPicture(const Canvas& canvas, std::string name);
// A picture with an alpha plane; fully transparent pixels also carry the key
// colour, so a drawer that ignores the plane still sees the outline.
vxfmt::Picture ToAlphaPicture(const Canvas& canvas, std::string name);
// Back from a picture of any kind (for contact sheets and tests).
Canvas FromPicture(const vxfmt::Picture& picture);

}  // namespace raster
