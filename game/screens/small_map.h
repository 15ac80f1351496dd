#pragma once
// T_SmallMAP: the whole board shrunk into one picture, rendered by the engine
// when the screen opens (so it shows the board of that moment), inside the
// board's own frame. Opened from the board's HUD; any click closes it.

#include <cstdint>
#include <vector>

#include "frame/ui_manage.h"
#include "game/vorn_main.h"

class T_SmallMAP : public T_UI_Obj {
public:
    // Loads the frames' package when needed, then Build.
    T_SmallMAP();
    ~T_SmallMAP() override;
    void Run() override;

    // Renders the current board into MapPixels, BlockWidth x BlockHeight
    // pixels per map block.
    void Build();

    // MapWidth x MapHeight pixels in the back buffer's format, row by row.
    std::vector<uint16_t> MapPixels;
    PicRef Frame1 = nullptr;    // board 1
    PicRef Frame2 = nullptr;    // board 2
    int32_t MapWidth = 0;
    int32_t MapHeight = 0;
    int32_t RenderMode = 3;  // ground with its scenery, and the buildings
    int32_t BlocksAcross = 0;
    int32_t BlocksDown = 0;
    int32_t BlockWidth = 213;
    int32_t BlockHeight = 160;
};

// Where the mini-map lands on the screen and which part of it shows.
struct T_SmallMapPlacement {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t SrcRect[4] = {0, 0, 0, 0};  // left, top, right, bottom
};

// Board 2 is taller than the screen: its picture starts near the top and
// loses this many rows at the bottom.
constexpr int32_t kSmallMapBoard2Y = 46;
constexpr int32_t kSmallMapBoard2Cut = 106;

// The placement of a mapWidth x mapHeight mini-map of board mapNo on a
// screenW x screenH screen: centred, except board 2 (see above).
T_SmallMapPlacement PlaceSmallMap(int mapNo, int32_t mapWidth, int32_t mapHeight, int32_t screenW,
                                  int32_t screenH);

// The open mini-map, or null.
extern T_SmallMAP* SmallMAP;

// Does nothing while the mini-map is open. No fade.
void OpenSmallMAP();
// Does nothing while no mini-map is open. No fade.
void CloseSmallMAP();
