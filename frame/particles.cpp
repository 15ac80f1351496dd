#include "frame/particles.h"

Tzo_ParticleObj_Manage* Particle_Manage = nullptr;

Tzo_ParticleObj_Manage::Tzo_ParticleObj_Manage() = default;
Tzo_ParticleObj_Manage::~Tzo_ParticleObj_Manage() = default;
void Tzo_ParticleObj_Manage::LoadPictures() {}
int32_t Tzo_ParticleObj_Manage::GetPicNo(const char*) { return 0; }
void Tzo_ParticleObj_Manage::SetWeather(uint8_t) {}
void Tzo_ParticleObj_Manage::Run() {}
void Tzo_ParticleObj_Manage::PreRun() {}
void Tzo_ParticleObj_Manage::AddParticle(uint16_t, int32_t, int32_t, uint8_t) {}
void Tzo_ParticleObj_Manage::DelParticle(int32_t) {}
void Tzo_ParticleObj_Manage::DelAll() {}
void Tzo_ParticleObj_Manage::Clear() {}
void Tzo_ParticleObj_Manage::DrawParticle(const Tzo_ParticleObj&) const {}
void Tzo_ParticleObj_Manage::SpawnRow() {}
void Tzo_ParticleObj_Manage::CountTick() {}
void Tzo_ParticleObj_Manage::RemoveFallen() {}
