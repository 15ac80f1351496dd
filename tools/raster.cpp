/*
 * Paints shapes onto a float canvas and converts the result to and from game pictures. A Shape is
 * a distance function with a box: the box limits which pixels Fill visits, the distance at each
 * pixel centre becomes coverage, Paint::At supplies the colour and Canvas::Blend lays it over what
 * is there. Canvas stores premultiplied pixels, while Get, Set and Blend speak straight alpha, so
 * code outside the class converts through them; BlurInPlace alone works on the stored values
 * directly. The noise is a pure function of position, scale and salt, so repeated runs give the
 * same grain.
 */
#include "tools/raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace raster {

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Coverage scales alpha first, then alpha scales the colour: opaque red at coverage 0.25 becomes
// {0.25, 0, 0, 0.25}.
Colour Premultiplied(const Colour& c, float coverage) {
    const float a = c.a * coverage;
    return {c.r * a, c.g * a, c.b * a, a};
}

// Both sides must be premultiplied. Half-transparent white, stored as 0.5 in each channel, over
// opaque black gives grey 0.5 with alpha 1.
void BlendPremultiplied(Colour& dst, const Colour& src) {
    const float keep = 1.0f - src.a;
    dst.r = src.r + dst.r * keep;
    dst.g = src.g + dst.g * keep;
    dst.b = src.b + dst.b * keep;
    dst.a = src.a + dst.a * keep;
}

// One spare pixel on each side leaves room for the soft edge: a span from 2.3 to 5.1 becomes 1 to
// 7.
Box BoxAround(float x0, float y0, float x1, float y1) {
    return {static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
            static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
}

Box Grown(const Box& box, float by) {
    const int grow = static_cast<int>(std::ceil(by));
    return {box.x0 - grow, box.y0 - grow, box.x1 + grow, box.y1 + grow};
}

Box Clipped(const Box& box, const Canvas& canvas) {
    return {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, canvas.Width()),
            std::min(box.y1, canvas.Height())};
}

// Negative coordinates wrap when cast to unsigned, which is well defined, so the noise carries on
// left of and above zero.
uint32_t Hash(int x, int y, uint32_t salt) {
    uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^
                 salt * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h;
}

float Lattice(int x, int y, uint32_t salt) {
    return static_cast<float>(Hash(x, y, salt) & 0xFFFFu) / 65535.0f;
}

// The slope is 0 at both ends, so neighbouring noise cells meet without a crease. 0.25 maps to
// about 0.156.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

Colour FromRgb(uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

Colour Mix(const Colour& from, const Colour& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Colour Lighter(const Colour& colour, float amount) {
    return Mix(colour, {1, 1, 1, colour.a}, amount);
}

Colour Darker(const Colour& colour, float amount) {
    return Mix(colour, {0, 0, 0, colour.a}, amount);
}

Colour WithAlpha(Colour colour, float alpha) {
    colour.a = alpha;
    return colour;
}

// The shift is the centre minus the rotated centre, which keeps the centre in place. As y points
// down, a positive angle turns clockwise on screen: a quarter turn about (10, 0) takes (11, 0) to
// (10, 1).
Transform Rotation(Point centre, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c, -s, s, c, centre.x - c * centre.x + s * centre.y, centre.y - s * centre.x - c * centre.y};
}

Transform Scaling(Point centre, float sx, float sy) {
    return {sx, 0, 0, sy, centre.x - sx * centre.x, centre.y - sy * centre.y};
}

// This is the matrix product second * first, so order matters. Doubling about the origin and then
// shifting by 5 takes x = 1 to 7; the other order gives 12.
Transform Then(const Transform& first, const Transform& second) {
    return {second.xx * first.xx + second.xy * first.yx,
            second.xx * first.xy + second.xy * first.yy,
            second.yx * first.xx + second.yy * first.yx,
            second.yx * first.xy + second.yy * first.yy,
            second.xx * first.dx + second.xy * first.dy + second.dx,
            second.yx * first.dx + second.yy * first.dy + second.dy};
}

std::vector<Point> Apply(const Transform& transform, const std::vector<Point>& points) {
    std::vector<Point> out;
    out.reserve(points.size());
    for (const Point& p : points) {
        out.push_back(transform.Apply(p));
    }
    return out;
}

Paint Paint::Solid(Colour colour) {
    Paint paint;
    paint.c0_ = colour;
    return paint;
}

Paint Paint::Linear(Point from, Point to, Colour c0, Colour c1) {
    Paint paint;
    paint.kind_ = Kind::Linear;
    paint.a_ = from;
    paint.b_ = to;
    paint.c0_ = c0;
    paint.c1_ = c1;
    return paint;
}

Paint Paint::Radial(Point centre, float radius, Colour inner, Colour outer) {
    Paint paint;
    paint.kind_ = Kind::Radial;
    paint.a_ = centre;
    paint.radius_ = std::max(radius, 1e-3f);
    paint.c0_ = inner;
    paint.c1_ = outer;
    return paint;
}

Colour Paint::At(float x, float y) const {
    switch (kind_) {
        case Kind::Solid:
            return c0_;
        case Kind::Linear: {
            const float ex = b_.x - a_.x;
            const float ey = b_.y - a_.y;
            const float lengthSquared = ex * ex + ey * ey;
            // Projects the point onto the line from a_ to b_: with ends at x = 0 and 10, x = 2.5
            // gives 25 / 100 = 0.25. Equal ends would divide by zero, so they give c0_ everywhere.
            const float t = lengthSquared > 0 ? ((x - a_.x) * ex + (y - a_.y) * ey) / lengthSquared : 0.0f;
            return Mix(c0_, c1_, Clamp01(t));
        }
        case Kind::Radial:
            return Mix(c0_, c1_, Clamp01(Length(x - a_.x, y - a_.y) / radius_));
    }
    return c0_;
}

Shape Rect(float x, float y, float width, float height) {
    return RoundRect(x, y, width, height, 0.0f);
}

Shape RoundRect(float x, float y, float width, float height, float radius) {
    const float hx = width / 2, hy = height / 2;
    const float cx = x + hx, cy = y + hy;
    // Corners cannot be rounder than half the shorter side: a 20 by 10 box asked for radius 8 gets
    // 5.
    const float r = std::clamp(radius, 0.0f, std::min(hx, hy));
    return {[=](float px, float py) {
                // qx and qy measure from a core rectangle shrunk by r on each side. Outside the
                // core the Length term counts; inside it the min term gives the negative distance
                // to the nearest side. Subtracting r then grows the core back with round corners.
                // At the centre of a 20 by 10 box with r = 0 they are -10 and -5, giving -5.
                const float qx = std::fabs(px - cx) - (hx - r);
                const float qy = std::fabs(py - cy) - (hy - r);
                return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
            },
            BoxAround(x, y, x + width, y + height)};
}

Shape Ellipse(float cx, float cy, float rx, float ry) {
    rx = std::max(rx, 1e-3f);
    ry = std::max(ry, 1e-3f);
    return {[=](float px, float py) {
                // A close approximation of the true distance, exact on circles.
                const float x = px - cx, y = py - cy;
                const float k0 = Length(x / rx, y / ry);
                const float k1 = Length(x / (rx * rx), y / (ry * ry));
                // At the centre k1 is 0, so the shorter radius stands in. On a circle of radius 5,
                // a point 8 away has k0 = 1.6 and k1 = 0.32, giving 1.6 * 0.6 / 0.32 = 3.
                return k1 > 0 ? k0 * (k0 - 1.0f) / k1 : -std::min(rx, ry);
            },
            BoxAround(cx - rx, cy - ry, cx + rx, cy + ry)};
}

Shape Circle(float cx, float cy, float radius) { return Ellipse(cx, cy, radius, radius); }

Shape Polygon(std::vector<Point> points) {
    if (points.size() < 3) {
        return {[](float, float) { return 1e9f; }, {}};
    }
    float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {[v = std::move(points)](float px, float py) {
                float best = 1e30f;
                bool inside = false;
                // j trails i by one and starts at the last point, so the closing edge is included.
                for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
                    const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
                    const float wx = px - v[i].x, wy = py - v[i].y;
                    const float lengthSquared = ex * ex + ey * ey;
                    const float t = lengthSquared > 0 ? Clamp01((wx * ex + wy * ey) / lengthSquared) : 0.0f;
                    const float bx = wx - ex * t, by = wy - ey * t;
                    best = std::min(best, bx * bx + by * by);
                    // Counts edges crossed by a ray running right; each crossing flips inside. The
                    // first test holds when the two ends lie on different sides of py, so ey is
                    // not zero in the division, and an outline that crosses the ray exactly at a
                    // vertex counts once, not twice.
                    if ((v[i].y > py) != (v[j].y > py) && px < ex * (py - v[i].y) / ey + v[i].x) {
                        inside = !inside;
                    }
                }
                return (inside ? -1.0f : 1.0f) * std::sqrt(best);
            },
            BoxAround(x0, y0, x1, y1)};
}

Shape Line(Point from, Point to, float width) {
    const float half = width / 2;
    return {[=](float px, float py) {
                const float ax = px - from.x, ay = py - from.y;
                const float bx = to.x - from.x, by = to.y - from.y;
                const float lengthSquared = bx * bx + by * by;
                // Clamping h to the segment makes the ends round; equal end points leave a dot of
                // diameter width.
                const float h = lengthSquared > 0 ? Clamp01((ax * bx + ay * by) / lengthSquared) : 0.0f;
                return Length(ax - bx * h, ay - by * h) - half;
            },
            BoxAround(std::min(from.x, to.x) - half, std::min(from.y, to.y) - half,
                      std::max(from.x, to.x) + half, std::max(from.y, to.y) + half)};
}

Shape Union(const Shape& a, const Shape& b) {
    return {[da = a.distance, db = b.distance](float x, float y) { return std::min(da(x, y), db(x, y)); },
            {std::min(a.bounds.x0, b.bounds.x0), std::min(a.bounds.y0, b.bounds.y0),
             std::max(a.bounds.x1, b.bounds.x1), std::max(a.bounds.y1, b.bounds.y1)}};
}

// Inside means inside both, so the larger distance decides. Shapes far enough apart give a
// reversed box, over which Fill's loops do not run.
Shape Intersect(const Shape& a, const Shape& b) {
    return {[da = a.distance, db = b.distance](float x, float y) { return std::max(da(x, y), db(x, y)); },
            {std::max(a.bounds.x0, b.bounds.x0), std::max(a.bounds.y0, b.bounds.y0),
             std::min(a.bounds.x1, b.bounds.x1), std::min(a.bounds.y1, b.bounds.y1)}};
}

// Negating the cut's distance swaps its inside and outside. Cutting cannot enlarge a, so its box
// still holds.
Shape Subtract(const Shape& a, const Shape& cut) {
    return {[da = a.distance, dc = cut.distance](float x, float y) { return std::max(da(x, y), -dc(x, y)); },
            a.bounds};
}

Shape Moved(const Shape& shape, float dx, float dy) {
    // Floor on the low side and one more on the high side cover a fractional shift: dx = 2.5 moves
    // x0 by 2 and x1 by 3.
    const int ix = static_cast<int>(std::floor(dx)), iy = static_cast<int>(std::floor(dy));
    return {[d = shape.distance, dx, dy](float x, float y) { return d(x - dx, y - dy); },
            {shape.bounds.x0 + ix, shape.bounds.y0 + iy, shape.bounds.x1 + ix + 1, shape.bounds.y1 + iy + 1}};
}

Canvas::Canvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

Colour Canvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {};
    }
    const Colour& p = pixels_[static_cast<size_t>(y) * width_ + x];
    if (p.a <= 0) {
        return {};
    }
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

void Canvas::Set(int x, int y, Colour colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    // Replaces the pixel, alpha included. With alpha 0 the colour is stored as zeros and lost.
    pixels_[static_cast<size_t>(y) * width_ + x] = Premultiplied(colour, 1.0f);
}

void Canvas::Blend(int x, int y, Colour colour, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) {
        return;
    }
    BlendPremultiplied(pixels_[static_cast<size_t>(y) * width_ + x], Premultiplied(colour, Clamp01(coverage)));
}

void Canvas::Clear(Colour colour) { std::fill(pixels_.begin(), pixels_.end(), Premultiplied(colour, 1.0f)); }

std::vector<uint8_t> Canvas::ToRgba8() const {
    std::vector<uint8_t> out;
    out.reserve(pixels_.size() * 4);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Colour c = Get(x, y);
            for (const float channel : {c.r, c.g, c.b, c.a}) {
                out.push_back(static_cast<uint8_t>(std::lround(Clamp01(channel) * 255.0f)));
            }
        }
    }
    return out;
}

void Fill(Canvas& canvas, const Shape& shape, const Paint& paint, float feather) {
    feather = std::max(feather, 1.0f);
    const Box box = Clipped(Grown(shape.bounds, feather), canvas);
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // Half coverage lies on the edge itself. With a feather of 4, distance -2 gives 1, 1
            // gives 0.25 and 2 gives 0, so half the soft edge falls outside the shape, which is
            // why the box is grown.
            const float coverage = Clamp01(0.5f - shape.distance(px, py) / feather);
            if (coverage > 0) {
                canvas.Blend(x, y, paint.At(px, py), coverage);
            }
        }
    }
}

void Fill(Canvas& canvas, const Shape& shape, Colour colour, float feather) {
    Fill(canvas, shape, Paint::Solid(colour), feather);
}

void Stroke(Canvas& canvas, const Shape& shape, Colour colour, float width) {
    const float half = width / 2;
    // Taking the absolute distance turns the edge into the middle of a band: width 4 covers
    // distances from -2 to 2. The outer half can leave the shape's own box, hence the larger one.
    const Shape ring{[d = shape.distance, half](float x, float y) { return std::fabs(d(x, y)) - half; },
                     Grown(shape.bounds, half + 1)};
    Fill(canvas, ring, colour);
}

float ValueNoise(float x, float y, float scale, uint32_t salt) {
    const float fx = x / std::max(scale, 1e-3f), fy = y / std::max(scale, 1e-3f);
    // Floor, unlike a plain cast, also rounds negatives down: -0.3 lies in cell -1 at fraction
    // 0.7.
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const float tx = Smooth(fx - ix), ty = Smooth(fy - iy);
    const float top = Lattice(ix, iy, salt) + (Lattice(ix + 1, iy, salt) - Lattice(ix, iy, salt)) * tx;
    const float bottom =
        Lattice(ix, iy + 1, salt) + (Lattice(ix + 1, iy + 1, salt) - Lattice(ix, iy + 1, salt)) * tx;
    return top + (bottom - top) * ty;
}

float FractalNoise(float x, float y, float scale, int octaves, uint32_t salt) {
    float sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x, y, scale, salt + static_cast<uint32_t>(i) * 7919u) * weight;
        total += weight;
        weight *= 0.5f;
        scale *= 0.5f;
    }
    // Dividing by the weights used, 1.75 for three octaves, keeps the result in 0..1; no octaves
    // give the midpoint.
    return total > 0 ? sum / total : 0.5f;
}

void Grain(Canvas& canvas, const Shape& area, float scale, float strength, uint32_t salt) {
    const Box box = Clipped(Grown(area.bounds, 1), canvas);
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float coverage = Clamp01(0.5f - area.distance(px, py));
            const Colour c = canvas.Get(x, y);
            if (coverage <= 0 || c.a <= 0) {
                continue;
            }
            const float n = FractalNoise(px, py, scale, 3, salt) * 2.0f - 1.0f;
            // One factor for all three channels changes brightness more than hue. With strength
            // 0.2, n = -0.5 and full coverage it is 0.9.
            const float factor = 1.0f + strength * n * coverage;
            canvas.Set(x, y, {Clamp01(c.r * factor), Clamp01(c.g * factor), Clamp01(c.b * factor), c.a});
        }
    }
}

void BlurInPlace(Canvas& canvas, int radius) {
    if (radius <= 0 || canvas.width_ == 0 || canvas.height_ == 0) {
        return;
    }
    const int w = canvas.width_, h = canvas.height_;
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    std::vector<Colour> line;
    // One box pass along a row or column; beyond the canvas counts as clear.
    const auto pass = [&](int count, int length, auto at) {
        for (int i = 0; i < count; ++i) {
            // The line is copied first because the pass writes over its source, and the old values
            // are still needed when they leave the window.
            line.assign(static_cast<size_t>(length), Colour{});
            for (int k = 0; k < length; ++k) {
                line[k] = at(i, k);
            }
            Colour sum{};
            for (int k = 0; k <= std::min(radius, length - 1); ++k) {
                sum = {sum.r + line[k].r, sum.g + line[k].g, sum.b + line[k].b, sum.a + line[k].a};
            }
            for (int k = 0; k < length; ++k) {
                at(i, k) = {sum.r * norm, sum.g * norm, sum.b * norm, sum.a * norm};
                // Sliding the sum costs the same at any radius. With radius 2, moving on from k =
                // 3 adds line[6] and drops line[1].
                const int enter = k + radius + 1, leave = k - radius;
                if (enter < length) {
                    sum = {sum.r + line[enter].r, sum.g + line[enter].g, sum.b + line[enter].b, sum.a + line[enter].a};
                }
                if (leave >= 0) {
                    sum = {sum.r - line[leave].r, sum.g - line[leave].g, sum.b - line[leave].b, sum.a - line[leave].a};
                }
            }
        }
    };
    auto& px = canvas.pixels_;
    for (int round = 0; round < 3; ++round) {
        // Rows, then columns: two passes along lines replace one square window. Premultiplied
        // values matter here, as clear pixels would otherwise bleed their colour into the edges.
        pass(h, w, [&](int row, int k) -> Colour& { return px[static_cast<size_t>(row) * w + k]; });
        pass(w, h, [&](int column, int k) -> Colour& { return px[static_cast<size_t>(k) * w + column]; });
    }
}

// Blend ignores target pixels outside dst, so x and y may be negative. A shifted copy within one
// canvas could read pixels it has already painted.
void Composite(Canvas& dst, const Canvas& src, int x, int y, float opacity) {
    for (int sy = 0; sy < src.Height(); ++sy) {
        for (int sx = 0; sx < src.Width(); ++sx) {
            const Colour c = src.Get(sx, sy);
            if (c.a > 0) {
                dst.Blend(x + sx, y + sy, c, opacity);
            }
        }
    }
}

void DropShadow(Canvas& dst, const Canvas& layer, int dx, int dy, int radius, Colour colour) {
    // The margin of radius on each side gives the blur room to spread; the final Composite
    // subtracts it again, so a layer pixel at 0 lands at dx.
    Canvas shadow(layer.Width() + 2 * radius, layer.Height() + 2 * radius);
    for (int y = 0; y < layer.Height(); ++y) {
        for (int x = 0; x < layer.Width(); ++x) {
            const float a = layer.Get(x, y).a;
            if (a > 0) {
                shadow.Set(x + radius, y + radius, WithAlpha(colour, a * colour.a));
            }
        }
    }
    BlurInPlace(shadow, radius / 2 + 1);
    Composite(dst, shadow, dx - radius, dy - radius);
}

uint16_t ToRgb565(const Colour& colour) {
    const auto channel = [](float v, int levels) {
        return static_cast<uint16_t>(std::lround(Clamp01(v) * static_cast<float>(levels)));
    };
    uint16_t value = static_cast<uint16_t>(channel(colour.r, 31) << 11 | channel(colour.g, 63) << 5 |
                                           channel(colour.b, 31));
    if (value == vxfmt::kColourKey) {
        value = static_cast<uint16_t>(value | (1 << 5));
    }
    return value;
}

vxfmt::Picture ToKeyedPicture(const Canvas& canvas, std::string name) {
    vxfmt::Picture picture;
    picture.name = std::move(name);
    picture.width = static_cast<uint16_t>(canvas.Width());
    picture.height = static_cast<uint16_t>(canvas.Height());
    picture.kind = vxfmt::PixelKind::ColourKeyed;
    picture.pixels.reserve(static_cast<size_t>(canvas.Width()) * canvas.Height());
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const Colour c = canvas.Get(x, y);
            // ToRgb565 steps off the key, so an opaque pixel does not turn into a hole.
            picture.pixels.push_back(c.a < 0.5f ? vxfmt::kColourKey : ToRgb565(c));
        }
    }
    return picture;
}

vxfmt::Picture ToAlphaPicture(const Canvas& canvas, std::string name) {
    vxfmt::Picture picture = ToKeyedPicture(canvas, std::move(name));
    picture.kind = vxfmt::PixelKind::Alpha;
    picture.alpha.reserve(picture.pixels.size());
    size_t i = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x, ++i) {
            const Colour c = canvas.Get(x, y);
            const auto alpha = static_cast<uint8_t>(std::lround(Clamp01(c.a) * 255.0f));
            picture.alpha.push_back(alpha);
            // Overwrites the keyed result, whose half-opacity cut would lose faint pixels: alpha
            // 0.2 is stored as 51 with its own colour. An alpha that rounds to 0 gets the key.
            picture.pixels[i] = alpha == 0 ? vxfmt::kColourKey : ToRgb565(c);
        }
    }
    return picture;
}

Canvas FromPicture(const vxfmt::Picture& picture) {
    Canvas canvas(picture.width, picture.height);
    size_t i = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x, ++i) {
            // Missing pixels read as 0 and missing alpha entries as clear, so short planes are not
            // read past their end.
            const uint16_t p = i < picture.pixels.size() ? picture.pixels[i] : 0;
            float alpha = 1.0f;
            if (picture.kind == vxfmt::PixelKind::ColourKeyed && p == vxfmt::kColourKey) {
                alpha = 0.0f;
            } else if (picture.kind == vxfmt::PixelKind::Alpha) {
                alpha = i < picture.alpha.size() ? static_cast<float>(picture.alpha[i]) / 255.0f : 0.0f;
            }
            canvas.Set(x, y,
                       {static_cast<float>(p >> 11) / 31.0f, static_cast<float>((p >> 5) & 0x3F) / 63.0f,
                        static_cast<float>(p & 0x1F) / 31.0f, alpha});
        }
    }
    return canvas;
}

}  // namespace raster
