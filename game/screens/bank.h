#pragma once
// T_Bank: the bank a person may enter when passing a bank square. It shows
// the current player's portrait, cash and deposit; the save or take button
// starts an entry, the keypad builds the amount and OK moves it between cash
// and deposit. The quit button returns to the board, where the walk goes on.

#include <array>
#include <cstdint>
#include <utility>

#include "frame/ui_manage.h"
#include "game/screens/keypad_entry.h"
#include "game/vorn_main.h"

enum class T_BankMode : uint8_t { Save = 1, Take = 2 };

// A bank button: its picture and its look while held.
struct T_BankButton {
    PicRef pic = nullptr;
    PicRef held = nullptr;
};

class T_Bank : public T_UI_Obj {
public:
    T_Bank();
    ~T_Bank() override;
    void Run() override;

    // The save or take button: a new entry in that mode.
    void StartEntry(T_BankMode mode);
    // One keypad key while an entry is open.
    void PressKey(T_KeypadKey key);
    // OK: moves the amount, cut to what can move now, and closes the entry.
    void Confirm();
    // The most the amount may be: the cash to save or the deposit to take,
    // but never more than the other side has room for under the money bound.
    int32_t Limit() const;

    int32_t X = 256;
    int32_t Y = 100;
    T_KeypadEntry Entry;
    T_BankMode Mode = T_BankMode::Save;
    uint8_t Entering = 0;  // 255 while an entry is open

    PicRef PanelPic = nullptr;
    T_BankButton SaveButton, TakeButton, OkButton;
    // The keypad keys in the order they are offered each frame.
    std::array<std::pair<T_KeypadKey, T_BankButton>, 14> Keys{};

private:
    void DrawTexts(int32_t cash, int32_t deposit) const;
    uint8_t RunButton(const T_BankButton& button);
    void RunKeypad();
};

// The open bank, or null.
extern T_Bank* Bank;

// Does nothing while the bank is open. No fade.
void OpenBank();
// Removes the bank; the board is on top again.
void CloseBank();
