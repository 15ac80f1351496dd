#pragma once
// The board pieces the content builder draws: which files make up each
// building range, and the preview sheets of everything drawn.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/formats.h"
#include "frame/board_sprite_files.h"

namespace vornbuild {

// The building ranges and point markers are named where the game loads them.
using ::BuildingRangeFiles;
using ::kBuildingFrames;
using ::kBuildingRanges;
using ::kPointMarkers;
using ::PointMarkerFiles;

constexpr int kDiceEffects = 6;

// "Data\effect\effect0001.Ani" .. "effect0006.Ani".
std::vector<std::string> DiceEffectFiles();
// "data\ani\leaf.ani" and the picture names the weather looks up in it.
std::string WeatherPackageFile();
std::vector<std::string> WeatherPictureNames();
// "data\man\NO_MAN.Man", "g001.Man" .. "g008.Man", "sleep.Man".
std::vector<std::string> FigureFiles();

// Reads back a package the builder has written under `dataDir`, found by the
// path the game uses for it ("data\build\HOME1000.Ani"). Throws when it is
// missing or unreadable.
vxfmt::Package ReadBuiltPackage(const std::filesystem::path& dataDir, const std::string& gamePath);

// Reads the built pieces under `dataDir` and writes PNG contact sheets of
// them into `previewDir`. Throws when a file is missing or unreadable.
void WriteArtPreview(const std::filesystem::path& dataDir, const std::filesystem::path& previewDir);

}  // namespace vornbuild
