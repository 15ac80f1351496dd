#pragma once
// T_MsgBox3: the medium message box (tolls, the build question, auctions,
// casino results).

#include <cstdint>
#include <string>

#include "game/boxes/msg_box_base.h"

class T_MsgBox3 : public T_MsgBoxBase {
public:
    T_MsgBox3();
};

void ShowMsgBox3Time(const std::string& text, int32_t countdown, T_UI_Event onBackground);
void ShowMsgBox3(const std::string& text, T_UI_Event onBackground);
void ShowMsgBox3OKNO(const std::string& text, T_UI_Event onOK, T_UI_Event onNO,
                     T_UI_Event onBackground);
