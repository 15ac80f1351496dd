/*
 * Projects small solids and polygons from a 2:1 isometric world onto a canvas. Box and
 * GroundShadow give corners in world units, the view turns them into screen points, and Face
 * paints such points as a filled, grained and inked polygon. Nothing here sorts by depth, so
 * callers must draw from back to front.
 */
#include "tools/sprites_iso.h"

#include <algorithm>

namespace vornbuild {

std::vector<raster::Point> IsoView::At(const std::vector<V3>& points) const {
    std::vector<raster::Point> out;
    out.reserve(points.size());
    for (const V3& p : points) {
        out.push_back(At(p));
    }
    return out;
}

void IsoPainter::Face(const std::vector<V3>& corners, raster::Colour top, raster::Colour bottom, float grain,
                      float inkWidth) {
    const std::vector<raster::Point> points = view_.At(corners);
    // There must be at least one corner, as the first starts the height range. The gradient then
    // spans exactly this polygon's screen height.
    float y0 = points[0].y, y1 = points[0].y;
    for (const raster::Point& p : points) {
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const raster::Shape shape = raster::Polygon(points);
    raster::Fill(canvas_, shape, raster::Paint::Linear({0, y0}, {0, y1}, top, bottom));
    if (grain > 0) {
        raster::Grain(canvas_, shape, 3.0f, grain, static_cast<uint32_t>(points[0].x * 131 + points[0].y * 17));
    }
    if (inkWidth > 0) {
        raster::Stroke(canvas_, shape, raster::WithAlpha(ink_, 0.85f), inkWidth);
    }
}

void IsoPainter::Box(float x0, float y0, float x1, float y1, float z0, float z1, raster::Colour colour) {
    // Only the three faces the viewer can see are painted, at y1, x1 and z1, so these must be the
    // larger values.
    Face({{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}}, LitLeft(colour), colour);
    Face({{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}, ShadedRight(colour),
         raster::Darker(ShadedRight(colour), 0.08f));
    Face({{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}, LitTop(colour));
}

void IsoPainter::Seam(V3 from, V3 to, float alpha, float width) {
    raster::Fill(canvas_, raster::Line(view_.At(from), view_.At(to), width), raster::WithAlpha(ink_, alpha));
}

// The footprint grows by spread in x but half of it in y: with spread 4 the front corner moves 2
// right and 3 down on screen.
void IsoPainter::GroundShadow(float x0, float y0, float x1, float y1, float spread, float strength) {
    // Cast towards the lower right, away from the light.
    const std::vector<raster::Point> points =
        view_.At({{x0, y0, 0}, {x1 + spread, y0, 0}, {x1 + spread, y1 + spread * 0.5f, 0}, {x0, y1 + spread * 0.5f, 0}});
    raster::Fill(canvas_, raster::Polygon(points), raster::WithAlpha(ink_, strength), spread);
}

raster::Colour LitLeft(raster::Colour colour) { return raster::Lighter(colour, 0.06f); }
raster::Colour ShadedRight(raster::Colour colour) { return raster::Darker(colour, 0.22f); }
raster::Colour LitTop(raster::Colour colour) { return raster::Lighter(colour, 0.18f); }

}  // namespace vornbuild
