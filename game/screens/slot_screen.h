#pragma once
// What the save and load screens share: the three slots read from disk when
// the screen is built, the slot buttons under a title, and a summary of each
// kept game (board, date, the seats' portraits with a cross over the bankrupt
// ones). They differ only in what a click on a slot does.

#include <array>
#include <cstdint>
#include <string>

#include "frame/ui_manage.h"
#include "game/record/game_data.h"
#include "game/record/game_tables.h"
#include "game/save_slots.h"
#include "game/vorn_main.h"

class T_SlotScreen : public T_UI_Obj {
public:
    // Reads every slot file. A slot whose file cannot be read whole, or whose
    // record fails the record check, is a damaged slot: it shows the damage
    // mark instead of a summary, and the other slots work as ever.
    explicit T_SlotScreen(const char* titlePicture);

    // Indexed by slot 1..kSaveSlots (entry 0 unused). A filled slot had a
    // whole record in its file when the screen was built or was saved since.
    std::array<uint8_t, kSaveSlots + 1> SlotFilled{};
    std::array<T_GameData, kSaveSlots + 1> SlotImage{};
    // Why a damaged slot cannot be loaded, as the refusal box says it (Big5,
    // in the player's words); empty for an empty or whole slot.
    std::array<std::string, kSaveSlots + 1> SlotDamage{};
    // For a record that fails the record check, the field it names
    // ("Players[0].Role = 9") for whoever reports the slot; empty otherwise.
    std::array<std::string, kSaveSlots + 1> SlotDamagedField{};

protected:
    // The common background, the title and the three slot buttons. Returns
    // the slot clicked in this frame, 0 for none.
    int DrawTitleAndSlots();
    // A summary for every whole slot whose image has a year, the damage mark
    // on every damaged one.
    void DrawSummaries() const;

private:
    void DrawSummary(int slot) const;

    PicRef title_ = nullptr;
    std::array<PicRef, kSaveSlots> slotButtons_{};
    PicRef cross_ = nullptr;
    std::array<PicRef, 2> miniMaps_{};  // board 1 and 2
};

// One line of the mark a damaged slot shows in its line (Big5), and where it
// is drawn.
struct DamagedSlotMarkLine {
    std::string text;
    int32_t x;
    int32_t y;
};
// The mark of slot n: its two words on two lines, centred where a kept
// game's board thumbnail stands, level with the year and the date, so that
// it stays clear of the empty portrait frames.
std::array<DamagedSlotMarkLine, 2> DamagedSlotMark(int slot);
// Why a slot of that damage cannot be loaded (Big5); empty for None.
std::string SlotDamageText(SlotFileDamage damage);
// Why a slot whose record fails the record check cannot be loaded (Big5).
std::string BrokenRecordText();
