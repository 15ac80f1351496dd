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

// Walks the whole tree under dataDir for a path equal to gamePath's once case is ignored, and
// returns the first hit. Everything up to the first backslash is dropped; without a backslash,
// npos + 1 wraps to 0 and the whole string is kept.
std::filesystem::path DataPath(const std::filesystem::path& dataDir, const std::string& gamePath) {
    // "data\build\x.Ani" -> dataDir/build/x.Ani; the builder writes the case
    // the game's lookups fold to.
    std::string relative = gamePath.substr(gamePath.find('\\') + 1);
    // generic_string() below yields forward slashes, so the game's backslashes must go before the
    // two can compare equal.
    std::replace(relative.begin(), relative.end(), '\\', '/');
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir)) {
        const std::string candidate = std::filesystem::relative(entry.path(), dataDir).generic_string();
        // The four-iterator form of equal also compares lengths, so a path that is only a prefix
        // of the other does not match.
        if (std::equal(candidate.begin(), candidate.end(), relative.begin(), relative.end(),
                       [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
            return entry.path();
        }
    }
    throw std::runtime_error("missing " + gamePath);
}

// Binary mode keeps the bytes unchanged on platforms that translate line ends. A path that cannot
// be opened gives an empty vector here, not an exception.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Enlarges by whole pixels without smoothing: at scale 2, output columns 6 and 7 both read source
// column 3. The integer division stays inside the source because the output is exactly scale times
// as large.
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
    // One cell size serves the whole sheet: the widest and the tallest picture after scaling,
    // which need not be the same picture.
    int cellWidth = 0, cellHeight = 0;
    size_t columns = 0;
    for (const auto& row : rows) {
        columns = std::max(columns, row.size());
        for (const Canvas& picture : row) {
            cellWidth = std::max(cellWidth, picture.Width() * scale);
            cellHeight = std::max(cellHeight, picture.Height() * scale);
        }
    }
    // A gap follows each cell and one more leads, so three columns of 100 pixels make 3 * 108 + 8
    // = 332 pixels.
    constexpr int kGap = 8;
    Canvas sheet(static_cast<int>(columns) * (cellWidth + kGap) + kGap,
                 static_cast<int>(rows.size()) * (cellHeight + kGap) + kGap);
    sheet.Clear(paper);
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const int x = kGap + static_cast<int>(c) * (cellWidth + kGap);
            const int y = kGap + static_cast<int>(r) * (cellHeight + kGap);
            // The darker cell shows how much of the shared cell size a small picture leaves empty.
            raster::Fill(sheet, raster::Rect(static_cast<float>(x), static_cast<float>(y),
                                             static_cast<float>(cellWidth), static_cast<float>(cellHeight)),
                         raster::Darker(paper, 0.06f));
            const Canvas big = Scaled(rows[r][c], scale);
            // Centred across but resting on the cell's lower edge, so pictures of different
            // heights in a row share one ground line.
            const int left = x + (cellWidth - big.Width()) / 2;
            const int top = y + cellHeight - big.Height();
            raster::Composite(sheet, big, left, top);
            // Drawn after the picture so the mark stays visible on top of it.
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
    const std::vector<uint8_t> bytes = ReadBytes(path);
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
    // Adds the first frame of a sequence, or the full sequence when all is set. A facing without
    // that pose adds nothing, so rows may differ in length and a column does not always mean the
    // same facing.
    const auto add = [&](int facing, vxfmt::ManPose pose, bool all) {
        const vxfmt::ManSequence* sequence = man.Find(facing, pose);
        if (sequence == nullptr) {
            return;
        }
        for (int i = 0; i < (all ? sequence->count : 1); ++i) {
            // Sequences hold no pictures themselves; first and count select a run in the figure's
            // shared frames list.
            row.push_back(raster::FromPicture(man.frames.pictures[sequence->first + i]));
        }
    };
    for (int facing = 1; facing <= 9; ++facing) {
        add(facing, vxfmt::ManPose::Stand, false);
    }
    add(2, vxfmt::ManPose::Walk, true);
    add(6, vxfmt::ManPose::Walk, true);
    // The full standing sequence for facing 2 starts with the frame already shown among the
    // facings above.
    add(2, vxfmt::ManPose::Stand, true);
    return row;
}

// A corner of a board as the game would show it: lands along a road, their
// buildings in several owners' colours, two figures, a roll's dice and
// falling leaves, everything placed by its anchor and drawn by bottom edge.
void WriteBoardScene(const std::filesystem::path& dataDir, const std::filesystem::path& path,
                     const std::vector<vxfmt::ManFile>& figures) {
    Canvas scene(480, 300);
    scene.Clear(raster::FromRgb(0x86C060));
    raster::Grain(scene, raster::Rect(0, 0, 480, 300), 14, 0.12f, 5);
    struct Placed {
        // The y of the picture's lower edge, kept only as the sort key for drawing order.
        int bottom;
        int x, y;
        Canvas picture;
    };
    std::vector<Placed> placed;
    const auto place = [&](const vxfmt::Picture& picture, int x, int y) {
        // Adds the picture's own offset to the given point to find its top left corner. The canvas
        // is made now and kept by value because the packages loaded in the loop below are gone
        // after each pass.
        placed.push_back({y + picture.ownY + picture.height, x + picture.ownX, y + picture.ownY, raster::FromPicture(picture)});
    };
    // Lands along a diagonal road: (X, Y) is a cell's corner, the sprite's
    // bottom centre lands at (X + 16, Y + 32).
    const int owners[] = {0, 1, 2, 3, 4, 2, 1, 0};
    // Runs in step with owners: entry i gives the owner whose files are used and the index into
    // that owner's list.
    const int codes[] = {0, 1, 2, 3, 4, 5, 6, 7};
    for (int i = 0; i < 8; ++i) {
        // The road drops 18 pixels per land up to i = 3 and then climbs again: cellY is 204 at i =
        // 3, 186 at i = 4 and 132 at i = 7.
        const int cellX = 40 + i * 52, cellY = 150 + i * 18 - (i > 3 ? (i - 3) * 36 : 0);
        // Painted straight onto the scene, so the ground lies beneath the sprites, which are only
        // collected here and drawn after the loop.
        raster::Fill(scene, raster::Ellipse(static_cast<float>(cellX + 16 + 30), static_cast<float>(cellY + 40), 26, 9),
                     raster::FromRgb(0xE8D3A6), 2);
        const vxfmt::Package ani = ReadBuiltPackage(dataDir, BuildingRangeFiles(owners[i])[codes[i]]);
        const vxfmt::Picture& frame = ani.pictures.front();
        // For a 64 x 80 frame at the first cell (40, 150) this passes (24, 102), so with zero
        // offsets the lower edge falls on 182, which is cellY + 32.
        place(frame, cellX + 16 - frame.width / 2, cellY + 32 - frame.height);
    }
    // The indices follow the order of FigureFiles(), so figures needs at least eight entries, and
    // these two must have the poses asked for.
    const vxfmt::Picture& alice = figures[1].frames.pictures[figures[1].Find(3, vxfmt::ManPose::Walk)->first];
    const vxfmt::Picture& knight = figures[7].frames.pictures[figures[7].Find(2, vxfmt::ManPose::Stand)->first];
    place(alice, 200, 250);
    place(knight, 330, 235);
    const vxfmt::Package six = ReadBuiltPackage(dataDir, DiceEffectFiles()[5]);
    const vxfmt::Package three = ReadBuiltPackage(dataDir, DiceEffectFiles()[2]);
    place(six.pictures[5], 200, 250 - 8);
    place(three.pictures[5], 200 + 32, 250 + 17);
    // Sprites standing higher on the screen are drawn first and nearer ones overlap them. The
    // stable sort keeps the placing order where lower edges are equal.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.bottom < b.bottom; });
    for (const Placed& p : placed) {
        raster::Composite(scene, p.picture, p.x, p.y);
    }
    const vxfmt::Package leaves = ReadBuiltPackage(dataDir, WeatherPackageFile());
    for (int i = 0; i < 14; ++i) {
        // Since 7 and 24 share no factor, the 14 leaves are 14 different pictures from 11 to 34; i
        // = 4 gives 28 % 24 = 4, picture 15.
        const vxfmt::Picture& leaf = leaves.pictures[11 + (i * 7) % 24];
        // Narrower leaves are drawn fainter.
        const float opacity = leaf.width < 16 ? 0.41f : leaf.width < 24 ? 0.61f : 0.8f;
        // Fixed multipliers scatter the leaves the same way on each run; i = 5 lands at (25, 125).
        raster::Composite(scene, raster::FromPicture(leaf), (i * 97) % 460, (i * 53) % 140, opacity);
    }
    WriteSheet(path, {{scene}}, 2, raster::FromRgb(0xF3EBDD));
}

}  // namespace

// Finds, reads and parses one package, throwing when the file is not found or does not parse. The
// parse error carries the path on disk and the parser's reason.
vxfmt::Package ReadBuiltPackage(const std::filesystem::path& dataDir, const std::string& gamePath) {
    const std::filesystem::path path = DataPath(dataDir, gamePath);
    const std::vector<uint8_t> bytes = ReadBytes(path);
    vxfmt::Package package;
    std::string reason;
    if (!vxfmt::ReadPackage(bytes.data(), bytes.size(), package, &reason)) {
        throw std::runtime_error(path.string() + ": " + reason);
    }
    return package;
}

// Sheets are written as soon as their pictures are loaded, so an exception over a later file
// leaves the earlier sheets on disk.
void WriteArtPreview(const std::filesystem::path& dataDir, const std::filesystem::path& previewDir) {
    const raster::Colour paper = raster::FromRgb(0xF3EBDD);

    std::vector<std::vector<Canvas>> buildings;
    std::vector<Canvas> flagFrames;
    for (int owner = 0; owner < kBuildingRanges; ++owner) {
        buildings.emplace_back();
        for (const std::string& file : BuildingRangeFiles(owner)) {
            const vxfmt::Package package = ReadBuiltPackage(dataDir, file);
            buildings.back().push_back(raster::FromPicture(package.pictures.front()));
            // The empty check takes the frames from the first of owner 2's files that has any, and
            // ignores the rest.
            if (owner == 2 && flagFrames.empty()) {
                flagFrames = Frames(package);
            }
        }
    }
    WriteSheet(previewDir / "buildings.png", buildings, 2, paper);
    WriteSheet(previewDir / "buildings_flag_frames.png", {flagFrames}, 2, paper);

    std::vector<Canvas> points;
    for (const std::string& file : PointMarkerFiles()) {
        points.push_back(raster::FromPicture(ReadBuiltPackage(dataDir, file).pictures.front()));
    }
    WriteSheet(previewDir / "points.png", {points}, 2, paper);

    std::vector<std::vector<Canvas>> effects;
    for (const std::string& file : DiceEffectFiles()) {
        effects.push_back(Frames(ReadBuiltPackage(dataDir, file)));
    }
    WriteSheet(previewDir / "effects.png", effects, 2, paper);

    const std::vector<Canvas> leaves = Frames(ReadBuiltPackage(dataDir, WeatherPackageFile()));
    std::vector<std::vector<Canvas>> leafRows;
    // Cuts the frames into rows of eight, with min ending the last row early: 35 leaves would give
    // four full rows and one of three.
    for (size_t i = 0; i < leaves.size(); i += 8) {
        leafRows.emplace_back(leaves.begin() + static_cast<std::ptrdiff_t>(i),
                              leaves.begin() + static_cast<std::ptrdiff_t>(std::min(leaves.size(), i + 8)));
    }
    WriteSheet(previewDir / "leaves.png", leafRows, 3, raster::FromRgb(0x6B8FA8));

    // Kept in FigureFiles() order beyond the loop, because the board scene picks its figures from
    // this list by index.
    std::vector<vxfmt::ManFile> men;
    std::vector<std::vector<Canvas>> figures;
    for (const std::string& file : FigureFiles()) {
        men.push_back(ReadManFile(DataPath(dataDir, file)));
        figures.push_back(FigureRow(men.back()));
    }
    WriteSheet(previewDir / "figures.png", figures, 2, paper);
    WriteBoardScene(dataDir, previewDir / "board_scene.png", men);
}

}  // namespace vornbuild
