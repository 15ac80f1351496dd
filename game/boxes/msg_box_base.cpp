#include "game/boxes/msg_box_base.h"

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "frame/text.h"
#include "frame/vx_graphics.h"
#include "platform/platform.h"

namespace {

constexpr const char* kButtonPackage = "data\\Ani\\MsgBox.Ani";
constexpr const char* kButtonProbe = "talkbox_ok_01.tga";
constexpr int32_t kTextOffset = 24;
constexpr int32_t kOkOffsetX = 224;
constexpr int32_t kNoOffsetX = 272;
constexpr int32_t kWhite = 0xFFFFFF;

}  // namespace

T_MsgBoxBase::T_MsgBoxBase(const T_MsgBoxLayout& layout) : layout_(layout) {
    LoadAniUnlessKnown(layout.BoxPicture, layout.Package);
    LoadAniUnlessKnown(kButtonProbe, kButtonPackage);
    BoxPic = zo_Get_UI_Data_By_Filename(layout.BoxPicture);
    OkPic = zo_Get_UI_Data_By_Filename("talkbox_ok_01.tga");
    OkLitPic = zo_Get_UI_Data_By_Filename("talkbox_ok_03.tga");
    OkPressedPic = zo_Get_UI_Data_By_Filename("talkbox_ok_02.tga");
    NoPic = zo_Get_UI_Data_By_Filename("talkbox_no_01.tga");
    NoLitPic = zo_Get_UI_Data_By_Filename("talkbox_no_03.tga");
    NoPressedPic = zo_Get_UI_Data_By_Filename("talkbox_no_02.tga");
    X = layout.DefaultX;
    Y = layout.DefaultY;
}

void T_MsgBoxBase::Run() {
    if (QuitFlag != 0) {
        return;
    }
    OnBackground.Call();
    GameMain->DrawPic(BoxPic, X, Y, 0, 0);
    if (TextObj != nullptr) {
        TextObj->ShowText18(Text, X + kTextOffset, Y + kTextOffset, kWhite);
    }
    if (Countdown > 0) {
        RunTimed();
    } else if (OnOK.IsSet()) {
        RunQuestion();
    } else {
        RunClick();
    }
}

void T_MsgBoxBase::RunTimed() {
    GameMain->DrawMouseClick(X + layout_.CountdownMarkerX, Y + layout_.CountdownMarkerY);
    const bool clicked = GData.LeftUp != 0;
    if (CountDownOrClick(Countdown)) {
        // Running out, the box may vanish under a click meant for it.
        if (!clicked) {
            GameMain->ClickGuard.BoxRanOut(GData, platform::GetTickCount());
        }
        UI_Manage->DelObj(Id);
    }
}

void T_MsgBoxBase::RunQuestion() {
    const int32_t row = Y + layout_.ButtonRowY;
    GameMain->DrawPic(OkPic, X + kOkOffsetX, row, 0, 0);
    GameMain->DrawPic(NoPic, X + kNoOffsetX, row, 0, 0);
    // The answer may clear every screen object (returning to the title does),
    // freeing this box: keep what is needed and touch nothing of it after the
    // call. Removing an id that names no object any more does nothing.
    const int32_t id = Id;
    if (GameMain->PicButton(OkLitPic, OkPressedPic, X + kOkOffsetX, row) == kButtonClicked) {
        OnOK.Call();
        UI_Manage->DelObj(id);
    } else if (GameMain->PicButton(NoLitPic, NoPressedPic, X + kNoOffsetX, row) ==
               kButtonClicked) {
        OnNO.Call();
        UI_Manage->DelObj(id);
    }
}

void T_MsgBoxBase::RunClick() {
    GameMain->DrawMouseClick(X + layout_.ClickMarkerX, Y + layout_.ClickMarkerY);
    if (GData.LeftDown > 0) {
        GData.LeftDown = 0;
        if (layout_.PressClosingEatsRelease) {
            GData.LeftUp = 0;
        }
        // The press is the box's: its release, whenever it comes, must not
        // reach the screen beneath, which acts on releases.
        GameMain->ClickGuard.BoxClosedByPress(GData);
        UI_Manage->DelObj(Id);
    }
}

void PushMsgBox(std::unique_ptr<T_MsgBoxBase> box, const std::string& text, int32_t countdown,
                T_UI_Event onOK, T_UI_Event onNO, T_UI_Event onBackground) {
    box->Text = text;
    box->Countdown = countdown;
    box->OnOK = std::move(onOK);
    box->OnNO = std::move(onNO);
    box->OnBackground = std::move(onBackground);
    UI_Manage->AddObj(std::move(box));
}
