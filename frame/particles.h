#pragma once
// Weather over the screens' background: snow, cherry blossoms or maple leaves
// spawned in rows above the top edge, falling at three speeds (far, middle,
// near), drifting sideways, tumbling through their pictures and fading below
// a given height. A preset chooses the look; the leaves are the default.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/zo_link.h"

struct Tzo_ParticleObj {
    uint16_t Kind = 0;   // 1 far, 2 middle, 3 near
    uint16_t Speed = 0;  // fall speed factor, equal to Kind
    uint8_t Frame = 0;   // picture within the kind's frames
    uint8_t Alpha = 0;   // 255 opaque
    int32_t X = 0;
    int32_t Y = 0;
};

class Tzo_ParticleObj_Manage {
public:
    static constexpr int32_t kCapacity = 1000;

    // Loads the pictures and chooses preset 6 (maple leaves).
    Tzo_ParticleObj_Manage();
    Tzo_ParticleObj_Manage(const Tzo_ParticleObj_Manage&) = delete;
    Tzo_ParticleObj_Manage& operator=(const Tzo_ParticleObj_Manage&) = delete;
    ~Tzo_ParticleObj_Manage();

    void LoadPictures();
    static int32_t GetPicNo(const char* name);
    // Presets 1..6; any other number changes nothing. The particles already
    // falling stay; the next Run warms the new weather up first.
    void SetWeather(uint8_t preset);
    // One frame: spawn, draw, move, fade, remove.
    void Run();
    // Fills the screen with particles as if the weather had been falling.
    void PreRun();
    void AddParticle(uint16_t kind, int32_t x, int32_t y, uint8_t alpha);
    void DelParticle(int32_t id);
    void DelAll();
    void Clear();
    void DrawParticle(const Tzo_ParticleObj& particle) const;

    int32_t Moved = 0;    // set in a frame of tick flag 7: the particles move in it
    int32_t Counter = 0;  // tick-7 periods since the last row was spawned
    int32_t Spawn = 0;    // set in a frame that spawns a row
    int32_t WarmUp = 0;   // the next Run first fills the screen (PreRun)
    int32_t Spacing = 0;  // between spawn slots across, and the spawn band's height
    std::array<int32_t, 3> Drift{};       // sideways drift range, per kind
    std::array<int32_t, 3> StartAlpha{};  // opacity of a new particle, per kind
    int32_t SpeedMul = 0;  // pixels per tick-7 period and unit of Speed; paces the rows too
    int32_t FadeY = 0;     // particles below this y fade
    uint8_t Frames = 0;    // pictures per kind
    uint8_t Mode = 0;      // 1 snow, 2 cherry blossoms, 3 maple leaves
    TZoLink Particle_List{kCapacity};  // newest at the head
    // Picture numbers: snow per kind (the last three unused), then eight
    // pictures per kind for the blossoms and the leaves.
    std::array<int32_t, 6> SnowPics{};
    std::array<int32_t, 24> SakuraPics{};
    std::array<int32_t, 24> MaplePics{};

private:
    void SpawnRow();
    void CountTick();
    void RemoveFallen();

    // The particle of each id in use (index = id); the manager owns them.
    std::vector<std::unique_ptr<Tzo_ParticleObj>> particles_ =
        std::vector<std::unique_ptr<Tzo_ParticleObj>>(kCapacity + 1);
};

// The one weather, made by the game controller.
extern Tzo_ParticleObj_Manage* Particle_Manage;
