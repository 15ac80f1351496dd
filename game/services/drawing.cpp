#include "game/vorn_main.h"

void T_VornMain::DrawPic(PicRef, int32_t, int32_t, int32_t, int32_t) {}
uint8_t T_VornMain::PicButton(PicRef, PicRef, int32_t, int32_t) { return kButtonNone; }
uint8_t T_VornMain::GlowButton(PicRef, PicRef, int32_t, int32_t) { return kButtonNone; }
uint8_t T_VornMain::HiliteButton(PicRef, PicRef, int32_t, int32_t) { return kButtonNone; }
uint8_t T_VornMain::RectButton(int32_t, int32_t, int32_t, int32_t) { return kButtonNone; }
void T_VornMain::DrawBackground() {}
void T_VornMain::DrawParticles() {}
uint8_t T_VornMain::CardButton(int32_t, int32_t, int32_t) { return kButtonNone; }
void T_VornMain::DrawNumber(int32_t, int32_t, int32_t) {}
void T_VornMain::DrawMouseClick(int32_t, int32_t) {}
uint8_t T_VornMain::QuitButton(int32_t, int32_t) { return kButtonNone; }
uint8_t T_VornMain::DarkCasinoButton(int32_t, int32_t) { return kButtonNone; }
