#pragma once
// What the board-piece generators share: the palette and owner looks read
// from content/art/, and the small pieces (windows, flags, plots) that more
// than one kind of sprite is made of.

#include <string>
#include <vector>

#include "tools/builder.h"
#include "tools/raster.h"
#include "tools/sprites_iso.h"
#include "tools/sprites_sources.h"

namespace vornbuild {

struct Palette {
    raster::Colour ink, shadow;
    raster::Colour grassLight, grassDark, soil, path;
    raster::Colour flowers[3];
    raster::Colour wall, wallWarm, timber, stone, stoneDark, window, windowDark, glass, door, gold, white;

    static Palette Read(const BuildContext& context);
    // A building colour by its palette key (as buildings.txt names them).
    raster::Colour Building(const std::string& key) const;

private:
    ArtSources sources_;
};

// How one owner's lands look.
struct OwnerLook {
    std::string name;  // owners.txt section: unowned, seat1 .. seat4
    bool owned = false;
    raster::Colour flag, roof, trim;
};
// Unowned first, then seats 1..4.
std::vector<OwnerLook> ReadOwnerLooks(const BuildContext& context);

// The grass plot every building stands on: a 32 x 32 unit slab, edged in the
// owner's colour when someone owns it.
void DrawPlot(IsoPainter& painter, const Palette& palette, const OwnerLook& owner, uint32_t salt);
// A pennant on a pole standing at `foot`; `phase` 0..1 moves the wave.
void DrawFlag(IsoPainter& painter, const Palette& palette, V3 foot, float height, raster::Colour cloth, float phase);
// A window with frame, sill and cross bars on a wall.
void DrawWindow(IsoPainter& painter, const Palette& palette, const Wall& wall, float u0, float v0, float u1, float v1,
                raster::Colour glass);
// A small flowering bush on the ground.
void DrawBush(IsoPainter& painter, const Palette& palette, V3 foot, float size, int flower);

// A star with `tips` points, the first pointing up.
std::vector<raster::Point> StarPoints(raster::Point centre, float outer, float inner, int tips);

// Writes a package of the given pictures to data/<path>. Throws on failure.
void WritePictures(const BuildContext& context, const std::string& path, std::vector<vxfmt::Picture> pictures);

}  // namespace vornbuild
