/*
 * Ranks the seats by total assets and draws them on a podium with their totals above the figures.
 * The constructor works out the ranking once, so later frames draw the stored Totals and Order and
 * do not follow changes in the game record. Run and DrawAsBackground both go through Draw; the
 * second sets AsBackground, which ends Draw before the count-down. ShowMonthTop fills in the time
 * and the two events before the fade, then starts a talk over the podium. The end of the
 * count-down or a click calls OnClose and removes the screen.
 */
#include "game/screens/month_top.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "frame/text.h"
#include "frame/vx_graphics.h"
#include "frame/vx_map.h"
#include "game/record/game_state.h"
#include "game/rules/stock_market_model.h"
#include "game/rules/total_assets.h"
#include "game/screens/screen_pictures.h"
#include "game/vorn_main.h"
#include "platform/platform.h"

T_MonthTop* MonthTop = nullptr;

namespace {

constexpr const char* kPackage = R"(data\Ani\More.Ani)";
constexpr const char* kPodiumPicture = "圓柱.tga";
constexpr const char* kTitlePicture = "VornTop.tga";
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0;
// Figures face the viewer and stand in their normal pose.
constexpr uint16_t kFacingViewer = 5;
constexpr uint16_t kNormalPose = 1;

struct Place {
    int32_t figureX, figureY;
};
// Place 1 stands highest in the middle, 2 to its left, 3 and 4 to the right.
constexpr std::array<Place, 4> kPlaces = {{{447, 315}, {350, 337}, {543, 365}, {634, 388}}};
// Each total is written above its figure.
constexpr int32_t kTotalDX = -16;
// Place 1 at (447, 315), for instance, gets its total at (431, 251).
constexpr int32_t kTotalDY = -64;

}  // namespace

T_MonthTop::T_MonthTop() {
    LoadPackageUnlessKnown(kPodiumPicture, kPackage);
    podium_ = ScreenPicture(kPodiumPicture);
    title_ = ScreenPicture(kTitlePicture);
    ComputeRanking();
}

T_MonthTop::~T_MonthTop() { MonthTop = nullptr; }

void T_MonthTop::ComputeRanking() {
    Totals.fill(0);
    // The clamp keeps a bad PlayerCount from indexing past the seats; totals of seats beyond it
    // stay 0.
    const int seats = std::clamp<int>(GameData.PlayerCount, 0, kSeatCount);
    for (int i = seats - 1; i >= 0; --i) {
        T_PlayerData& player = GameData.Players[i];
        // Stored before TotalAssetsOf is asked, so a total that draws on StockValue sees the fresh
        // figure.
        player.StockValue = ShareValueOf(player);
        Totals[i] = TotalAssetsOf(i);
    }
    // SortRanking swaps Order in step with Totals, so it must start with each seat at its own
    // index.
    Order = {0, 1, 2, 3};
    SortRanking();
    TopPlayer = static_cast<int16_t>(Order[0]);
}

void T_MonthTop::SortRanking() {
    // A total of exactly 0 is an empty seat and sinks below everything,
    // negative totals included; equal totals keep what the passes leave.
    for (int i = 0; i < 3; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            // With totals 0, -500, 300, 0 the passes give 300, -500, 0, 0 and Order 2, 1, 0, 3.
            if (Totals[j] != 0 && (Totals[i] < Totals[j] || Totals[i] == 0)) {
                std::swap(Totals[i], Totals[j]);
                std::swap(Order[i], Order[j]);
            }
        }
    }
}

void T_MonthTop::Draw() {
    OnBackground.Call();
    if (GameMain != nullptr) {
        if (GameData.CurPlayerNo > 0) {
            const int role = std::clamp<int>(GameData.Players[Order[0]].Role, 0, kRoleCount - 1);
            GameMain->DrawPic(GameMain->PicTable[role], 16, 64, 0, 0);
        }
        GameMain->DrawPic(podium_, 326, 320, 0, 0);
        GameMain->DrawPic(title_, 365, 30, 0, 0);
    }
    for (int place = 0; place < 4; ++place) {
        const int seat = Order[place];
        // The first two places are drawn without a check; place 3 needs three players, place 4
        // needs four, and a bankrupt seat is left off both.
        if (place >= 2 && (GameData.PlayerCount < place + 1 || GameData.Status[seat].Bankrupt != 0)) {
            continue;
        }
        const int role = std::clamp<int>(GameData.Players[seat].Role, 0, kRoleCount - 1);
        T_LanManDesc desc{};
        desc.ManNumber = static_cast<uint16_t>(ManFiles[role + 1]);
        desc.X = kPlaces[place].figureX;
        desc.Y = kPlaces[place].figureY;
        desc.Facing = kFacingViewer;
        desc.Pose = kNormalPose;
        ShowLanManWithoutMap(desc, GData.BackBuffer, 0, 0, 0, figureWork_[place].data(), 0, 0, 0);
        if (TextObj != nullptr) {
            TextObj->ShowText12Border(std::to_string(ShownTotal(Totals[place])), desc.X + kTotalDX, desc.Y + kTotalDY,
                                      static_cast<int32_t>(kWhite), static_cast<int32_t>(kBlack));
        }
    }
    // A time of 0 or less keeps the podium up until something else closes it.
    if (TimeLeft <= 0 || AsBackground != 0) {
        return;
    }
    if (CountDownOrClick(TimeLeft)) {
        // The close routine may open the next screen; this one goes after it.
        OnClose.Call();
        // This frees the object Draw is running on, so no member may be used after it.
        CloseMonthTop();
    }
}

void T_MonthTop::Run() {
    if (MonthTop == nullptr || QuitFlag != 0) {
        return;
    }
    Draw();
}

void T_MonthTop::DrawAsBackground() {
    if (MonthTop == nullptr || QuitFlag != 0) {
        return;
    }
    AsBackground = 255;
    DrawWithInputHidden([this] { Draw(); });
    AsBackground = 0;
}

void ShowMonthTop(int16_t time, T_UI_Event onBackground, T_UI_Event onClose) {
    if (MonthTop != nullptr || UI_Manage == nullptr) {
        return;
    }
    T_MonthTop* top = AddScreen(MonthTop, std::make_unique<T_MonthTop>());
    top->TimeLeft = time;
    top->OnBackground = std::move(onBackground);
    top->OnClose = std::move(onClose);
    FadeToTopScreen();
    // MonthTop is tested again after the fade, since the talk's background is bound to that
    // object.
    if (ControllerLinks.StartTalk != nullptr && MonthTop != nullptr) {
        char script[40];
        // Tick 1003 gives (1003 & 3) + 1 = 4 and so monthtalk04.txt; the number runs from 01 to
        // 04.
        std::snprintf(script, sizeof script, R"(data\dat\monthtalk%.2u.txt)",
                      static_cast<unsigned>((platform::GetTickCount() & 3) + 1));
        ControllerLinks.StartTalk(script, T_UI_Event::Bind(MonthTop, &T_MonthTop::DrawAsBackground),
                                  T_UI_Event());
    }
}

void CloseMonthTop() { RemoveScreen(MonthTop); }
