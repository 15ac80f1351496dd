/*
 * Builds the small box in its three forms, told apart only by what PushMsgBox receives: a
 * countdown above 0, a set onOK, or neither.
 */
#include "game/boxes/msg_box.h"

#include <memory>

namespace {

// The base class keeps a reference to this layout, not a copy, so it must outlive every box.
constexpr T_MsgBoxLayout kLayout{
    .BoxPicture = "talkbox_01.tga",
    .Package = "data\\Ani\\MsgBox.Ani",
    .DefaultX = 240,
    .DefaultY = 224,
    .CountdownMarkerX = 270,
    .CountdownMarkerY = 70,
    .ButtonRowY = 80,
    .ClickMarkerX = 270,
    .ClickMarkerY = 70,
    .PressClosingEatsRelease = false,
};

}  // namespace

T_MsgBox::T_MsgBox() : T_MsgBoxBase(kLayout) {}

void ShowMsgBoxTime(const std::string& text, int32_t countdown, int32_t x, int32_t y,
                    T_UI_Event onBackground) {
    auto box = std::make_unique<T_MsgBox>();
    // Each axis is decided alone: x 0 with y 50 puts the box at 240, 50.
    if (x > 0) {
        box->X = x;
    }
    if (y > 0) {
        box->Y = y;
    }
    PushMsgBox(std::move(box), text, countdown, {}, {}, std::move(onBackground));
}

void ShowMsgBox(const std::string& text, T_UI_Event onBackground) {
    PushMsgBox(std::make_unique<T_MsgBox>(), text, 0, {}, {}, std::move(onBackground));
}

void ShowMsgBoxOKNO(const std::string& text, T_UI_Event onOK, T_UI_Event onNO,
                    T_UI_Event onBackground) {
    // With onOK unset this would be a click box.
    PushMsgBox(std::make_unique<T_MsgBox>(), text, 0, std::move(onOK), std::move(onNO),
               std::move(onBackground));
}
