#include "game/vorn_main.h"

#include "frame/ground_obj.h"
#include "frame/particles.h"

T_VornMain* GameMain = nullptr;
std::array<int32_t, kManFileCount> ManFiles{};

T_VornMain::T_VornMain() { GameMain = this; }
T_VornMain::~T_VornMain() {
    if (GameMain == this) {
        GameMain = nullptr;
    }
}
void T_VornMain::StartGame(uint8_t) {}
void T_VornMain::RunFrame() {}
void T_VornMain::LoadHouses(const std::string&) {}
void T_VornMain::LoadPoints(const std::string&) {}
void T_VornMain::LoadSpriteTable(const std::string&, Tzo_GroundObj_Manage&) {}
void T_VornMain::PlaceBuildings() {}
void T_VornMain::PlaceFigures() {}

std::unique_ptr<GameController> MakeVornMain() {
    InstallScreenLinks();
    return std::make_unique<T_VornMain>();
}
