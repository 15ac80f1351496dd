#pragma once
// The map and figure calls of the engine, one for one.

#include <cstdint>

#include "engine/vx.h"

inline int32_t LoadMap(const char* path) { return zo_Load_Map(path); }

inline void GetMapBlockData(int32_t& blocksAcross, int32_t& blocksDown, int32_t& blockWidth,
                            int32_t& blockHeight) {
    zo_Get_Map_Block_Data(&blocksAcross, &blocksDown, &blockWidth, &blockHeight);
}

// Draws the map and moves the view (viewX, viewY) after the focused figure.
inline void ShowMap(uint16_t* buffer, int32_t width, int32_t height, int32_t& viewX,
                    int32_t& viewY) {
    zo_Show_Map(buffer, width, height, &viewX, &viewY, -1, 0);
}

// Where ShowMap's view of width x height comes to rest on the focused figure;
// false (and nothing written) while no figure has the focus.
inline bool GetFocusView(int32_t width, int32_t height, int32_t& viewX, int32_t& viewY) {
    return zo_Get_Focus_View(width, height, &viewX, &viewY) != 0;
}

inline int32_t LoadManToMap(const char* path) { return zo_Load_Man_To_Map(path); }
inline ManRecord* GetManData(int32_t manNumber) { return zo_Get_Man_Data_By_Number(manNumber); }
inline int32_t AddLanMan(const T_LanManDesc& desc) { return zo_Add_Lan_Man(&desc); }
inline void DelLanMan(int32_t figureNumber) { zo_Del_Lan_Man(figureNumber); }
inline void DelAllLanMan() { zo_Del_All_Lan_Man(); }
inline FigureRecord* GetLanManData(int32_t figureNumber) {
    return zo_Get_Lan_Man_Data_By_Number(figureNumber);
}

inline int32_t ShowLanManWithoutMap(const T_LanManDesc& desc, uint16_t* dst, uint8_t flags,
                                    int32_t reserved1, int32_t reserved2, void* work52,
                                    int32_t mouseX, int32_t mouseY, uint32_t highlight) {
    return zo_Show_Lan_Man_Without_Map(&desc, dst, flags, reserved1, reserved2, work52, mouseX,
                                       mouseY, highlight);
}

inline void SetLanManFocus(int32_t figureNumber) { zo_Set_Lan_Man_Focus(figureNumber); }

inline int32_t GetPointLAN2Number(int32_t screenX, int32_t screenY, uint32_t colour) {
    return zo_Get_Point_LAN2_Number(screenX, screenY, colour);
}
