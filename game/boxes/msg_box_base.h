#pragma once
// What the three message boxes share. They differ only in the box picture,
// where they stand by default and where the marker and the buttons sit inside
// them (T_MsgBoxLayout); the fields and the per-frame behaviour are the same.
//
// A box works in one of three forms, fixed when it is built:
//   timed     (Countdown > 0): closes after Countdown periods of tick flag 8,
//                              or at once on a click anywhere; running out,
//                              it holds the left button back for a moment
//                              (T_ClickGuard);
//   question  (OnOK set):      only its OK and NO buttons close it;
//   click     (otherwise):     closes when the left button is pressed; the
//                              rest of that press (its release) is held
//                              back from the screens (T_ClickGuard).
// Boxes are not single-instance: any number may be stacked, newest on top.

#include <cstdint>
#include <memory>
#include <string>

#include "frame/ui_manage.h"
#include "game/vorn_main.h"

struct T_MsgBoxLayout {
    const char* BoxPicture;
    const char* Package;  // loaded when the picture store does not know BoxPicture
    int32_t DefaultX;
    int32_t DefaultY;
    // Offsets from the box origin.
    int32_t CountdownMarkerX;
    int32_t CountdownMarkerY;
    int32_t ButtonRowY;
    int32_t ClickMarkerX;
    int32_t ClickMarkerY;
    // The press that closes a click box also clears a release made within
    // the same frame from the input flags. A release in a later frame is
    // held back by T_ClickGuard either way.
    bool PressClosingEatsRelease;
};

class T_MsgBoxBase : public T_UI_Obj {
public:
    void Run() override;

    T_UI_Event OnOK;  // its being set makes the box a question
    T_UI_Event OnNO;
    T_UI_Event OnBackground;  // paints what lies beneath, first in every frame
    int32_t X = 0;
    int32_t Y = 0;
    std::string Text;       // Big5; backslash-n breaks the line
    int32_t Countdown = 0;  // periods of tick flag 8 left; > 0 makes the box timed

    PicRef BoxPic = nullptr;
    PicRef OkPic = nullptr;
    PicRef OkLitPic = nullptr;
    PicRef OkPressedPic = nullptr;
    PicRef NoPic = nullptr;
    PicRef NoLitPic = nullptr;
    PicRef NoPressedPic = nullptr;

protected:
    explicit T_MsgBoxBase(const T_MsgBoxLayout& layout);

private:
    void RunTimed();
    void RunQuestion();
    void RunClick();

    const T_MsgBoxLayout& layout_;
};

// Fills a built box and hands it to the manager, which keeps it until it
// removes itself. A countdown of 0 and unset callbacks are the defaults.
void PushMsgBox(std::unique_ptr<T_MsgBoxBase> box, const std::string& text, int32_t countdown,
                T_UI_Event onOK, T_UI_Event onNO, T_UI_Event onBackground);
