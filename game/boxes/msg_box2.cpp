/*
 * Supplies the tall box's layout and its timed and question forms, which differ only in countdown
 * and onOK.
 */
#include "game/boxes/msg_box2.h"

#include <memory>

namespace {

// Offsets count from the box origin: at the default Y the buttons stand at 124 + 272 = 396.
constexpr T_MsgBoxLayout kLayout{
    .BoxPicture = "talkbox_02.tga",
    .Package = "data\\Ani\\MsgBox2.Ani",
    .DefaultX = 240,
    .DefaultY = 124,
    .CountdownMarkerX = 270,
    .CountdownMarkerY = 262,
    .ButtonRowY = 272,
    .ClickMarkerX = 272,
    .ClickMarkerY = 262,
    .PressClosingEatsRelease = false,
};

}  // namespace

T_MsgBox2::T_MsgBox2() : T_MsgBoxBase(kLayout) {}

// A countdown of 0 or less gives a box that waits for a click.
void ShowMsgBox2Time(const std::string& text, int32_t countdown, T_UI_Event onBackground) {
    PushMsgBox(std::make_unique<T_MsgBox2>(), text, countdown, {}, {}, std::move(onBackground));
}

void ShowMsgBox2OKNO(const std::string& text, T_UI_Event onOK, T_UI_Event onNO,
                     T_UI_Event onBackground) {
    PushMsgBox(std::make_unique<T_MsgBox2>(), text, 0, std::move(onOK), std::move(onNO),
               std::move(onBackground));
}
