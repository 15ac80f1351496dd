#pragma once
// The story's pictures, painted procedurally. Sizes are what the scene
// scripts place them by.

#include <filesystem>

#include "tools/raster.h"

namespace vornbuild {

raster::Canvas PaintCastleAtDawn();  // 1200 x 600: the opening sweeps 400 pixels along it
raster::Canvas PaintForestRoad();    // 800 x 600
raster::Canvas PaintMarket();        // 800 x 600
raster::Canvas PaintBanner(const std::filesystem::path& font);  // 520 x 150
raster::Canvas PaintTalkPanel(int width, int height);
raster::Canvas PaintKing();                                     // 200 x 248
raster::Canvas PaintNotice(const std::filesystem::path& font);  // 320 x 260
// 640 x 400: what became of the winner, role 1..8.
raster::Canvas PaintEndingCard(int role);

}  // namespace vornbuild
