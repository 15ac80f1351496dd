// The stock screens: the market sheet both the market and the portfolio
// stand on, the buy-or-sell box with its two buttons, and the trading keypad
// with its keys, confirm and cancel and the buy / sell labels.

#include <sstream>
#include <string>
#include <vector>

#include "tools/ui_draw.h"
#include "tools/ui_looks.h"

namespace ui {

using raster::Colour;
using raster::FromRgb;

namespace {

TextStyle InkStyle(float size) {
    TextStyle style;
    style.pixelSize = size;
    style.fill = raster::Paint::Solid(palette::kInk);
    style.weight = 0.4f;
    return style;
}

struct Key {
    std::string caption;
    float x, y, w, h;
};

// keys="7 22 120 52 42; 8 82 120 52 42; ..."
std::vector<Key> KeysOf(const LayoutEntry& entry) {
    std::vector<Key> keys;
    std::istringstream groups(entry.Text("keys"));
    for (std::string group; std::getline(groups, group, ';');) {
        std::istringstream in(group);
        Key key;
        if (in >> key.caption >> key.x >> key.y >> key.w >> key.h) {
            keys.push_back(key);
        }
    }
    return keys;
}

Colour FaceOf(const std::string& caption) {
    if (caption == "確定" || caption == "買進") {
        return FromRgb(0x3F7F3A);
    }
    if (caption == "取消" || caption == "賣出") {
        return FromRgb(0x9A2F35);
    }
    // Digits on plum, the editing keys on gold-brown.
    const bool digit = caption.find_first_not_of("0123456789") == std::string::npos;
    return digit ? palette::kNightLight : palette::kGoldDark;
}

void PaintButton(raster::Canvas& canvas, const Key& key, ButtonState state, const LookContext& context) {
    ButtonPlate(canvas, raster::RoundRect(key.x + 2, key.y + 2, key.w - 4, key.h - 5, 9), state, FaceOf(key.caption));
    const float press = state == ButtonState::Pressed ? 1.5f : 0.0f;
    const float size = key.h >= 40 && key.caption.size() <= 3 ? 20.0f : 17.0f;
    context.text.DrawCentred(canvas, key.caption, key.x + key.w / 2 + press, key.y + key.h / 2 - 1 + press,
                             ButtonCaptionStyle(size, state));
}

// A framed parchment card, for the black numbers and the red index.
void ParchmentCard(raster::Canvas& canvas, float x, float y, float w, float h, uint32_t salt) {
    const raster::Shape card = raster::RoundRect(x, y, w, h, 8);
    SoftShadow(canvas, card, 2, 3, 4, 0.4f);
    FillParchment(canvas, card, salt);
    raster::Stroke(canvas, card, palette::kGoldDark, 1.5f);
}

// The market sheet: own (0, 0), drawn at screen (304, 0). Every position
// below is in the picture (screen x - 304).
void StockSheet(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    const raster::Shape board = raster::RoundRect(2, 2, w - 4, h - 4, 14);
    FillWood(canvas, board, 71);
    GoldRim(canvas, board, 2.5f);
    GoldFlourish(canvas, 16, h - 16, 16, 1, -1);
    GoldFlourish(canvas, w - 16, h - 16, 16, -1, -1);

    context.text.DrawCentred(canvas, entry.Text("title"), 118, 40, GoldLettering(30, 25, 2, palette::kWoodDeep));

    // Deposit and share value: black numbers at x 354, y 16 and 48.
    ParchmentCard(canvas, 246, 8, 240, 66, 7);
    context.text.Draw(canvas, entry.Text("deposit"), 258, 16, InkStyle(17));
    context.text.Draw(canvas, entry.Text("value"), 258, 48, InkStyle(17));

    // Column headings over the rows' text columns.
    const std::vector<float> columns = entry.Numbers("columns");
    std::istringstream headings(entry.Text("headings"));
    TextStyle heading = GoldLettering(15, 82, 1.2f, palette::kWoodDeep);
    for (size_t c = 0; c < columns.size(); ++c) {
        std::string text;
        if (!(headings >> text)) {
            break;
        }
        context.text.Draw(canvas, text, columns[c], 82, heading);
    }

    // Twelve dark bands under the white, red and green rows (x 17..473,
    // y 104 + 24i .. 126 + 24i), in a dark well. The bands are darker and
    // less red than the plum insets elsewhere: the rising rows' pure red
    // must stand out on them.
    DarkInset(canvas, 12, 99, 466, 298, 8);
    for (int i = 0; i < 12; ++i) {
        const float top = 104.0f + 24.0f * static_cast<float>(i);
        raster::Fill(canvas, raster::RoundRect(17, top, 457, 23, 4), FromRgb(i % 2 == 0 ? 0x1A1216 : 0x2C2226));
    }
    // A thin gold rule between the columns: a five-character company name
    // ends a few pixels before its price begins, and the rule keeps the two
    // apart.
    for (size_t c = 1; c < columns.size(); ++c) {
        raster::Fill(canvas, raster::Rect(columns[c] - 3, 104, 1, 24 * 12 - 1), FromRgb(0xE2B34C, 0.55f), 0);
    }

    // The index in red at (15, 407), two lines.
    ParchmentCard(canvas, 8, 402, 176, 52, 13);

    // The chart box (screen x 496..766, y 417..567) with its zero row at 492.
    const raster::Shape chart = raster::RoundRect(186, 410, 284, 166, 8);
    SoftShadow(canvas, chart, 2, 3, 5, 0.5f);
    raster::Fill(canvas, chart, FromRgb(0x140C10));
    raster::Stroke(canvas, chart, palette::kGoldDark, 2);
    for (int level = -75; level <= 75; level += 25) {
        const float y = 492.0f - static_cast<float>(level);
        raster::Fill(canvas, raster::Rect(192, y, 271, 1), FromRgb(0xFFFFFF, level == 0 ? 0.35f : 0.1f), 0);
    }
    context.text.Draw(canvas, entry.Text("chart"), 16, 470, GoldLettering(17, 470, 1.2f, palette::kWoodDeep));
}

// The buy-or-sell box: title and the normal look of its two buttons.
void BargainBox(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const float w = static_cast<float>(entry.width) - 4, h = static_cast<float>(entry.height) - 5;
    WoodFramedPanel(canvas, 0, 0, w, h, 16, 91, 11);
    GoldFlourish(canvas, 15, 15, 16, 1, 1);
    GoldFlourish(canvas, w - 15, 15, 16, -1, 1);
    TextStyle title = ButtonCaptionStyle(20, ButtonState::Normal);
    title.fill = raster::Paint::Linear({0, 24}, {0, 48}, palette::kGoldLight, palette::kGold);
    context.text.DrawCentred(canvas, entry.Text("title"), w / 2, 38, title);
    for (const Key& key : KeysOf(entry)) {
        PaintButton(canvas, key, ButtonState::Normal, context);
    }
}

// A button picture on its own (lit or pressed): the whole picture is the key.
void StockButton(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const Key key{entry.Text("caption"), 0, 0, static_cast<float>(entry.width), static_cast<float>(entry.height)};
    PaintButton(canvas, key, ButtonStateOf(entry), context);
}

// The keypad panel: a display for the white amount and the normal look of
// every key, confirm and cancel.
void KeypadPanel(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const float w = static_cast<float>(entry.width) - 4, h = static_cast<float>(entry.height) - 5;
    WoodFramedPanel(canvas, 0, 0, w, h, 16, 29, 11);
    const std::vector<float> display = entry.Numbers("display");
    if (display.size() == 4) {
        DarkInset(canvas, display[0], display[1], display[2], display[3], 6);
        raster::Stroke(canvas, raster::RoundRect(display[0], display[1], display[2], display[3], 6),
                       palette::kGoldDark, 1.2f);
    }
    for (const Key& key : KeysOf(entry)) {
        PaintButton(canvas, key, ButtonState::Normal, context);
    }
    const std::vector<float> noteAt = entry.Numbers("note_at");
    if (noteAt.size() == 2) {
        TextStyle note = ButtonCaptionStyle(15, ButtonState::Normal);
        note.fill = raster::Paint::Solid(palette::kGoldLight);
        context.text.DrawCentred(canvas, entry.Text("note"), noteAt[0], noteAt[1], note);
    }
}

// The mode label over the panel's top: gilt words, tinted lighter in play.
void KeypadLabel(raster::Canvas& canvas, const LayoutEntry& entry, const LookContext& context) {
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    context.text.DrawCentred(canvas, entry.Text("text"), w / 2, h / 2,
                             GoldLettering(26, h / 2 - 13, 1.8f, palette::kWoodDeep));
}

}  // namespace

void AddStockLooks(LookTable& looks) {
    looks["stock_sheet"] = StockSheet;
    looks["bargain_box"] = BargainBox;
    looks["stock_button"] = StockButton;
    looks["keypad_panel"] = KeypadPanel;
    looks["keypad_label"] = KeypadLabel;
}

}  // namespace ui
