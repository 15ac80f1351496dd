#include "game/screens/small_map.h"

#include <memory>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "frame/vx_graphics.h"
#include "frame/vx_map.h"
#include "game/record/game_state.h"
#include "game/screens/info_click.h"
#include "game/screens/screen_pictures.h"

T_SmallMAP* SmallMAP = nullptr;

namespace {

constexpr const char* kPackage = R"(data\Ani\MapInfo.Ani)";
constexpr const char* kProbePicture = "地圖.tga";
// Far beyond any board the game ships; a block count past it can only come
// from a damaged map and would ask for gigabytes.
constexpr int32_t kMostBlocks = 64;

}  // namespace

T_SmallMapPlacement PlaceSmallMap(int mapNo, int32_t mapWidth, int32_t mapHeight, int32_t screenW,
                                  int32_t screenH) {
    T_SmallMapPlacement place;
    // Truncating division: a mini-map larger than the screen gets a negative
    // offset and the blit clips it.
    place.X = (screenW - mapWidth) / 2;
    place.SrcRect[2] = mapWidth;
    if (mapNo == 2) {
        place.Y = kSmallMapBoard2Y;
        place.SrcRect[3] = mapHeight > kSmallMapBoard2Cut ? mapHeight - kSmallMapBoard2Cut : 0;
    } else {
        place.Y = (screenH - mapHeight) / 2;
        place.SrcRect[3] = mapHeight;
    }
    return place;
}

T_SmallMAP::T_SmallMAP() {
    LoadPackageUnlessKnown(kProbePicture, kPackage);
    Frame1 = ScreenPicture("地圖邊框.tga");
    Frame2 = ScreenPicture("地圖邊框2.tga");
    Build();
}

T_SmallMAP::~T_SmallMAP() {
    if (SmallMAP == this) {
        SmallMAP = nullptr;
    }
}

void T_SmallMAP::Build() {
    int32_t blockWidth = 0;
    int32_t blockHeight = 0;
    GetMapBlockData(BlocksAcross, BlocksDown, blockWidth, blockHeight);
    MapPixels.clear();
    const bool sane = BlocksAcross > 0 && BlocksAcross <= kMostBlocks && BlocksDown > 0 && BlocksDown <= kMostBlocks;
    MapWidth = sane ? BlocksAcross * BlockWidth : 0;
    MapHeight = sane ? BlocksDown * BlockHeight : 0;
    if (!sane) {
        return;
    }
    MapPixels.assign(static_cast<size_t>(MapWidth) * static_cast<size_t>(MapHeight), 0);
    zo_Do_Small_Map(MapPixels.data(), MapWidth, MapHeight, RenderMode);
}

void T_SmallMAP::Run() {
    if (QuitFlag != 0) {
        return;
    }
    GameMain->DrawBackground();
    // Without a board there is no picture; the frame still shows and a click
    // still closes, so the game never hangs on an empty mini-map.
    if (!MapPixels.empty()) {
        const T_SmallMapPlacement place = PlaceSmallMap(GameData.MapNo, MapWidth, MapHeight, GData.ScreenW, GData.ScreenH);
        BltParam.DstWidth = GData.ScreenW;
        BltParam.DstHeight = GData.ScreenH;
        BltParam.Dst = GData.BackBuffer;
        BltParam.DstPitch = 2 * GData.ScreenW;
        BltParam.Src = MapPixels.data();
        BltParam.SrcPitch = 2 * MapWidth;
        BltParam.X = place.X;
        BltParam.Y = place.Y;
        for (int i = 0; i < 4; ++i) {
            BltParam.SrcRect[i] = place.SrcRect[i];
        }
        ClipperBlt();
    }
    GameMain->DrawPic(GameData.MapNo == 2 ? Frame2 : Frame1, 0, 0, 0, 0);
    if (ClickMarkerTakesClick()) {
        CloseSmallMAP();  // frees this screen
    }
}

void OpenSmallMAP() {
    if (SmallMAP != nullptr) {
        return;
    }
    AddScreen(SmallMAP, std::make_unique<T_SmallMAP>());
}

void CloseSmallMAP() { RemoveScreen(SmallMAP); }
