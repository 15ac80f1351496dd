/*
 * Draws a sheet of figures for the seats in play, afresh on each frame, until a click closes it.
 * Run paints the background and the panel, then has DrawColumn fetch and print one seat's numbers
 * at a time. Fetching is not read-only: ComputePlayerInfoColumn also refreshes the share value in
 * the game record.
 */
#include "game/screens/player_info.h"

#include <algorithm>
#include <memory>
#include <string>

#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "frame/text.h"
#include "game/record/game_state.h"
#include "game/rules/stock_market_model.h"
#include "game/rules/total_assets.h"
#include "game/screens/info_click.h"
#include "game/screens/screen_pictures.h"

T_PlayerInfo* PlayerInfo = nullptr;

namespace {

constexpr const char* kPackage = R"(data\Ani\MapInfo.Ani)";
constexpr const char* kPanelPicture = "玩家資訊_01.tga";

constexpr int32_t kTotalY = 320;
constexpr int32_t kRowPitch = 32;
constexpr int32_t kPortraitFirstX = 78;
constexpr int32_t kPortraitY = 166;
constexpr int kPortraitBase = 8;  // PicTable index of role 0's portrait
constexpr int32_t kBlack = 0;

// Columns step by 152 and rows by 32: seat 2 has its numbers at x 178 + 304 = 482, its portrait at
// 78 + 304 = 382, and its rows at y 320, 352, 384, 416 and 448.
void DrawColumn(int seat) {
    const T_PlayerInfoColumn column = ComputePlayerInfoColumn(seat);
    const int32_t x = kPlayerInfoFirstX + kPlayerInfoPitch * seat;
    const int32_t rows[] = {column.Total, column.Cash, column.Deposit, column.StockValue, column.LandsOwned};
    if (TextObj != nullptr) {
        int32_t y = kTotalY;
        for (const int32_t value : rows) {
            TextObj->ShowText18(std::to_string(value), x, y, kBlack);
            y += kRowPitch;
        }
    }
    const int role = GameData.Players[seat].Role;
    // A role outside the table draws no portrait; the figures still appear.
    if (role >= 0 && role < kRoleCount) {
        GameMain->DrawPic(GameMain->PicTable[static_cast<size_t>(kPortraitBase + role)],
                          kPortraitFirstX + kPlayerInfoPitch * seat, kPortraitY, 0, 0);
    }
}

}  // namespace

T_PlayerInfoColumn ComputePlayerInfoColumn(int seat) {
    if (seat < 0 || seat >= kSeatCount) {
        return {};
    }
    T_PlayerData& player = GameData.Players[seat];
    // Stored before the total is taken, so the record already holds the current share value when
    // TotalAssetsOf runs.
    player.StockValue = ShareValueOf(player);
    return {ShownTotal(TotalAssetsOf(seat)), player.Cash, player.Deposit, player.StockValue, player.LandsOwned};
}

T_PlayerInfo::T_PlayerInfo() {
    LoadPackageUnlessKnown(kPanelPicture, kPackage);
    Panel = ScreenPicture(kPanelPicture);
}

T_PlayerInfo::~T_PlayerInfo() {
    if (PlayerInfo == this) {
        PlayerInfo = nullptr;
    }
}

void T_PlayerInfo::Run() {
    if (QuitFlag != 0) {
        return;
    }
    GameMain->DrawBackground();
    GameMain->DrawPic(Panel, 0, 0, 0, 0);
    // Bankrupt seats keep their column with whatever their record holds.
    const int seats = std::clamp<int>(GameData.PlayerCount, 0, kSeatCount);
    for (int seat = seats - 1; seat >= 0; --seat) {
        DrawColumn(seat);
    }
    // Kept last, because no member may be touched once the close has run.
    if (ClickMarkerTakesClick()) {
        ClosePlayerInfo();  // frees this screen
    }
}

void OpenPlayerInfo() {
    if (PlayerInfo != nullptr) {
        return;
    }
    AddScreen(PlayerInfo, std::make_unique<T_PlayerInfo>());
}

void ClosePlayerInfo() { RemoveScreen(PlayerInfo); }
