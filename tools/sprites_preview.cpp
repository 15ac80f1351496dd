// Contact sheets of the board pieces, so a person can judge the art without
// starting the game.

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/man_format.h"
#include "tools/png_writer.h"
#include "tools/raster.h"
#include "tools/sprites.h"

namespace vornbuild {

namespace {

using raster::Canvas;

std::filesystem::path DataPath(const std::filesystem::path& dataDir, const std::string& gamePath) {
    // "data\build\x.Ani" -> dataDir/build/x.Ani; the builder writes the case
    // the game's lookups fold to.
    std::string relative = gamePath.substr(gamePath.find('\\') + 1);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir)) {
        const std::string candidate = std::filesystem::relative(entry.path(), dataDir).generic_string();
        if (std::equal(candidate.begin(), candidate.end(), relative.begin(), relative.end(),
                       [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
            return entry.path();
        }
    }
    throw std::runtime_error("missing " + gamePath);
}

vxfmt::Package ReadPackageFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    vxfmt::Package package;
    std::string reason;
    if (!vxfmt::ReadPackage(bytes.data(), bytes.size(), package, &reason)) {
        throw std::runtime_error(path.string() + ": " + reason);
    }
    return package;
}

Canvas Scaled(const Canvas& source, int scale) {
    Canvas out(source.Width() * scale, source.Height() * scale);
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) {
            out.Set(x, y, source.Get(x / scale, y / scale));
        }
    }
    return out;
}

// Rows of pictures laid out on a paper background, each in its own cell,
// with the cell's bottom centre (where sprites meet the board) marked.
void WriteSheet(const std::filesystem::path& path, const std::vector<std::vector<Canvas>>& rows, int scale,
                raster::Colour paper) {
    int cellWidth = 0, cellHeight = 0;
    size_t columns = 0;
    for (const auto& row : rows) {
        columns = std::max(columns, row.size());
        for (const Canvas& picture : row) {
            cellWidth = std::max(cellWidth, picture.Width() * scale);
            cellHeight = std::max(cellHeight, picture.Height() * scale);
        }
    }
    constexpr int kGap = 8;
    Canvas sheet(static_cast<int>(columns) * (cellWidth + kGap) + kGap,
                 static_cast<int>(rows.size()) * (cellHeight + kGap) + kGap);
    sheet.Clear(paper);
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const int x = kGap + static_cast<int>(c) * (cellWidth + kGap);
            const int y = kGap + static_cast<int>(r) * (cellHeight + kGap);
            raster::Fill(sheet, raster::Rect(static_cast<float>(x), static_cast<float>(y),
                                             static_cast<float>(cellWidth), static_cast<float>(cellHeight)),
                         raster::Darker(paper, 0.06f));
            const Canvas big = Scaled(rows[r][c], scale);
            const int left = x + (cellWidth - big.Width()) / 2;
            const int top = y + cellHeight - big.Height();
            raster::Composite(sheet, big, left, top);
            raster::Fill(sheet, raster::Circle(static_cast<float>(x) + cellWidth / 2.0f,
                                               static_cast<float>(y + cellHeight) - 1, 2),
                         raster::FromRgb(0xFF2060, 0.8f));
        }
    }
    WritePng(path, sheet.Width(), sheet.Height(), sheet.ToRgba8());
}

std::vector<Canvas> Frames(const vxfmt::Package& package) {
    std::vector<Canvas> frames;
    for (const vxfmt::Picture& picture : package.pictures) {
        frames.push_back(raster::FromPicture(picture));
    }
    return frames;
}

vxfmt::ManFile ReadManFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    vxfmt::ManFile man;
    std::string reason;
    if (!vxfmt::ReadMan(bytes.data(), bytes.size(), man, &reason)) {
        throw std::runtime_error(path.string() + ": " + reason);
    }
    return man;
}

// A figure's row: standing in every facing, then walking down and right.
std::vector<Canvas> FigureRow(const vxfmt::ManFile& man) {
    std::vector<Canvas> row;
    const auto add = [&](int facing, vxfmt::ManPose pose, bool all) {
        const vxfmt::ManSequence* sequence = man.Find(facing, pose);
        if (sequence == nullptr) {
            return;
        }
        for (int i = 0; i < (all ? sequence->count : 1); ++i) {
            row.push_back(raster::FromPicture(man.frames.pictures[sequence->first + i]));
        }
    };
    for (int facing = 1; facing <= 9; ++facing) {
        add(facing, vxfmt::ManPose::Stand, false);
    }
    add(2, vxfmt::ManPose::Walk, true);
    add(6, vxfmt::ManPose::Walk, true);
    add(2, vxfmt::ManPose::Stand, true);
    return row;
}

}  // namespace

void WriteArtPreview(const std::filesystem::path& dataDir, const std::filesystem::path& previewDir) {
    const raster::Colour paper = raster::FromRgb(0xF3EBDD);

    std::vector<std::vector<Canvas>> buildings;
    std::vector<Canvas> flagFrames;
    for (int owner = 0; owner < kBuildingRanges; ++owner) {
        buildings.emplace_back();
        for (const std::string& file : BuildingRangeFiles(owner)) {
            const vxfmt::Package package = ReadPackageFile(DataPath(dataDir, file));
            buildings.back().push_back(raster::FromPicture(package.pictures.front()));
            if (owner == 2 && flagFrames.empty()) {
                flagFrames = Frames(package);
            }
        }
    }
    WriteSheet(previewDir / "buildings.png", buildings, 2, paper);
    WriteSheet(previewDir / "buildings_flag_frames.png", {flagFrames}, 2, paper);

    std::vector<Canvas> points;
    for (const std::string& file : PointMarkerFiles()) {
        points.push_back(raster::FromPicture(ReadPackageFile(DataPath(dataDir, file)).pictures.front()));
    }
    WriteSheet(previewDir / "points.png", {points}, 2, paper);

    std::vector<std::vector<Canvas>> effects;
    for (const std::string& file : DiceEffectFiles()) {
        effects.push_back(Frames(ReadPackageFile(DataPath(dataDir, file))));
    }
    WriteSheet(previewDir / "effects.png", effects, 2, paper);

    const std::vector<Canvas> leaves = Frames(ReadPackageFile(DataPath(dataDir, WeatherPackageFile())));
    std::vector<std::vector<Canvas>> leafRows;
    for (size_t i = 0; i < leaves.size(); i += 8) {
        leafRows.emplace_back(leaves.begin() + static_cast<std::ptrdiff_t>(i),
                              leaves.begin() + static_cast<std::ptrdiff_t>(std::min(leaves.size(), i + 8)));
    }
    WriteSheet(previewDir / "leaves.png", leafRows, 3, raster::FromRgb(0x6B8FA8));

    std::vector<std::vector<Canvas>> figures;
    for (const std::string& file : FigureFiles()) {
        figures.push_back(FigureRow(ReadManFile(DataPath(dataDir, file))));
    }
    WriteSheet(previewDir / "figures.png", figures, 2, paper);
}

}  // namespace vornbuild
