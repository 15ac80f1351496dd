#pragma once
// What the save and load screens share: the three slots read from disk when
// the screen is built, the slot buttons under a title, and a summary of each
// kept game (board, date, the seats' portraits with a cross over the bankrupt
// ones). They differ only in what a click on a slot does.

#include <array>
#include <cstdint>

#include "frame/ui_manage.h"
#include "game/record/game_data.h"
#include "game/record/game_tables.h"
#include "game/vorn_main.h"

class T_SlotScreen : public T_UI_Obj {
public:
    // Reads every slot file. Throws platform::InOutError for a slot that
    // exists but cannot be read whole; the screen is then never shown.
    explicit T_SlotScreen(const char* titlePicture);

    // Indexed by slot 1..kSaveSlots (entry 0 unused). A filled slot had a
    // file when the screen was built or was saved since.
    std::array<uint8_t, kSaveSlots + 1> SlotFilled{};
    std::array<T_GameData, kSaveSlots + 1> SlotImage{};

protected:
    // The common background, the title and the three slot buttons. Returns
    // the slot clicked in this frame, 0 for none.
    int DrawTitleAndSlots();
    // A summary for every slot whose image has a year.
    void DrawSummaries() const;

private:
    void DrawSummary(int slot) const;

    PicRef title_ = nullptr;
    std::array<PicRef, kSaveSlots> slotButtons_{};
    PicRef cross_ = nullptr;
    std::array<PicRef, 2> miniMaps_{};  // board 1 and 2
};
