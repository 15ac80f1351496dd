#pragma once
// T_MsgBox: the small message box, for most notices and questions.

#include <cstdint>
#include <string>

#include "game/boxes/msg_box_base.h"

class T_MsgBox : public T_MsgBoxBase {
public:
    T_MsgBox();
};

// Timed. x and y replace the default origin only when above 0.
void ShowMsgBoxTime(const std::string& text, int32_t countdown, int32_t x, int32_t y,
                    T_UI_Event onBackground);
// Closed by a click.
void ShowMsgBox(const std::string& text, T_UI_Event onBackground);
// A question: OK and NO each run their callback and close the box.
void ShowMsgBoxOKNO(const std::string& text, T_UI_Event onOK, T_UI_Event onNO,
                    T_UI_Event onBackground);
