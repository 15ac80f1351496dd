#include "game/screens/slot_screen.h"

#include <algorithm>
#include <cstdio>

#include "frame/text.h"
#include "game/record/record_check.h"
#include "game/save_slots.h"
#include "game/screens/screen_pictures.h"
#include "platform/text_encoding.h"

namespace {

constexpr int32_t kOriginX = 272;
constexpr int32_t kOriginY = 16;
constexpr int kSmallPortraits = 16;  // PicTable index of role 0's small portrait
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kDamageRed = 0xFF6060;
constexpr int32_t kMiniMapX = 243;
// The middle of the board thumbnail's place (x 244..330), which stays empty
// in a damaged slot's line and has no portrait frame drawn across it.
constexpr int32_t kMiniMapMiddleX = 287;
constexpr int32_t kYearX = 168;
constexpr int32_t kDateX = 164;
constexpr std::array<int32_t, kSeatCount> kPortraitX = {335, 433, 531, 629};

// Where each slot's summary stands, by slot 1..3.
struct SummaryRows {
    int32_t miniMapY;
    int32_t portraitY;
    int32_t yearY;
    int32_t dateY;
};
constexpr std::array<SummaryRows, kSaveSlots> kRows = {{
    {129, 124, 144, 176},
    {247, 242, 264, 296},
    {365, 360, 384, 416},
}};

}  // namespace

T_SlotScreen::T_SlotScreen(const char* titlePicture) {
    LoadPackageUnlessKnown("存讀遊戲_01.tga", R"(data\Ani\SaveLoad.Ani)");
    LoadPackageUnlessKnown("小地圖01.tga", R"(data\Ani\More.Ani)");
    title_ = ScreenPicture(titlePicture);
    slotButtons_ = {ScreenPicture("存讀遊戲_03.tga"), ScreenPicture("存讀遊戲_04.tga"),
                    ScreenPicture("存讀遊戲_05.tga")};
    cross_ = ScreenPicture("大X.tga");
    miniMaps_ = {ScreenPicture("小地圖01.tga"), ScreenPicture("小地圖02.tga")};

    for (int slot = 1; slot <= kSaveSlots; ++slot) {
        const SaveSlotContents contents = InspectSaveSlot(slot);
        SlotDamage[slot] = SlotDamageText(contents.damage);
        if (contents.record) {
            SlotFilled[slot] = 1;
            SlotImage[slot] = *contents.record;
            // A whole file with a record the rules cannot play is as damaged
            // as a cut one. The player reads why in the game's words; the
            // field is kept for the line on stderr.
            if (const auto damage = CheckGameData(*contents.record)) {
                SlotDamage[slot] = BrokenRecordText();
                SlotDamagedField[slot] = *damage;
            }
        }
    }
}

int T_SlotScreen::DrawTitleAndSlots() {
    GameMain->DrawBackground();
    GameMain->DrawPic(title_, kOriginX, kOriginY, 0, 0);
    int clicked = 0;
    for (int slot = 1; slot <= kSaveSlots; ++slot) {
        PicRef button = slotButtons_[static_cast<size_t>(slot - 1)];
        if (GameMain->HiliteButton(button, button, kOriginX, kOriginY) == kButtonClicked) {
            clicked = slot;
        }
    }
    return clicked;
}

void T_SlotScreen::DrawSummaries() const {
    for (int slot = 1; slot <= kSaveSlots; ++slot) {
        if (!SlotDamage[slot].empty()) {
            if (TextObj != nullptr) {
                for (const DamagedSlotMarkLine& line : DamagedSlotMark(slot)) {
                    TextObj->ShowText24(line.text, line.x, line.y, kDamageRed);
                }
            }
        } else if (SlotImage[slot].Year != 0) {
            DrawSummary(slot);
        }
    }
}

// The image comes from disk: a map, a count or a role out of range draws
// nothing of its own rather than reaching past a table.
void T_SlotScreen::DrawSummary(int slot) const {
    const T_GameData& image = SlotImage[slot];
    const SummaryRows& rows = kRows[static_cast<size_t>(slot - 1)];
    if (image.MapNo >= 1 && image.MapNo <= miniMaps_.size()) {
        GameMain->DrawPic(miniMaps_[image.MapNo - 1u], kMiniMapX, rows.miniMapY, 0, 0);
    }
    // Seats 1 and 2 always; 3 and 4 only when the game had them.
    const int seatsShown = std::clamp<int>(image.PlayerCount, 2, kSeatCount);
    for (int seat = 0; seat < seatsShown; ++seat) {
        const int role = image.Players[seat].Role;
        if (role >= 0 && role < kRoleCount) {
            GameMain->DrawPic(GameMain->PicTable[static_cast<size_t>(kSmallPortraits + role)],
                              kPortraitX[static_cast<size_t>(seat)], rows.portraitY, 0, 0);
        }
    }
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (image.Status[seat].Bankrupt != 0) {
            GameMain->DrawPic(cross_, kPortraitX[static_cast<size_t>(seat)], rows.portraitY, 0, 0);
        }
    }
    if (TextObj != nullptr) {
        char text[32];
        std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(image.Year));
        TextObj->ShowText24(text, kYearX, rows.yearY, kWhite);
        std::snprintf(text, sizeof text, "%d/%d", image.Month, image.Day);
        TextObj->ShowText24(text, kDateX, rows.dateY, kWhite);
    }
}

std::array<DamagedSlotMarkLine, 2> DamagedSlotMark(int slot) {
    const SummaryRows& rows = kRows[static_cast<size_t>(slot - 1)];
    std::array<DamagedSlotMarkLine, 2> lines = {{
        {platform::Utf8ToBig5("存檔"), 0, rows.yearY},
        {platform::Utf8ToBig5("已損壞"), 0, rows.dateY},
    }};
    for (DamagedSlotMarkLine& line : lines) {
        line.x = kMiniMapMiddleX - TText::Width24(line.text) / 2;
    }
    return lines;
}

std::string SlotDamageText(SlotFileDamage damage) {
    const char* text = "";
    switch (damage) {
    case SlotFileDamage::None: break;
    case SlotFileDamage::Short: text = "存檔檔案不完整"; break;
    case SlotFileDamage::Unreadable: text = "沒有讀取存檔的權限"; break;
    case SlotFileDamage::Directory: text = "存檔位置是資料夾 , 不是檔案"; break;
    case SlotFileDamage::NotAFile: text = "存檔不是一般檔案"; break;
    case SlotFileDamage::DanglingLink: text = "存檔連結的檔案不存在"; break;
    case SlotFileDamage::ReadFailed: text = "讀取存檔時發生錯誤"; break;
    }
    return platform::Utf8ToBig5(text);
}

std::string BrokenRecordText() { return platform::Utf8ToBig5("存檔內容不符合遊戲規則"); }
