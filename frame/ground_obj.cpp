#include "frame/ground_obj.h"

Tzo_GroundObj_Manage* Ground_Manage = nullptr;
Tzo_GroundObj_Manage* Point_Manage = nullptr;

Tzo_GroundObj_Manage::Tzo_GroundObj_Manage() = default;
Tzo_GroundObj_Manage::~Tzo_GroundObj_Manage() = default;
void Tzo_GroundObj_Manage::InitBuildings() {}
void Tzo_GroundObj_Manage::InitPoints() {}
int32_t Tzo_GroundObj_Manage::LoadBuildingAnis() { return 0; }
int32_t Tzo_GroundObj_Manage::LoadPointAnis() { return 0; }
void Tzo_GroundObj_Manage::AddGround(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void Tzo_GroundObj_Manage::Del(int32_t) {}
void Tzo_GroundObj_Manage::DelAll() {}
TZoLinkNode* Tzo_GroundObj_Manage::Get_Ground_By_Index(int32_t) const { return nullptr; }
Tzo_GroundObj* Tzo_GroundObj_Manage::GetGround(int32_t) const { return nullptr; }
TZoLinkNode* Tzo_GroundObj_Manage::GetByManNumber(int32_t) const { return nullptr; }
void Tzo_GroundObj_Manage::Clear() {}
void Tzo_GroundObj_Manage::FreeAll() {}
