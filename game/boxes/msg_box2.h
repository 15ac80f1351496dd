#pragma once
// T_MsgBox2: the tall message box (the monthly interest notice, the offer of
// an empty plot).

#include <cstdint>
#include <string>

#include "game/boxes/msg_box_base.h"

class T_MsgBox2 : public T_MsgBoxBase {
public:
    T_MsgBox2();
};

void ShowMsgBox2Time(const std::string& text, int32_t countdown, T_UI_Event onBackground);
void ShowMsgBox2OKNO(const std::string& text, T_UI_Event onOK, T_UI_Event onNO,
                     T_UI_Event onBackground);
