#pragma once
// The files the board's sprites are loaded from. The game loads them and the
// content builder draws them, so their names are made in this one place.

#include <cstdio>
#include <string>
#include <vector>

// One building range per land owner: 0 nobody (the plain ground), 1..4 the
// seats, each in that seat's colours. The game's sprite action is owner + 1.
constexpr int kBuildingRanges = 5;
// Frames of a range in order of picture code: 0 (empty plot) .. 8.
constexpr int kBuildingFrames = 9;
constexpr int kPointMarkers = 13;

// The files of an owner's range: "data\build\Ground0000.Ani" .. for nobody,
// "data\build\HOME1000.Ani" .. for seat 1, and so on.
inline std::vector<std::string> BuildingRangeFiles(int owner) {
    std::vector<std::string> files;
    for (int code = 0; code < kBuildingFrames; ++code) {
        char name[48];
        if (owner == 0) {
            std::snprintf(name, sizeof name, "data\\build\\Ground%04d.Ani", code);
        } else {
            std::snprintf(name, sizeof name, "data\\build\\HOME%d%03d.Ani", owner, code);
        }
        files.emplace_back(name);
    }
    return files;
}

// "data\build\point01.Ani" .. "point13.Ani".
inline std::vector<std::string> PointMarkerFiles() {
    std::vector<std::string> files;
    for (int n = 1; n <= kPointMarkers; ++n) {
        char name[40];
        std::snprintf(name, sizeof name, "data\\build\\point%02d.Ani", n);
        files.emplace_back(name);
    }
    return files;
}
