// Writes preview/save_screen.png (two kept games, one with a bankrupt seat,
// and a damaged slot between them)
// and preview/option_screen.png (the menu of a handed-over seat with the
// sound off and the mouse over the load button), for people to look at.

#include <gtest/gtest.h>

#include "game/record/game_state.h"
#include "game/save_slots.h"
#include "game/screens/option.h"
#include "game/screens/save_game.h"
#include "platform/png_writer.h"
#include "save_option_fixture.h"

namespace {

class SaveScreensPictures : public saveopt_test::RunningGame {
protected:
    static void Write(const std::string& name) {
        std::filesystem::create_directories("preview");
        ASSERT_TRUE(platform::WritePngRgb565("preview/" + name, GData.BackBuffer, GData.ScreenW, GData.ScreenH));
    }

    static void HoverOver(const char* utf8Name, int32_t x, int32_t y) {
        const PictureRecord* pic = zo_Get_UI_Data_By_Filename(platform::Utf8ToBig5(utf8Name).c_str());
        ASSERT_NE(pic, nullptr);
        GData.MouseX = gametest::MiddleX(pic, x);
        GData.MouseY = gametest::MiddleY(pic, y);
    }
};

TEST_F(SaveScreensPictures, SaveScreenAndOptions) {
    T_GameData kept = GameData;
    kept.Year = 1002;
    kept.Month = 11;
    kept.Day = 28;
    WriteSaveSlot(1, kept);
    kept.MapNo = 2;
    kept.PlayerCount = 4;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        kept.Players[seat].Role = static_cast<int16_t>(seat * 2 + 1);
    }
    kept.Status[2].Bankrupt = 1;
    WriteSaveSlot(3, kept);
    // Slot 2 cut short: its line shows the damage mark.
    WriteBytes(SlotFile(2), &kept, 1000);

    OpenSaveGame();
    HoverOver("存讀遊戲_03.tga", 272, 16);
    UI_Manage->Run();
    Write("save_screen.png");
    CloseSaveGame();

    GameData.Players[0].Computer = 1;
    GameData.SoundOn = 0;
    OpenOption();
    HoverOver("option_004.TGA", 400, 176);
    UI_Manage->Run();
    Write("option_screen.png");
}

}  // namespace
