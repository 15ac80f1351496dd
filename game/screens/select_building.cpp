/*
 * Lets the player choose one of four building kinds, three of them visible at a time, and builds
 * the chosen one on OK. Shown holds the kind in each column and Column the chosen position; the
 * arrows change the kinds while Column stays put, so turning also changes the choice. OK and
 * cancel both leave through CloseSelectBuilding, which ends the turn as well.
 */
#include "game/screens/select_building.h"

#include <memory>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "frame/text.h"
#include "frame/vx_graphics.h"
#include "game/rules/land_rules.h"
#include "game/rules/turn_machine.h"
#include "game/screens/game_play.h"
#include "game/screens/screen_pictures.h"
#include "game/screens/text_places.h"
#include "platform/text_encoding.h"

T_SelectBuilding* SelectBuilding = nullptr;

namespace {

constexpr int32_t kEndPauseTicks = 6;
constexpr int kBlinkTickFlag = 13;
constexpr int kColumns = 3;
constexpr int kKinds = 4;
constexpr int32_t kHelpTextOffset = 8;
// Offsets of the frame and of the building buttons, per column.
constexpr std::array<int32_t, kColumns> kFrameDx = {-74, 0, 75};
constexpr std::array<int32_t, kColumns> kColumnDx = {64, 138, 213};
constexpr int32_t kColumnDy = 56;

}  // namespace

// The texts are converted once, on the first call, and live until the program ends, so the
// returned reference stays valid. Entry 0 is the empty text, returned for a kind outside 1..4.
const std::string& BuildingHelpText(int32_t kind) {
    static const std::array<std::string, kKinds + 1> texts = {
        std::string(),
        platform::Utf8ToBig5("『辦公大樓』\\n可收取 1.5 倍物價\\n指數的過路費\\n"),
        platform::Utf8ToBig5("『五星級飯店』\\n可收取兩倍的過路費\\n，過路費是所有黃金\\n地段中建築最高的\\n"),
        platform::Utf8ToBig5("『百貨公司』\\n會帶動周邊商圈\\n並提昇連鎖地價\\n"),
        platform::Utf8ToBig5("『購物中心』\\n可跨地區連鎖，\\n連鎖數量越多，\\n可收取的過路費越高"),
    };
    return kind >= 1 && kind <= kKinds ? texts[static_cast<size_t>(kind)] : texts[0];
}

T_SelectBuilding::T_SelectBuilding() {
    LoadPackageUnlessKnown("選擇你要蓋的建築_01.tga", "data\\Ani\\SelectBuilding.Ani");
    LoadPackageUnlessKnown("house_1004.tga", "data\\Ani\\Building.Ani");
    LoadPackageUnlessKnown("說明框.tga", "data\\Ani\\More.Ani");
    PanelPic = ScreenPicture("選擇你要蓋的建築_01.tga");
    OkLitPic = ScreenPicture("選擇你要蓋的建築_02_1.tga");
    OkPressedPic = ScreenPicture("選擇你要蓋的建築_02_2.tga");
    CancelLitPic = ScreenPicture("選擇你要蓋的建築_03_1.tga");
    CancelPressedPic = ScreenPicture("選擇你要蓋的建築_03_2.tga");
    FramePic = ScreenPicture("選擇你要蓋的建築_04.tga");
    BackArrowPic = ScreenPicture("選擇你要蓋的建築_05.tga");
    OnArrowPic = ScreenPicture("選擇你要蓋的建築_06.tga");
    // Kinds count from 1, so kind k uses picture number 1003 + k, and index 0 is not filled here.
    BuildingPics[1] = ScreenPicture("house_1004.tga");
    BuildingPics[2] = ScreenPicture("house_1005.tga");
    BuildingPics[3] = ScreenPicture("house_1006.tga");
    BuildingPics[4] = ScreenPicture("house_1007.tga");
    HelpPic = ScreenPicture("說明框.tga");
}

T_SelectBuilding::~T_SelectBuilding() {
    if (SelectBuilding == this) {
        SelectBuilding = nullptr;
    }
}

// Each column steps down one kind and 1 wraps to 4: columns showing 1, 2, 3 become 4, 1, 2. Kinds
// must stay within 1..4, since they index BuildingPics.
void T_SelectBuilding::TurnBack() {
    for (uint8_t& kind : Shown) {
        kind = kind <= 1 ? kKinds : static_cast<uint8_t>(kind - 1);
    }
}

// The reverse of TurnBack, with 4 wrapping to 1: columns showing 2, 3, 4 become 3, 4, 1.
void T_SelectBuilding::TurnOn() {
    for (uint8_t& kind : Shown) {
        kind = kind >= kKinds ? 1 : static_cast<uint8_t>(kind + 1);
    }
}

void T_SelectBuilding::Run() {
    if (QuitFlag != 0) {
        return;
    }
    // Blink flips between 0 and 255 on each frame that carries the tick flag, and the frame round
    // the chosen column is drawn only at 255.
    if (zo_Get_Tick_Data()[kBlinkTickFlag] != 0) {
        Blink = Blink == 0 ? 255 : 0;
    }
    if (GamePlay != nullptr) {
        GamePlay->DrawAsBackground();
    }
    GameMain->DrawPic(PanelPic, X, Y, 0, 0);
    if (Blink == 255) {
        GameMain->DrawPic(FramePic, X + kFrameDx[static_cast<size_t>(Column)], Y, 0, 0);
    }
    for (int column = 0; column < kColumns; ++column) {
        const PicRef building = BuildingPics[Shown[static_cast<size_t>(column)]];
        if (GameMain->HiliteButton(building, building, X + kColumnDx[static_cast<size_t>(column)],
                                   Y + kColumnDy) == kButtonClicked) {
            // A click only moves the choice. The frame was drawn earlier in this pass, so it
            // appears at the new column from the next frame on.
            Column = column;
        }
    }
    if (GameMain->HiliteButton(BackArrowPic, nullptr, X, Y) == kButtonClicked) {
        TurnBack();
    }
    if (GameMain->HiliteButton(OnArrowPic, nullptr, X - 1, Y) == kButtonClicked) {
        TurnOn();
    }
    if (GameMain->PicButton(OkLitPic, OkPressedPic, X, Y) == kButtonClicked) {
        const int32_t kind = Shown[static_cast<size_t>(Column)];
        // Builds before closing, because the close starts the end of the turn. The kind is copied
        // out first, and the return keeps DrawHelp from using the freed screen.
        BuildCommercial(kind);
        CloseSelectBuilding();  // frees this screen
        return;
    }
    // Cancelling builds nothing but still ends the turn, as OK does.
    if (GameMain->PicButton(CancelLitPic, CancelPressedPic, X, Y) == kButtonClicked) {
        CloseSelectBuilding();  // frees this screen
        return;
    }
    DrawHelp();
}

// Without the box picture there is no size to fit to the screen, so the mouse position is used as
// it is: a mouse at 300, 200 puts the text at 308, 208.
void T_SelectBuilding::DrawHelp() {
    // The box follows the mouse but always describes the chosen column; near
    // the right or bottom edge it stops at the edge, as the board's tooltip does.
    const TooltipPlace at = HelpPic != nullptr ? FrameAtMouse(HelpPic->Width, HelpPic->Height, GData.MouseX,
                                                              GData.MouseY, GData.ScreenW, GData.ScreenH)
                                               : TooltipPlace{GData.MouseX, GData.MouseY};
    GameMain->DrawPic(HelpPic, at.X, at.Y, 0, 0);
    if (TextObj != nullptr) {
        TextObj->ShowText18(BuildingHelpText(Shown[static_cast<size_t>(Column)]), at.X + kHelpTextOffset,
                            at.Y + kHelpTextOffset, static_cast<int32_t>(zo_ARGB(255, 49, 81, 156)));
    }
}

void OpenSelectBuilding() {
    if (SelectBuilding != nullptr) {
        return;
    }
    AddScreen(SelectBuilding, std::make_unique<T_SelectBuilding>());
}

void CloseSelectBuilding() {
    // This check also guards the turn: a call with no screen open must not reach EndTurn.
    if (SelectBuilding == nullptr) {
        return;
    }
    RemoveScreen(SelectBuilding);
    // Comes after the removal, so the selection screen is gone before the turn starts to end.
    EndTurn(kEndPauseTicks);
}
