#pragma once
// Thin wrappers of the engine's picture and blit calls. Two take their
// arguments from the global records below, which the mini-map and the scene
// scripts fill before each call.

#include <cstdint>

#include "engine/vx.h"

struct TBltParam {
    int32_t DstWidth = 0;
    int32_t DstHeight = 0;
    uint16_t* Dst = nullptr;
    const uint16_t* Src = nullptr;
    int32_t DstPitch = 0;
    int32_t SrcPitch = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t SrcRect[4] = {0, 0, 0, 0};  // left, top, right, bottom
};

struct TPictureParam {
    int32_t DstWidth = 0;
    int32_t DstHeight = 0;
    uint16_t* Dst = nullptr;
    int32_t Picture = 0;  // engine picture number
    int32_t X = 0;
    int32_t Y = 0;
    uint32_t Colour = 0;
    int32_t Mode = 0;
    int32_t Alpha = 0;  // passed as the alpha byte
};

inline TBltParam BltParam;
inline TPictureParam PictureParam;

inline void ClipperBlt() {
    zo_Clipper_Blt(BltParam.DstWidth, BltParam.DstHeight, BltParam.Dst, BltParam.Src,
                   BltParam.DstPitch, BltParam.SrcPitch, BltParam.X, BltParam.Y, BltParam.SrcRect);
}

inline int32_t LoadAniToUI(const char* package) { return zo_LoadAni_To_UI(package, 0, 0); }

// A screen loads its package only while the picture store does not know the
// package's probe picture; packages stay loaded, so each is read once.
inline void LoadAniUnlessKnown(const char* probe, const char* package) {
    if (zo_Get_UI_Data_By_Filename(probe) == nullptr) {
        LoadAniToUI(package);
    }
}

inline void ShowPictureByNumber() {
    zo_Show_Picture_By_Number(PictureParam.DstWidth, PictureParam.DstHeight, PictureParam.Dst,
                              PictureParam.Picture, PictureParam.X, PictureParam.Y,
                              PictureParam.Colour, PictureParam.Mode,
                              static_cast<uint8_t>(PictureParam.Alpha));
}

inline PictureRecord* GetPictureData(const char* name) {
    return zo_Get_Picture_Data_By_Filename(name);
}
