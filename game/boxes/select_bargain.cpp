#include "game/boxes/select_bargain.h"

#include <memory>
#include <string>

#include "engine/vx.h"
#include "frame/quit_flag.h"
#include "frame/vx_graphics.h"
#include "platform/text_encoding.h"

namespace {

// Written readably here; the picture store knows the names in Big5. The box's
// name has a blank before 01.
constexpr const char* kBoxPicture = "請選擇交易方式 01.TGA";
constexpr const char* kBuyPicture = "請選擇交易方式_買進.TGA";
constexpr const char* kSellPicture = "請選擇交易方式_賣出.TGA";
constexpr const char* kPackage = "data\\Ani\\SelectBargain.Ani";
constexpr int32_t kBoxX = 240;
constexpr int32_t kBoxY = 224;

}  // namespace

T_SelectBargain::T_SelectBargain() {
    const std::string box = platform::Utf8ToBig5(kBoxPicture);
    LoadAniUnlessKnown(box.c_str(), kPackage);
    BoxPic = zo_Get_UI_Data_By_Filename(box.c_str());
    BuyPic = zo_Get_UI_Data_By_Filename(platform::Utf8ToBig5(kBuyPicture).c_str());
    SellPic = zo_Get_UI_Data_By_Filename(platform::Utf8ToBig5(kSellPicture).c_str());
}

void T_SelectBargain::Run() {
    if (QuitFlag != 0) {
        return;
    }
    OnBackground.Call();
    GameMain->DrawPic(BoxPic, kBoxX, kBoxY, 0, 0);
    // The chosen callback opens the keypad above this box; the box then goes
    // and the keypad is on top. Nothing of the box is touched after the call.
    const int32_t id = Id;
    if (GameMain->PicButton(BuyPic, nullptr, kBoxX, kBoxY) == kButtonClicked) {
        OnBuy.Call();
        UI_Manage->DelObj(id);
    } else if (GameMain->PicButton(SellPic, nullptr, kBoxX, kBoxY) == kButtonClicked) {
        OnSell.Call();
        UI_Manage->DelObj(id);
    }
}

void ShowSelectBargain(T_UI_Event onBuy, T_UI_Event onSell, T_UI_Event onBackground) {
    auto box = std::make_unique<T_SelectBargain>();
    box->OnBuy = std::move(onBuy);
    box->OnSell = std::move(onSell);
    box->OnBackground = std::move(onBackground);
    UI_Manage->AddObj(std::move(box));
}
