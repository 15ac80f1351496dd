// The building choice's two picture packages: the panel with its buttons,
// frame and arrows (SelectBuilding.Ani), and the four commercial buildings
// (Building.Ani), which are the board's own building sprites of picture
// codes 4..7 scaled into the panel's wells, so the choice shows exactly what
// will stand on the board. Layouts come from content/ui2.

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "tools/generators.h"
#include "tools/sprites.h"
#include "tools/story_text.h"
#include "tools/ui_draw.h"
#include "tools/ui_layout.h"
#include "tools/ui_looks.h"

namespace vornbuild {

namespace {

using raster::Canvas;
using raster::Colour;
using raster::FromRgb;

// A green plate with its caption; the panel paints the normal look under
// the hover-only buttons.
void ButtonFace(Canvas& canvas, float x, float y, float w, float h, const std::string& caption,
                ui::ButtonState state, const ui::LookContext& context) {
    // The plate colour hangs on the caption itself: an exact 取消 gets the red plate, every other
    // text the green one.
    const bool cancel = caption == "取消";
    ui::ButtonPlate(canvas, raster::RoundRect(x + 2, y + 2, w - 4, h - 5, 10), state,
                    cancel ? FromRgb(0x9A2F35) : FromRgb(0x3F7F3A));
    // A pressed caption moves 1.5 pixels right and down; the plate's outline stays where it is.
    const float press = state == ui::ButtonState::Pressed ? 1.5f : 0.0f;
    context.text.DrawCentred(canvas, caption, x + w / 2 + press, y + h / 2 - 1 + press,
                             ui::ButtonCaptionStyle(17, state));
}

// Fills its own picture from the origin. An entry of 96 by 34 gets the same plate outline as the
// buttons ChoicePanel paints, so the two coincide when placed at the same spot.
void ChoiceButton(Canvas& canvas, const ui::LayoutEntry& entry, const ui::LookContext& context) {
    ButtonFace(canvas, 0, 0, static_cast<float>(entry.width), static_cast<float>(entry.height),
               entry.Text("caption"), ui::ButtonStateOf(entry), context);
}

// Everything is laid out in a box 4 pixels narrower and 5 lower than the picture: an entry of 400
// by 300 gives 396 by 295. The title is therefore centred on that box, not on the whole picture.
void ChoicePanel(Canvas& canvas, const ui::LayoutEntry& entry, const ui::LookContext& context) {
    const float w = static_cast<float>(entry.width) - 4, h = static_cast<float>(entry.height) - 5;
    ui::WoodFramedPanel(canvas, 0, 0, w, h, 16, 53, 11);
    // The last two arguments are signs that differ per corner, mirroring one ornament across and
    // down.
    ui::GoldFlourish(canvas, 15, 15, 16, 1, 1);
    ui::GoldFlourish(canvas, w - 15, 15, 16, -1, 1);
    ui::GoldFlourish(canvas, 15, h - 15, 16, 1, -1);
    ui::GoldFlourish(canvas, w - 15, h - 15, 16, -1, -1);

    ui::TextStyle title = ui::ButtonCaptionStyle(20, ui::ButtonState::Normal);
    // The gradient is set in canvas coordinates, y 16 to 40, so it has to move together with the
    // title's y of 31 below.
    title.fill = raster::Paint::Linear({0, 16}, {0, 40}, ui::palette::kGoldLight, ui::palette::kGold);
    title.outlineColour = ui::palette::kWoodDeep;
    context.text.DrawCentred(canvas, entry.Text("title"), w / 2, 31, title);

    // A parchment well under each column of buildings.
    const float wellY = static_cast<float>(entry.Number("well_y"));
    const float wellW = static_cast<float>(entry.Number("well_w"));
    const float wellH = static_cast<float>(entry.Number("well_h"));
    // The "wells" list holds only left edges; top, width and height are shared by all columns.
    // Each well is drawn one pixel larger on every side: x 20 with width 100 covers 19 to 121.
    for (const float x : entry.Numbers("wells")) {
        const raster::Shape well = raster::RoundRect(x - 1, wellY - 1, wellW + 2, wellH + 2, 8);
        // The cast to unsigned needs a well position that is not negative.
        ui::FillParchment(canvas, well, static_cast<uint32_t>(x));
        raster::Stroke(canvas, well, ui::palette::kGoldDark, 1.5f);
    }
    for (const char* key : {"ok", "cancel"}) {
        const std::vector<float> at = entry.Numbers(key);
        // A key that does not yield exactly two numbers leaves its button out without an error.
        if (at.size() == 2) {
            ButtonFace(canvas, at[0], at[1], 96, 34, key == std::string("ok") ? "確定" : "取消",
                       ui::ButtonState::Normal, context);
        }
    }
}

// The blinking frame round the chosen column: a bright gold ring.
void ChoiceFrame(Canvas& canvas, const ui::LayoutEntry& entry, const ui::LookContext&) {
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    // Cutting the inner rectangle out leaves a band 5 pixels wide, from 1 to 6 on each side, and
    // keeps the middle open so that the column inside stays visible.
    const raster::Shape ring = raster::Subtract(raster::RoundRect(1, 1, w - 2, h - 2, 10),
                                                raster::RoundRect(6, 6, w - 12, h - 12, 7));
    ui::SoftShadow(canvas, ring, 0, 0, 4, 0.6f);
    raster::Fill(canvas, ring, raster::Paint::Linear({0, 0}, {0, h}, ui::palette::kGoldLight, ui::palette::kGold));
    ui::GoldRim(canvas, ring, 1.5f);
    // The stars sit on the corners of the opening's bounding box, 6 pixels in from each edge.
    for (const raster::Point corner : {raster::Point{6, 6}, raster::Point{w - 6, 6}, raster::Point{6, h - 6},
                                       raster::Point{w - 6, h - 6}}) {
        raster::Fill(canvas, ui::Star(corner.x, corner.y, 6, 2.5f), FromRgb(0xFFFFFF));
    }
}

// A round gilt button with an arrow head pointing left or right.
void ChoiceArrow(Canvas& canvas, const ui::LayoutEntry& entry, const ui::LookContext&) {
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    // In a 40 by 40 picture the ellipse spans 3 to 37 across and 3 to 35 down, leaving two more
    // pixels free below than above.
    ui::ButtonPlate(canvas, raster::Ellipse(w / 2, h / 2 - 1, w / 2 - 3, h / 2 - 4), ui::ButtonState::Normal,
                    FromRgb(0x3F7F3A));
    // Mirrors the arrow head about the centre; any value other than "left" points right. With a
    // centre at 20, the left tip lies at 11 and its base at 26.
    const float s = entry.Text("towards") == "left" ? -1.0f : 1.0f;
    const float cx = w / 2, cy = h / 2 - 1;
    raster::Fill(canvas,
                 raster::Polygon({{cx + 9 * s, cy}, {cx - 6 * s, cy - 11}, {cx - 6 * s, cy + 11}}),
                 ui::palette::kGoldLight);
}

// Bilinear sample of a canvas at a fractional position.
Colour Sample(const Canvas& source, float x, float y) {
    // Floor, not truncation, keeps the weights between 0 and 1 left of the origin: -0.25 gives
    // column -1 with weight 0.75. BuildingIcon asks for positions beyond the sprite, so Get must
    // accept coordinates outside the canvas.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const Colour top = raster::Mix(source.Get(x0, y0), source.Get(x0 + 1, y0), fx);
    const Colour bottom = raster::Mix(source.Get(x0, y0 + 1), source.Get(x0 + 1, y0 + 1), fx);
    return raster::Mix(top, bottom, fy);
}

// The board sprite of a building code (its first frame, unowned), scaled to
// fit the picture and stood on its bottom edge.
void BuildingIcon(Canvas& canvas, const ui::LayoutEntry& entry, const std::filesystem::path& dataDir) {
    const int code = entry.Number("code");
    // Reads from the output directory, so the board's building packages must be written before
    // this runs. The code is an index into the file list, and at() throws for one beyond its end;
    // a negative code turns into a huge index and throws too.
    const vxfmt::Package package = ReadBuiltPackage(dataDir, BuildingRangeFiles(0).at(static_cast<size_t>(code)));
    if (package.pictures.empty()) {
        throw std::runtime_error("building code " + std::to_string(code) + " has no picture");
    }
    const Canvas sprite = raster::FromPicture(package.pictures.front());
    // The smaller ratio keeps the proportions and fits both sides. A 200 by 160 sprite in a 100 by
    // 100 picture gets min(0.5, 0.625) = 0.5, so left is 0 and top is 20.
    const float scale = std::min(static_cast<float>(canvas.Width()) / static_cast<float>(sprite.Width()),
                                 static_cast<float>(canvas.Height()) / static_cast<float>(sprite.Height()));
    const float left = (static_cast<float>(canvas.Width()) - static_cast<float>(sprite.Width()) * scale) / 2;
    const float top = static_cast<float>(canvas.Height()) - static_cast<float>(sprite.Height()) * scale;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            // Walks the target and maps each pixel centre back into the sprite, so no target pixel
            // is left unset. At scale 0.5 and left 0, column 0 maps to 0.5, halfway between sprite
            // columns 0 and 1.
            const float sx = (static_cast<float>(x) + 0.5f - left) / scale - 0.5f;
            const float sy = (static_cast<float>(y) + 0.5f - top) / scale - 0.5f;
            canvas.Set(x, y, Sample(sprite, sx, sy));
        }
    }
}

// Paints each layout entry on a canvas of its own and appends it, so the pictures in the package
// keep the order of the layout.
std::vector<uint8_t> PaintPackage(const ui::Layout& layout, const BuildContext& context) {
    const ui::TextPainter text(context.cjkFont);
    const ui::LookContext looks{text};
    // A look takes no data directory, so building_icon gets it through a capture. The reference
    // stays valid because the table lives only during this call.
    const std::map<std::string, ui::Look> table = {
        {"choice_panel", ChoicePanel},
        {"choice_button", ChoiceButton},
        {"choice_frame", ChoiceFrame},
        {"choice_arrow", ChoiceArrow},
        {"building_icon",
         [&context](Canvas& canvas, const ui::LayoutEntry& entry, const ui::LookContext&) {
             BuildingIcon(canvas, entry, context.outDir);
         }},
    };
    vxfmt::Package package;
    for (const ui::LayoutEntry& entry : layout.entries) {
        const auto look = table.find(entry.look);
        if (look == table.end()) {
            throw std::runtime_error("line " + std::to_string(entry.line) + ": no look called " + entry.look);
        }
        Canvas canvas(entry.width, entry.height);
        look->second(canvas, entry, looks);
        vxfmt::Picture picture = raster::ToAlphaPicture(canvas, Utf8ToBig5(entry.name));
        picture.ownX = entry.ownX;
        picture.ownY = entry.ownY;
        package.pictures.push_back(std::move(picture));
    }
    return vxfmt::WritePackage(package);
}

}  // namespace

// The output name comes from the layout's own package field, not from the source file name. The
// first package is handed over for writing before the second layout is read, so an error in the
// second comes after that.
void BuildBuildingChoice(const BuildContext& context) {
    for (const char* source : {"SelectBuilding.txt", "Building.txt"}) {
        const std::filesystem::path path = context.contentDir / "ui2" / source;
        const ui::Layout layout = ui::ParseLayout(ReadSourceText(path), source);
        WriteDataFile(context, "Ani/" + layout.package, PaintPackage(layout, context));
    }
}

}  // namespace vornbuild
