// The interface picture packages: every layout file under content/ui becomes
// one package under data/Ani.

#include <algorithm>
#include <fstream>
#include <future>
#include <sstream>
#include <stdexcept>

#include "tools/generators.h"
#include "tools/ui_layout.h"
#include "tools/ui_looks.h"

namespace ui {

// Turns parsed interface layouts into package files. BuildUiPackages reads and parses the layouts,
// then worker threads run BuildPackage, which has PaintEntry draw each entry, converts the canvas
// to the entry's pixel kind and serialises the pictures; the calling thread writes the results.
// PaintEntry finds its painter by look name in the table built here. That table is filled on the
// first call, which C++ runs once even if several workers arrive together, and is only read
// afterwards.
const LookTable& AllLooks() {
    static const LookTable looks = [] {
        LookTable table;
        AddHudLooks(table);
        AddBoxLooks(table);
        AddCardLooks(table);
        AddShopLooks(table);
        AddPortraitLooks(table);
        AddSceneryLooks(table);
        AddSaveOptionLooks(table);
        AddBankLooks(table);
        AddTitleLooks(table);
        AddSetupLooks(table);
        AddEndingLooks(table);
        AddStockLooks(table);
        AddCasino1Looks(table);
        AddCasinoLooks(table);
        return table;
    }();
    return looks;
}

// An unknown look throws with the layout's line number. In a worker, the exception is held by the
// future and rethrown at get().
raster::Canvas PaintEntry(const LayoutEntry& entry, const LookContext& context) {
    const auto found = AllLooks().find(entry.look);
    if (found == AllLooks().end()) {
        throw std::runtime_error("line " + std::to_string(entry.line) + ": no look called " + entry.look);
    }
    raster::Canvas canvas(entry.width, entry.height);
    found->second(canvas, entry, context);
    return canvas;
}

}  // namespace ui

namespace vornbuild {

namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<uint8_t> BuildPackage(const ui::Layout& layout, const std::filesystem::path& cjkFont) {
    // FreeType faces are not shared between threads: one painter per package.
    const ui::TextPainter text(cjkFont);
    const ui::LookContext context{text};
    vxfmt::Package package;
    for (const ui::LayoutEntry& entry : layout.entries) {
        const raster::Canvas canvas = ui::PaintEntry(entry, context);
        const std::string name = Utf8ToBig5(entry.name);
        vxfmt::Picture picture = entry.kind == vxfmt::PixelKind::Alpha ? raster::ToAlphaPicture(canvas, name)
                                                                        : raster::ToKeyedPicture(canvas, name);
        // The keyed conversion supplies the name and dimensions; each pixel is then rewritten from
        // the canvas with alpha forced to 1. Pixels run row by row: with a width of 64, i = 130 is
        // x = 2, y = 2.
        if (entry.kind == vxfmt::PixelKind::Opaque) {
            picture.kind = vxfmt::PixelKind::Opaque;
            for (size_t i = 0; i < picture.pixels.size(); ++i) {
                const raster::Colour c = canvas.Get(static_cast<int>(i % canvas.Width()),
                                                    static_cast<int>(i / canvas.Width()));
                picture.pixels[i] = raster::ToRgb565(raster::WithAlpha(c, 1.0f));
            }
        }
        picture.ownX = entry.ownX;
        picture.ownY = entry.ownY;
        package.pictures.push_back(std::move(picture));
    }
    return vxfmt::WritePackage(package);
}

}  // namespace

void BuildUiPackages(const BuildContext& context) {
    std::vector<std::filesystem::path> sources;
    for (const auto& item : std::filesystem::directory_iterator(context.contentDir / "ui")) {
        if (item.path().extension() == ".txt") {
            sources.push_back(item.path());
        }
    }
    // Directory iteration has no specified order, so sorting keeps parsing and writing in the same
    // order on each run.
    std::sort(sources.begin(), sources.end());
    std::vector<ui::Layout> layouts;
    for (const auto& source : sources) {
        layouts.push_back(ui::ParseLayout(ReadText(source), source.filename().string()));
    }
    // Three packages at a time: the machine is shared with other builds.
    constexpr size_t kAtOnce = 3;
    // Seven layouts run as 0-2, 3-5 and 6; the min below shortens the last batch.
    for (size_t first = 0; first < layouts.size(); first += kAtOnce) {
        std::vector<std::future<std::vector<uint8_t>>> files;
        const size_t last = std::min(first + kAtOnce, layouts.size());
        for (size_t i = first; i < last; ++i) {
            // The index is copied because the loop changes it; layouts is complete before a worker
            // starts, so its elements stay put.
            files.push_back(std::async(std::launch::async, [&context, &layouts, i] {
                return BuildPackage(layouts[i], context.cjkFont);
            }));
        }
        // Waiting in index order pairs each result with its package name, whichever worker
        // finishes first.
        for (size_t i = first; i < last; ++i) {
            WriteDataFile(context, "Ani/" + layouts[i].package, files[i - first].get());
        }
    }
}

}  // namespace vornbuild
