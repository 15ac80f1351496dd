/*
 * Runs the bank as a screen that redraws itself and handles its buttons in the same pass, once per
 * Run call. Entering decides which controls exist: at 0 the save and take buttons, at 255 the
 * keypad. A chosen mode opens an entry, keys build its amount against Limit, and Confirm moves the
 * money in the game record and closes the entry. The current player is looked up afresh wherever
 * it is needed, so a change of the record between frames is picked up and a missing player is
 * tolerated.
 */
#include "game/screens/bank.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/vx.h"
#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "frame/text.h"
#include "game/record/game_state.h"
#include "game/rules/own_money.h"
#include "game/rules/rules_basics.h"
#include "game/screens/screen_pictures.h"
#include "platform/text_encoding.h"

T_Bank* Bank = nullptr;

namespace {

constexpr const char* kPackage = "data\\Ani\\Bank.Ani";
constexpr const char* kProbe = "銀行_01.tga";
constexpr int32_t kSaveSound = 37;
constexpr int32_t kTakeSound = 38;
constexpr int32_t kPortraitX = -24;
constexpr int32_t kPortraitY = 64;
constexpr int32_t kQuitX = 0;
constexpr int32_t kQuitY = 544;
constexpr int32_t kTextX = 300;
constexpr int32_t kCashY = 228;
constexpr int32_t kDepositY = 256;
constexpr int32_t kModeY = 320;
constexpr int32_t kAmountY = 350;
constexpr int32_t kWhite = 0xFFFFFF;
// Any value other than this and 0 would show neither the mode buttons nor the keypad.
constexpr uint8_t kEntryOpen = 255;
// Keys before OK in the order the keypad offers them; the rest follow it.
constexpr size_t kKeysBeforeOk = 2;

T_BankButton ButtonNamed(const std::string& stem) {
    return {ScreenPicture("銀行_02_" + stem + ".tga"), ScreenPicture("銀行_02_" + stem + "_d.tga")};
}

// The seat whose turn it is, or null when the record names none.
T_PlayerData* CurrentPlayer() {
    // CurPlayerNo counts from 1 and Players from 0, so seat 1 is Players[0]; a number outside 1 to
    // kSeatCount yields null instead of a bad index.
    const int seat = GameData.CurPlayerNo;
    return seat >= 1 && seat <= kSeatCount ? &GameData.Players[seat - 1] : nullptr;
}

}  // namespace

T_Bank::T_Bank() {
    // The package comes first because the picture lookups below depend on its pictures being
    // known.
    LoadPackageUnlessKnown(kProbe, kPackage);
    PanelPic = ScreenPicture(kProbe);
    SaveButton = ButtonNamed("save");
    TakeButton = ButtonNamed("take");
    OkButton = ButtonNamed("ok");
    Keys = {{
        {T_KeypadKey::Clear, ButtonNamed("c")},
        {T_KeypadKey::Max, ButtonNamed("max")},
        {T_KeypadKey::Backspace, ButtonNamed("backspace")},
        {T_KeypadKey::DoubleZero, ButtonNamed("00")},
        {T_KeypadKey::Zero, ButtonNamed("0")},
        {T_KeypadKey::Digit1, ButtonNamed("01")},
        {T_KeypadKey::Digit2, ButtonNamed("02")},
        {T_KeypadKey::Digit3, ButtonNamed("03")},
        {T_KeypadKey::Digit4, ButtonNamed("04")},
        {T_KeypadKey::Digit5, ButtonNamed("05")},
        {T_KeypadKey::Digit6, ButtonNamed("06")},
        {T_KeypadKey::Digit7, ButtonNamed("07")},
        {T_KeypadKey::Digit8, ButtonNamed("08")},
        {T_KeypadKey::Digit9, ButtonNamed("09")},
    }};
}

T_Bank::~T_Bank() {
    // The global is cleared only when it still points to this object, so destroying another
    // instance leaves the open bank registered.
    if (Bank == this) {
        Bank = nullptr;
    }
}

int32_t T_Bank::Limit() const {
    const T_PlayerData* player = CurrentPlayer();
    if (player == nullptr) {
        return 0;
    }
    // The first argument is the side that pays and the second the side that receives, so the two
    // modes differ only in the order of cash and deposit.
    return Mode == T_BankMode::Save ? MovableAmount(player->Cash, player->Deposit)
                                    : MovableAmount(player->Deposit, player->Cash);
}

void T_Bank::StartEntry(T_BankMode mode) {
    Mode = mode;
    Entry.Reset();
    Entering = kEntryOpen;
}

void T_Bank::PressKey(T_KeypadKey key) {
    if (Entering == kEntryOpen) {
        Entry.Press(key, Limit());
    }
}

void T_Bank::Confirm() {
    T_PlayerData* player = CurrentPlayer();
    if (player != nullptr) {
        // An amount past what can move now (the money changed since it was
        // typed) moves what can: the player sees the amount cut to that.
        Entry.Cap(Limit());
        const int32_t amount = Entry.Amount;
        if (Mode == T_BankMode::Save) {
            GameMain->PlaySound(kSaveSound);
            // With cash 500, deposit 100 and amount 200, saving leaves 300 on each side. The
            // amount is widened to 64 bits before it is negated, so the negation cannot overflow.
            player->Deposit = ClampedSum(player->Deposit, amount);
            player->Cash = ClampedSum(player->Cash, -static_cast<int64_t>(amount));
        } else {
            GameMain->PlaySound(kTakeSound);
            player->Deposit = ClampedSum(player->Deposit, -static_cast<int64_t>(amount));
            player->Cash = ClampedSum(player->Cash, amount);
        }
    }
    // The entry closes even when there was no current player and nothing was moved.
    Entry.Reset();
    Entering = 0;
}

uint8_t T_Bank::RunButton(const T_BankButton& button) { return GameMain->GlowButton(button.pic, button.held, X, Y); }

void T_Bank::RunKeypad() {
    // Every key is drawn; the first one clicked uses the click up, so at most
    // one acts.
    for (size_t k = 0; k < Keys.size(); ++k) {
        if (k == kKeysBeforeOk && RunButton(OkButton) == kButtonClicked) {
            // Confirm sets Entering to 0 but the loop carries on, so the remaining keys are still
            // drawn this frame; PressKey ignores input once the entry is closed.
            Confirm();
        }
        if (RunButton(Keys[k].second) == kButtonClicked) {
            PressKey(Keys[k].first);
        }
    }
}

void T_Bank::DrawTexts(int32_t cash, int32_t deposit) const {
    if (TextObj == nullptr) {
        return;
    }
    static const std::string cashLabel = platform::Utf8ToBig5("現金 : ");
    static const std::string depositLabel = platform::Utf8ToBig5("存款 : ");
    static const std::string saveLabel = platform::Utf8ToBig5("存款");
    static const std::string takeLabel = platform::Utf8ToBig5("取款");
    const std::string lines[] = {
        cashLabel + std::to_string(cash),
        depositLabel + std::to_string(deposit),
        Mode == T_BankMode::Save ? saveLabel : takeLabel,
        std::to_string(Entry.Amount),
    };
    const int32_t rows[] = {kCashY, kDepositY, kModeY, kAmountY};
    for (size_t line = 0; line < std::size(lines); ++line) {
        // Drawn twice a pixel apart: the thin face reads bold on the panel.
        TextObj->ShowText18(lines[line], kTextX, rows[line], kWhite);
        TextObj->ShowText18(lines[line], kTextX + 1, rows[line], kWhite);
    }
}

void T_Bank::Run() {
    if (QuitFlag != 0) {
        return;
    }
    GameMain->DrawBackground();
    const T_PlayerData* player = CurrentPlayer();
    if (player != nullptr) {
        // The role indexes PicTable, so a value outside the known roles is pulled to the nearest
        // valid one.
        const int role = std::clamp<int>(player->Role, 0, kRoleCount - 1);
        GameMain->DrawPic(GameMain->PicTable[static_cast<size_t>(role)], kPortraitX, kPortraitY, 0, 0);
    }
    GameMain->DrawPic(PanelPic, X, Y, 0, 0);
    DrawTexts(player != nullptr ? player->Cash : 0, player != nullptr ? player->Deposit : 0);
    if (Entering == 0) {
        if (RunButton(SaveButton) == kButtonClicked) {
            StartEntry(T_BankMode::Save);
        }
        if (RunButton(TakeButton) == kButtonClicked) {
            StartEntry(T_BankMode::Take);
        }
    }
    // This is a separate test rather than an else, so the keypad already appears in the frame in
    // which save or take was clicked.
    if (Entering == kEntryOpen) {
        RunKeypad();
    }
    // Also without an entry: the amount never shows more than can be moved.
    Entry.Cap(Limit());
    if (GameMain->QuitButton(kQuitX, kQuitY) == kButtonClicked) {
        // This must stay the last step, because no member may be touched once the screen is freed.
        CloseBank();  // frees this screen
    }
}

void OpenBank() {
    if (Bank != nullptr) {
        return;
    }
    AddScreen(Bank, std::make_unique<T_Bank>());
}

void CloseBank() { RemoveScreen(Bank); }
