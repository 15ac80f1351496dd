#pragma once
// The board pieces the content builder draws: which files make up each
// building range, and the preview sheets of everything drawn.

#include <filesystem>
#include <string>
#include <vector>

namespace vornbuild {

// One building range per land owner: 0 unowned, 1..4 the seats. The game's
// sprite action is owner + 1, so range k holds owner k - 1's look.
constexpr int kBuildingRanges = 5;
// Frames of a range in order: picture code 0 (empty plot) .. 8.
constexpr int kBuildingFrames = 9;
constexpr int kPointMarkers = 13;
constexpr int kDiceEffects = 6;

// The files of an owner's range, as the game names them
// ("data\build\Ground0000.Ani", "data\build\HOME1000.Ani", ...).
std::vector<std::string> BuildingRangeFiles(int owner);
// "data\build\point01.Ani" .. "point13.Ani".
std::vector<std::string> PointMarkerFiles();
// "Data\effect\effect0001.Ani" .. "effect0006.Ani".
std::vector<std::string> DiceEffectFiles();
// "data\ani\leaf.ani" and the picture names the weather looks up in it.
std::string WeatherPackageFile();
std::vector<std::string> WeatherPictureNames();
// "data\man\NO_MAN.Man", "g001.Man" .. "g008.Man", "sleep.Man".
std::vector<std::string> FigureFiles();

// Reads the built pieces under `dataDir` and writes PNG contact sheets of
// them into `previewDir`. Throws when a file is missing or unreadable.
void WriteArtPreview(const std::filesystem::path& dataDir, const std::filesystem::path& previewDir);

}  // namespace vornbuild
