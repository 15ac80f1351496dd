#pragma once
// The engine's public face: the zo_ functions the game calls by name, and the
// records whose bytes the game reads and writes directly. Everything here
// works on plain 16-bit pixel buffers; no window system is involved.
//
// Conventions: W and H are in pixels, pitches in bytes. Colours are packed as
// a<<24 | r<<16 | g<<8 | b (zo_ARGB); the literal 0xFFFFFF is white. Records
// are packed and little-endian; their fixed offsets are asserted below.

#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------------------
// Life and presentation

// window: the platform's native window handle (may be null when headless).
int32_t zo_Init(int32_t width, int32_t height, void* window);
// 1 = RGB565, 0 = RGB555: the format of every buffer the engine touches.
int32_t zo_CheckMMX_Bit16(uint16_t is565);
void zo_Free();
// Copies a whole frame into surface memory of the given pitch. bpp 16 copies;
// 24 and 32 convert from the current 16-bit format.
void zo_Copy_Memory_to_SurfaceMemory(void* surface, const uint16_t* src, int32_t surfacePitch,
                                     int32_t width, int32_t height, uint8_t bpp);

// ---------------------------------------------------------------------------
// Tick flags: one byte per timer period, set by Make when the period has
// elapsed, cleared by Clear. Full makes the next Make set every flag.

constexpr int kTickFlagCount = 256;
void zo_Make_Tick_Data();
uint8_t* zo_Get_Tick_Data();  // kTickFlagCount bytes, same address for the whole process
void zo_Tick_Data_Clear();
void zo_Tick_Data_Full();
// The period of flag `index` in milliseconds (documented in docs/formats.md).
uint32_t zo_Tick_Period(int index);
// The clock time at which the next Make will raise a timed flag (flag 0, which
// every Make raises, does not count); now when one is already due.
uint32_t zo_Tick_Next_Due();

// ---------------------------------------------------------------------------
// Colour and pixel operations (every one clipped to the buffer on all sides)

uint32_t zo_ARGB(uint8_t a, uint8_t r, uint8_t g, uint8_t b);
// Blends the box toward the colour's RGB by its alpha (0 leaves it, 255 paints).
void zo_Clipper_Alpha_Fill(int32_t width, int32_t height, uint16_t* buffer, int32_t pitch,
                           int32_t x, int32_t y, int32_t boxWidth, int32_t boxHeight,
                           uint32_t colour, int32_t flags);
// Plain copy of rect (left, top, right, bottom; right and bottom exclusive) to (x, y).
void zo_Clipper_Blt(int32_t width, int32_t height, uint16_t* dst, const uint16_t* src,
                    int32_t dstPitch, int32_t srcPitch, int32_t x, int32_t y, const int32_t* rect);
// Copy blended at alpha/255 (0 draws nothing), skipping colour-key pixels.
void zo_Clipper_Alpha_ColorKey_Blt(int32_t width, int32_t height, uint16_t* dst,
                                   const uint16_t* src, int32_t dstPitch, int32_t srcPitch,
                                   int32_t x, int32_t y, const int32_t* rect, uint8_t alpha);

// ---------------------------------------------------------------------------
// Pictures (the picture store, one name space over every loaded package)

#pragma pack(push, 1)
// A picture as the game sees it. Records keep their address for the whole
// process; the game may write OwnX/OwnY and expects the values to stay.
struct PictureRecord {
    uint8_t engineReserved[12];
    int32_t Number;      // 12: passed to zo_Show_Picture_By_Number
    int32_t Width;       // 16
    int32_t Height;      // 20
    char Name[156];      // 24: Big5 name, NUL-padded
    int32_t OwnX;        // 180: placement offset from the package
    int32_t OwnY;        // 184
    uint8_t enginePrivate[12];
};
#pragma pack(pop)
static_assert(offsetof(PictureRecord, Number) == 12);
static_assert(offsetof(PictureRecord, Width) == 16);
static_assert(offsetof(PictureRecord, Height) == 20);
static_assert(offsetof(PictureRecord, OwnX) == 180);
static_assert(offsetof(PictureRecord, OwnY) == 184);

// Loads a picture package (silent when missing). The two extra values are 0.
int32_t zo_LoadAni_To_UI(const char* package, int32_t reserved1, int32_t reserved2);
// Null while no loaded package holds the name (ASCII case ignored).
PictureRecord* zo_Get_UI_Data_By_Filename(const char* name);
PictureRecord* zo_Get_Picture_Data_By_Filename(const char* name);
// Draws picture `number` with its top-left at (x, y) (own x/y already added by
// the caller). Modes: 0 keyed (alpha 1..254 blends, 0 and 255 opaque);
// 1 opaque copy without key; 3 keyed at the colour's alpha; 7 keyed, tinted
// toward the colour's RGB by three fifths of its alpha (a picture stays
// readable under a tint); other modes act as 0.
void zo_Show_Picture_By_Number(int32_t width, int32_t height, uint16_t* dst, int32_t number,
                               int32_t x, int32_t y, uint32_t colour, int32_t mode, uint8_t alpha);
// Non-zero when (mouseX, mouseY) lies in the picture's box drawn at (x, y).
uint16_t zo_Touch_Picture_By_Number(int32_t number, int32_t x, int32_t y, int32_t mouseX,
                                    int32_t mouseY);

// ---------------------------------------------------------------------------
// Text from bitmap fonts. Big5: a byte above 0x7F starts a two-byte character
// drawn from fullFont; others come from halfFont. Backslash followed by 'n'
// (at a character start) breaks the line. Style3 is the extra line gap,
// Style4 the extra gap between characters; Style1 and Style2 are unused.
// zo_Show_Text draws solid glyphs; zo_Show_AlphaText blends by glyph coverage.

void zo_Show_Text(int32_t dstWidth, int32_t dstHeight, uint16_t* dst, const char* text, int32_t x,
                  int32_t y, int32_t colour, uint16_t cellHeight, uint16_t halfWidth,
                  uint16_t fullWidth, const uint8_t* fullFont, const uint8_t* halfFont,
                  uint8_t style1, uint8_t style2, uint8_t style3, uint8_t style4);
void zo_Show_AlphaText(int32_t dstWidth, int32_t dstHeight, uint16_t* dst, const char* text,
                       int32_t x, int32_t y, int32_t colour, uint16_t cellHeight,
                       uint16_t halfWidth, uint16_t fullWidth, const uint8_t* fullFont,
                       const uint8_t* halfFont, uint8_t style1, uint8_t style2, uint8_t style3,
                       uint8_t style4);

// ---------------------------------------------------------------------------
// Map, figures, board sprites, map animations

#pragma pack(push, 1)
// Figure descriptor (64 bytes) for zo_Add_Lan_Man and zo_Show_Lan_Man_Without_Map.
struct T_LanManDesc {
    uint16_t ManNumber;       // 0
    uint16_t SleepManNumber;  // 2
    uint8_t zero4[44];        // 4
    int32_t X;                // 48
    int32_t Y;                // 52
    uint16_t Facing;          // 56: keypad digits, 5 faces the viewer
    uint16_t Pose;            // 58: 0/1 normal, 5 sleeping (1 also marks "off the map")
    uint16_t Speed;           // 60: map pixels per second (0 off the map)
    uint16_t zero62;          // 62
};

// A figure on the map. Bytes 0..63 hold the descriptor it was made from; the
// game writes TargetX/TargetY to send it walking and Pose to put it to sleep.
struct FigureRecord {
    T_LanManDesc Desc;  // 0: Desc.X/Desc.Y are the target point (48/52), Desc.Pose at 58
    int32_t ManNumber;  // 64: the figure's own man record, for zo_Get_Man_Data_By_Number
    uint8_t enginePrivate[60];
};

// The moving part of a figure: where it is, where it walks, which way it looks.
struct ManRecord {
    int32_t X;       // 0: current position (map pixels, foot point)
    int32_t Y;       // 4
    int32_t DestX;   // 8: destination
    int32_t DestY;   // 12
    uint8_t Facing;  // 16
    uint8_t enginePrivate[47];
};

// A board sprite (building or point marker).
struct LAN2Record {
    void* UserData;      // 0: the game's own pointer; the engine never touches it
    uint8_t engine8[26];
    uint16_t Action;     // 34: which animation range of the item manager
    uint16_t Frame;      // 36: which animation of that range (1-based)
    uint8_t enginePrivate[26];
};

// An item manager: up to 16 ranges of consecutively numbered map animations.
struct ItemManRange {
    uint16_t First;  // number of the first animation (0 = range unused)
    uint16_t Last;   // number of the last animation
    uint8_t engine[12];
};
struct ItemManRecord {
    int32_t Id;                 // 0
    ItemManRange Ranges[16];    // 4 + 16*(k-1): range k
};

// A loaded map animation: its file name without directory, exactly as passed.
struct LibAniRecord {
    char Name[80];  // 0
    uint8_t enginePrivate[48];
};

// A playing map animation. Flag 0x80 = play once, then remove.
struct AniRecord {
    uint16_t Flags;  // 0
    uint8_t enginePrivate[46];
};
#pragma pack(pop)
static_assert(sizeof(T_LanManDesc) == 64);
static_assert(offsetof(T_LanManDesc, X) == 48);
static_assert(offsetof(T_LanManDesc, Facing) == 56);
static_assert(offsetof(T_LanManDesc, Speed) == 60);
static_assert(offsetof(FigureRecord, ManNumber) == 64);
static_assert(offsetof(ManRecord, Facing) == 16);
static_assert(offsetof(LAN2Record, Action) == 34);
static_assert(offsetof(LAN2Record, Frame) == 36);
static_assert(offsetof(ItemManRecord, Ranges) == 4);
static_assert(sizeof(ItemManRange) == 16);
static_assert(offsetof(AniRecord, Flags) == 0);

constexpr uint16_t kAniPlayOnce = 0x80;

// Map
// Makes the map file the board: 1 on success, 0 for a missing or refused
// file (the board then has no map). Either way the board starts empty of
// effects with the view at its top-left, ready to jump to the focused figure.
// A file that has not changed since it became the board (the same file, its
// size and times as they were, and last changed more than a second before it
// was read) is not read again: a game on the same board loads without
// reading megabytes of ground.
int32_t zo_Load_Map(const char* path);
void zo_Get_Map_Block_Data(int32_t* blocksAcross, int32_t* blocksDown, int32_t* blockWidth,
                           int32_t* blockHeight);
// Draws ground, sprites, figures and effects; moves the view to follow the
// focused figure and writes its top-left back through viewX/viewY.
void zo_Show_Map(uint16_t* dst, int32_t width, int32_t height, int32_t* viewX, int32_t* viewY,
                 int32_t layers, int32_t flags);
// The view's top-left once a width x height view has come to the focused
// figure (the figure's own man record, wherever it stands now). 0 while no
// figure has the focus.
int32_t zo_Get_Focus_View(int32_t width, int32_t height, int32_t* viewX, int32_t* viewY);
void zo_Do_Small_Map(uint16_t* pixels, int32_t width, int32_t height, int32_t mode);

// Figures
int32_t zo_Load_Man_To_Map(const char* path);
int32_t zo_Add_Lan_Man(const T_LanManDesc* desc);
void zo_Del_Lan_Man(int32_t figureNumber);
void zo_Del_All_Lan_Man();
FigureRecord* zo_Get_Lan_Man_Data_By_Number(int32_t figureNumber);
ManRecord* zo_Get_Man_Data_By_Number(int32_t manNumber);
void zo_Set_Lan_Man_Focus(int32_t figureNumber);
// Draws a figure into dst (the size given to zo_Init). work52 (may be null) is
// the caller's 52-byte work area. Returns non-zero when the mouse is over it,
// and then tints it with `highlight`.
int32_t zo_Show_Lan_Man_Without_Map(const T_LanManDesc* desc, uint16_t* dst, uint8_t flags,
                                    int32_t reserved1, int32_t reserved2, void* work52,
                                    int32_t mouseX, int32_t mouseY, uint32_t highlight);

// Map animation library and instances
int32_t zo_LoadAni_To_Map(const char* path);  // 0 on failure; numbers are consecutive
LibAniRecord* zo_Get_LibAni_Data_By_Number(int32_t libNumber);
int32_t zo_ADD_ANI(int32_t libNumber, int32_t x, int32_t y, int32_t flags);
AniRecord* zo_Get_Ani_Data_By_Number(int32_t instanceNumber);

// Board sprites and item managers
ItemManRecord* zo_Create_Item_Man();
void zo_Get_LAN2_Man_Scale_Data_By_Number(int32_t itemManId, int32_t range, int32_t* v1,
                                          int32_t* v2, int32_t* v3, int32_t* width,
                                          int32_t* height, int32_t* v6);
int32_t zo_Add_LAN2_Man(const uint8_t* desc20);  // 1..5000, 0 on failure
LAN2Record* zo_Get_LAN2_Man_Data_By_Number(int32_t spriteNumber);
void zo_Del_LAN2_Man(int32_t spriteNumber);
void zo_Destroy_All_LAN2_Man();
int32_t zo_Get_Point_LAN2_Number(int32_t screenX, int32_t screenY, uint32_t colour);

// ---------------------------------------------------------------------------
// Music, sound effects, movies. With no audio device every call still
// behaves (IsPlaying included) and nothing fails.

int32_t zo_MMP3_Init(int32_t reserved);
void zo_MMP3_Load(const char* path);
void zo_MMP3_Play(int32_t loops);  // -1 loops forever
void zo_MMP3_Stop();
bool zo_MMP3_IsPlaying();
void zo_MMP3_Free();
void zo_Play_Sound(const char* wavPath);

// Blocking engine loops (movies) call this to keep the window's events flowing
// through the frame's input handlers. It returns false once the program is
// closing: a movie then stops where it is.
using zo_PumpFn = bool (*)(void* context);
void zo_Set_Event_Pump(zo_PumpFn pump, void* context);

int32_t zo_DShow_Init(int32_t width, int32_t height, void* device, void* surface);
// Plays to the end before it returns, presenting frames and pumping input,
// unless the pump says the program is closing. A missing file returns at once.
void zo_DShow_Play_Movie_Not_Scale(const char* path);
void zo_DShow_Free();
