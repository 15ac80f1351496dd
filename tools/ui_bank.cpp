// The bank's panel and keys, and the chance and destiny cards.

#include <map>
#include <string>

#include "tools/ui_draw.h"
#include "tools/ui_icons.h"
#include "tools/ui_looks.h"

namespace ui {

using raster::Colour;
using raster::FromRgb;

namespace {

ButtonState StateOf(const LayoutEntry& entry) {
    return entry.Text("state", "normal") == "pressed" ? ButtonState::Pressed : ButtonState::Normal;
}

TextStyle LightCaption(float size) {
    TextStyle style;
    style.pixelSize = size;
    style.fill = raster::Paint::Solid(FromRgb(0xFFF4D0));
    style.weight = 0.7f;
    style.outline = 1.4f;
    style.outlineColour = FromRgb(0x2A1A10, 0.9f);
    return style;
}

Colour FaceColour(const std::string& face) {
    static const std::map<std::string, uint32_t> faces = {
        {"wood", 0x8A5A30}, {"gold", 0xB8862C}, {"red", 0xA8323A}, {"green", 0x3F7F3A}, {"blue", 0x3A5C9A},
    };
    const auto found = faces.find(face);
    return FromRgb(found == faces.end() ? 0x8A5A30 : found->second);
}

Icon IconNamed(const std::string& name) {
    static const std::map<std::string, Icon> icons = {
        {"coin", Icon::Coin},   {"chest", Icon::Chest},      {"moon", Icon::Moon},   {"cards", Icon::Cards},
        {"people", Icon::People}, {"bomb", Icon::Bomb},      {"down", Icon::ArrowDown}, {"up", Icon::ArrowUp},
        {"stop", Icon::StopHand}, {"deed", Icon::Deed},      {"chart", Icon::Chart},
    };
    const auto found = icons.find(name);
    return found == icons.end() ? Icon::Question : found->second;
}

// The panel: a carved board with a gilt name plate, two dark pockets under
// the white texts (money, then the entry) and a parchment tray on the right
// where the save and take buttons or the keys lie.
void BankPanel(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const float w = static_cast<float>(entry.width) - 6, h = static_cast<float>(entry.height) - 6;
    WoodFramedPanel(canvas, 0, 0, w, h, 18, static_cast<uint32_t>(entry.Number("salt", 1)) * 17, 12);
    GoldFlourish(canvas, 18, 18, 18, 1, 1);
    GoldFlourish(canvas, w - 18, 18, 18, -1, 1);
    GoldFlourish(canvas, 18, h - 18, 18, 1, -1);
    GoldFlourish(canvas, w - 18, h - 18, 18, -1, -1);
    // Name plate across the top (panel at screen (280, 120)).
    const raster::Shape plate = raster::RoundRect(w / 2 - 110, 14, 220, 50, 12);
    FillWood(canvas, plate, 41, palette::kWoodDeep, palette::kWood);
    GoldRim(canvas, plate, 2.5f);
    context.text.DrawCentred(canvas, "童話銀行", w / 2, 39, GoldLettering(30, 25, 2, FromRgb(0x2A140A)));
    // Texts at screen x 300..520: cash y 228, deposit y 256, mode y 320,
    // amount y 350.
    DarkInset(canvas, 12, 96, 236, 72, 10);
    DarkInset(canvas, 12, 190, 236, 72, 10);
    raster::Stroke(canvas, raster::Rect(20, 227, 220, 1), palette::kGoldDark, 1);
    // The tray for the buttons (screen x 532..752, y 204..436).
    const raster::Shape tray = raster::RoundRect(252, 84, 220, 232, 12);
    FillParchment(canvas, tray, 23);
    raster::Stroke(canvas, tray, palette::kGoldDark, 2);
    // A chest of coins below the texts.
    PaintIcon(canvas, Icon::Chest, 90, 320, 64);
    PaintIcon(canvas, Icon::Coin, 160, 334, 36);
    PaintIcon(canvas, Icon::Coin, 190, 322, 30);
}

void BankKey(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    const ButtonState state = StateOf(entry);
    ButtonPlate(canvas, raster::RoundRect(3, 3, w - 9, h - 9, 10), state, FaceColour(entry.Text("face", "wood")));
    const float press = state == ButtonState::Pressed ? 1.5f : 0.0f;
    const std::string label = entry.Text("label");
    const std::string icon = entry.Text("icon");
    if (icon.empty()) {
        const float size = label.size() > 2 ? 16.0f : 24.0f;
        context.text.DrawCentred(canvas, label, (w - 6) / 2 + press, (h - 6) / 2 + press, LightCaption(size));
        return;
    }
    PaintIcon(canvas, IconNamed(icon), h / 2 + 4 + press, (h - 6) / 2 + press, h * 0.55f);
    context.text.DrawCentred(canvas, label, w * 0.6f + press, (h - 6) / 2 + press, LightCaption(30));
}

// A little house on its plot; `floors` storeys.
void House(raster::Canvas& canvas, float cx, float ground, float size, int floors) {
    const float storey = size * 0.32f;
    const float left = cx - size * 0.4f, width = size * 0.8f;
    for (int f = 0; f < floors; ++f) {
        const float top = ground - storey * static_cast<float>(f + 1);
        raster::Fill(canvas, raster::Rect(left, top, width, storey), f % 2 == 0 ? FromRgb(0xF2D9A8) : FromRgb(0xE8C890));
        raster::Stroke(canvas, raster::Rect(left, top, width, storey), palette::kInk, 1.5f);
        for (int window = 0; window < 2; ++window) {
            raster::Fill(canvas, raster::Rect(left + width * (0.2f + 0.45f * static_cast<float>(window)), top + storey * 0.25f,
                                              width * 0.15f, storey * 0.4f),
                         FromRgb(0x5A88C8));
        }
    }
    const float roof = ground - storey * static_cast<float>(floors);
    raster::Fill(canvas, raster::Polygon({{left - 8, roof}, {cx, roof - size * 0.35f}, {left + width + 8, roof}}), palette::kBerry);
    raster::Stroke(canvas, raster::Polygon({{left - 8, roof}, {cx, roof - size * 0.35f}, {left + width + 8, roof}}),
                   palette::kInk, 1.5f);
}

// A chance card (golden, a question mark) or a destiny card (starry night
// blue, a crescent), with the card's subject in a medallion and a dark band
// at the foot for the game's text.
void ChanceCard(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const bool chance = entry.Text("kind", "chance") == "chance";
    const float w = static_cast<float>(entry.width) - 6, h = static_cast<float>(entry.height) - 6;
    const Colour base = chance ? FromRgb(0xC8862A) : FromRgb(0x3A3C8A);
    const raster::Shape card = raster::RoundRect(2, 2, w - 2, h - 2, 20);
    SoftShadow(canvas, card, 3, 5, 8, 0.55f);
    raster::Fill(canvas, card, raster::Paint::Linear({0, 0}, {0, h}, raster::Lighter(base, 0.3f), raster::Darker(base, 0.35f)));
    const auto salt = static_cast<uint32_t>(entry.Number("salt", 1));
    // Scattered stars over the whole face.
    for (uint32_t s = 0; s < 18; ++s) {
        const float x = 20 + raster::ValueNoise(static_cast<float>(s), 1, 1, salt * 7 + 1) * (w - 40);
        const float y = 20 + raster::ValueNoise(static_cast<float>(s), 2, 1, salt * 7 + 2) * 240;
        raster::Fill(canvas, Star(x, y, 4, 1.6f), FromRgb(0xFFF4C0, 0.6f));
    }
    GoldRim(canvas, raster::RoundRect(8, 8, w - 14, h - 14, 16), 3);
    // Title ribbon.
    context.text.DrawCentred(canvas, chance ? "機 會" : "命 運", w / 2, 40, GoldLettering(34, 23, 2.5f, FromRgb(0x2A140A)));
    // The medallion with the subject.
    const float mx = w / 2, my = 156, r = 84;
    raster::Fill(canvas, raster::Circle(mx, my, r + 6), palette::kGoldDark);
    FillParchment(canvas, raster::Circle(mx, my, r), salt * 11);
    GoldRim(canvas, raster::Circle(mx, my, r + 3), 3);
    const std::string icon = entry.Text("icon", "coin");
    if (icon == "house") {
        House(canvas, mx, my + 48, 100, 2);
    } else {
        PaintIcon(canvas, IconNamed(icon), mx, my, r * 1.7f, chance ? FromRgb(0xD8343C) : FromRgb(0x3FA65A));
    }
    const std::string badge = entry.Text("badge");
    if (!badge.empty()) {
        const raster::Shape tag = raster::RoundRect(mx + 24, my + 34, 92, 36, 10);
        raster::Fill(canvas, tag, palette::kBerry);
        raster::Stroke(canvas, tag, palette::kGoldLight, 2);
        context.text.DrawCentred(canvas, badge, mx + 70, my + 52, LightCaption(badge.size() > 6 ? 18.0f : 22.0f));
    }
    // The band for the text and the click marker (card y 282..346).
    DarkInset(canvas, 14, 280, w - 28, 66, 10);
}

}  // namespace

void AddBankLooks(LookTable& looks) {
    looks["bank_panel"] = BankPanel;
    looks["bank_key"] = BankKey;
    looks["chance_card"] = ChanceCard;
}

}  // namespace ui
