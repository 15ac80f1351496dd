#pragma once
// Isometric drawing for the board pieces: a 2:1 view of a small world whose
// x axis runs down-right on screen, y down-left and z up. The viewer stands
// at +x, +y, so faces looking along +x ("right") and +y ("left") are seen.

#include <vector>

#include "tools/raster.h"

namespace vornbuild {

struct V3 {
    float x = 0, y = 0, z = 0;
};

struct IsoView {
    raster::Point origin;  // screen position of world (0, 0, 0)
    raster::Point At(V3 p) const { return {origin.x + (p.x - p.y), origin.y + (p.x + p.y) * 0.5f - p.z}; }
    std::vector<raster::Point> At(const std::vector<V3>& points) const;
};

// Draws faces with the storybook finish: a fill, a little grain, an ink edge.
class IsoPainter {
public:
    IsoPainter(raster::Canvas& canvas, IsoView view, raster::Colour ink)
        : canvas_(canvas), view_(view), ink_(ink) {}

    const IsoView& View() const { return view_; }
    raster::Canvas& Canvas() { return canvas_; }

    // A flat polygon in the world, filled top to bottom from `top` to `bottom`.
    void Face(const std::vector<V3>& corners, raster::Colour top, raster::Colour bottom, float grain = 0.05f,
              float inkWidth = 1.0f);
    void Face(const std::vector<V3>& corners, raster::Colour colour, float grain = 0.05f, float inkWidth = 1.0f) {
        Face(corners, colour, colour, grain, inkWidth);
    }
    // A box standing on the ground rectangle [x0,x1] x [y0,y1] from z0 to z1,
    // lit from the upper left: left face bright, right face in shade.
    void Box(float x0, float y0, float x1, float y1, float z0, float z1, raster::Colour colour);
    // Lines across a face (roof tiles, planks, courses of stone).
    void Seam(V3 from, V3 to, float alpha = 0.35f, float width = 1.0f);
    // A soft dark pool on the ground under a footprint.
    void GroundShadow(float x0, float y0, float x1, float y1, float spread, float strength);

private:
    raster::Canvas& canvas_;
    IsoView view_;
    raster::Colour ink_;
};

// Windows, doors and signs sit on the two visible walls. A wall is the face
// x = const ("right") or y = const ("left"); u runs along it from its back
// end, v upwards.
struct Wall {
    bool right = true;
    float at = 0;     // the x (right) or y (left) of the wall
    float from = 0;   // where u = 0 lies along the other axis
    V3 Point(float u, float v) const {
        return right ? V3{at, from + u, v} : V3{from + u, at, v};
    }
    std::vector<V3> Rect(float u0, float v0, float u1, float v1) const {
        return {Point(u0, v0), Point(u1, v0), Point(u1, v1), Point(u0, v1)};
    }
};

// Shade helpers shared by every piece.
raster::Colour LitLeft(raster::Colour colour);
raster::Colour ShadedRight(raster::Colour colour);
raster::Colour LitTop(raster::Colour colour);

}  // namespace vornbuild
