/*
 * Supplies the medium box's layout and its timed, click and question forms, which the base class
 * tells apart by countdown and onOK.
 */
#include "game/boxes/msg_box3.h"

#include <memory>

namespace {

// With PressClosingEatsRelease set, a press and release falling in one frame are both cleared from
// the input when the click form closes.
constexpr T_MsgBoxLayout kLayout{
    .BoxPicture = "talkbox_03.tga",
    .Package = "data\\Ani\\MsgBox3.Ani",
    .DefaultX = 240,
    .DefaultY = 124,
    .CountdownMarkerX = 270,
    .CountdownMarkerY = 148,
    .ButtonRowY = 156,
    .ClickMarkerX = 272,
    .ClickMarkerY = 148,
    .PressClosingEatsRelease = true,
};

}  // namespace

T_MsgBox3::T_MsgBox3() : T_MsgBoxBase(kLayout) {}

void ShowMsgBox3Time(const std::string& text, int32_t countdown, T_UI_Event onBackground) {
    PushMsgBox(std::make_unique<T_MsgBox3>(), text, countdown, {}, {}, std::move(onBackground));
}

void ShowMsgBox3(const std::string& text, T_UI_Event onBackground) {
    PushMsgBox(std::make_unique<T_MsgBox3>(), text, 0, {}, {}, std::move(onBackground));
}

// onOK must be set, or any left press closes the box and onNO never runs.
void ShowMsgBox3OKNO(const std::string& text, T_UI_Event onOK, T_UI_Event onNO,
                     T_UI_Event onBackground) {
    PushMsgBox(std::make_unique<T_MsgBox3>(), text, 0, std::move(onOK), std::move(onNO),
               std::move(onBackground));
}
