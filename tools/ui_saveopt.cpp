// The save and load screens' slots and cross, and the options panel with its
// buttons and marks.

#include <sstream>
#include <string>
#include <vector>

#include "tools/ui_draw.h"
#include "tools/ui_looks.h"

namespace ui {

using raster::Colour;
using raster::FromRgb;

namespace {

// The options panel's button rows, in the panel's own pixels. The button
// pictures are these plates with a 2-pixel margin, so a lit button covers
// the plate the panel shows beneath it exactly.
constexpr float kPlateX = 20;
constexpr float kPlateY = 80;
constexpr float kPlateW = 230;
constexpr float kPlateH = 46;
constexpr float kPlatePitch = 56;
constexpr float kPlateMargin = 2;
const Colour kPlateFace = FromRgb(0x6E4122);

std::vector<std::string> SplitRows(const std::string& rows) {
    std::vector<std::string> parts;
    std::stringstream in(rows);
    for (std::string part; std::getline(in, part, '|');) {
        parts.push_back(part);
    }
    return parts;
}

TextStyle PlateCaption(ButtonState state) {
    TextStyle style;
    style.pixelSize = 22;
    style.fill = raster::Paint::Solid(state == ButtonState::Lit ? FromRgb(0xFFFFFF) : FromRgb(0xFFF0C8));
    style.weight = 0.6f;
    style.outline = 1.6f;
    style.outlineColour = FromRgb(0x24140A, 0.9f);
    return style;
}

void Plate(raster::Canvas& canvas, float x, float y, const std::string& caption, ButtonState state,
           const LookContext& context) {
    ButtonPlate(canvas, raster::RoundRect(x, y, kPlateW, kPlateH, 14), state, kPlateFace);
    const float press = state == ButtonState::Pressed ? 1.5f : 0.0f;
    context.text.DrawCentred(canvas, caption, x + kPlateW / 2 + press, y + kPlateH / 2 + press,
                             PlateCaption(state));
}

// A slot: a framed board with a dark field; the year and date stand at its
// left, the board thumbnail and the seats' portraits to the right.
void SaveSlot(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const int slot = entry.Number("slot", 1);
    const float w = static_cast<float>(entry.width) - 4, h = static_cast<float>(entry.height) - 5;
    WoodFramedPanel(canvas, 0, 0, w, h, 12, static_cast<uint32_t>(slot) * 53, 7);
    // The date's pocket, a little darker than the rest of the field.
    raster::Fill(canvas, raster::RoundRect(10, 10, 76, h - 20, 6), FromRgb(0x000000, 0.25f));
    raster::Fill(canvas, raster::Circle(48, h - 20, 11), palette::kGoldDark);
    raster::Fill(canvas, raster::Circle(48, h - 20, 9),
                 raster::Paint::Radial({46, h - 22}, 10, palette::kGoldLight, palette::kGold));
    TextStyle numeral = GoldLettering(16, h - 28, 0, palette::kWoodDeep);
    numeral.fill = raster::Paint::Solid(palette::kWoodDeep);
    context.text.DrawCentred(canvas, std::to_string(slot), 48, h - 20, numeral);
    // Bays for up to four portraits.
    for (int seat = 0; seat < 4; ++seat) {
        const float x = 185 + 98.0f * static_cast<float>(seat);
        raster::Stroke(canvas, raster::RoundRect(x - 2, 1, 76, 76, 8), FromRgb(0xE2B34C, 0.35f), 1.2f);
    }
}

// A red cross over a bankrupt seat's small portrait.
void CrossMark(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext&) {
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    const raster::Shape cross = raster::Union(raster::Line({10, 10}, {w - 10, h - 10}, 11),
                                              raster::Line({w - 10, 10}, {10, h - 10}, 11));
    SoftShadow(canvas, cross, 2, 2, 3, 0.5f);
    raster::Stroke(canvas, cross, FromRgb(0x3A0A10), 2.5f);
    raster::Fill(canvas, cross, raster::Paint::Linear({0, 0}, {0, h}, FromRgb(0xF04A50), FromRgb(0xA01822)));
}

// The options panel: a title and one plate per button in its normal look.
void OptionPanel(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const float w = static_cast<float>(entry.width) - 4, h = static_cast<float>(entry.height) - 5;
    WoodFramedPanel(canvas, 0, 0, w, h, 18, 71, 10);
    GoldFlourish(canvas, 18, 18, 16, 1, 1);
    GoldFlourish(canvas, w - 18, 18, 16, -1, 1);
    GoldFlourish(canvas, 18, h - 18, 16, 1, -1);
    GoldFlourish(canvas, w - 18, h - 18, 16, -1, -1);
    context.text.DrawCentred(canvas, entry.Text("title"), w / 2, 44, GoldLettering(30, 30, 2, palette::kWoodDeep));
    const std::vector<std::string> rows = SplitRows(entry.Text("rows"));
    for (size_t row = 0; row < rows.size(); ++row) {
        Plate(canvas, kPlateX, kPlateY + kPlatePitch * static_cast<float>(row), rows[row], ButtonState::Normal,
              context);
    }
}

// A lit plate shown while the mouse is over a row of the panel.
void OptionButton(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    Plate(canvas, kPlateMargin, kPlateMargin, entry.Text("text"), ButtonState::Lit, context);
}

// A small badge telling the state a row is in.
void StateBadge(raster::Canvas& canvas, float x, float y, float w, float h, const std::string& text,
                const LookContext& context) {
    const raster::Shape badge = raster::RoundRect(x, y, w, h, 10);
    SoftShadow(canvas, badge, 2, 2, 3, 0.5f);
    raster::Fill(canvas, badge, raster::Paint::Linear({0, y}, {0, y + h}, FromRgb(0xD0404A), FromRgb(0x7E1E2A)));
    GoldRim(canvas, badge, 2);
    TextStyle style;
    style.pixelSize = 16;
    style.fill = raster::Paint::Solid(FromRgb(0xFFFFFF));
    style.weight = 0.5f;
    style.outline = 1.2f;
    style.outlineColour = FromRgb(0x3A0A10);
    context.text.DrawCentred(canvas, text, x + w / 2, y + h / 2, style);
}

// A mark shown while a row's setting is in effect: the badge alone, or, with
// `plate`, the row's plate in its normal look under that caption and the
// badge right of it. A row whose button does something else in that state
// (the takeover row of a seat the computer holds) thus reads right at rest,
// not only under the mouse.
void OptionMark(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const float w = static_cast<float>(entry.width) - 4, h = static_cast<float>(entry.height) - 4;
    const std::string plate = entry.Text("plate");
    if (plate.empty()) {
        StateBadge(canvas, 2, 2, w, h, entry.Text("text"), context);
        return;
    }
    Plate(canvas, kPlateMargin, kPlateMargin, plate, ButtonState::Normal, context);
    const float badgeX = kPlateW + 2 * kPlateMargin + 8;
    StateBadge(canvas, badgeX, 2, w + 2 - badgeX, h, entry.Text("text"), context);
}

}  // namespace

void AddSaveOptionLooks(LookTable& looks) {
    looks["save_slot"] = SaveSlot;
    looks["cross_mark"] = CrossMark;
    looks["option_panel"] = OptionPanel;
    looks["option_button"] = OptionButton;
    looks["option_mark"] = OptionMark;
}

}  // namespace ui
