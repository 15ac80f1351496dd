/*
 * Runs the falling weather as a list of particles that are spawned above the screen, moved on a
 * tick flag and removed below it. SetWeather copies a preset into the manager's fields and asks
 * for a warm-up, which the next Run carries out through PreRun. In both, CountTick raises Moved
 * and Spawn, the loop over the list acts on Moved, and RemoveFallen lowers both flags again. List
 * nodes only point at particles; particles_ owns them under the same id.
 */
#include "frame/particles.h"

#include <cstdio>
#include <memory>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/random.h"
#include "frame/vx_graphics.h"
#include "platform/platform.h"

Tzo_ParticleObj_Manage* Particle_Manage = nullptr;

namespace {

constexpr int kWeatherTick = 7;
constexpr int kSpawnWidth = 800;  // the rows cover the game's screen, whatever its size
constexpr int32_t kBottom = 600;
// When each step moves the particles, a far one at SpeedMul 1 falls 401 pixels in the warm-up and
// a near one 1203.
constexpr int kWarmUpSteps = 401;

Tzo_ParticleObj* ParticleOf(const TZoLinkNode* node) {
    return static_cast<Tzo_ParticleObj*>(node->Data);
}

// The initialisers of kPresets rely on this field order. The two arrays are indexed by kind - 1:
// far, middle, near.
struct Preset {
    int32_t spacing;
    int32_t speedMul;
    int32_t fadeY;
    uint8_t mode;
    uint8_t frames;
    std::array<int32_t, 3> startAlpha;
    std::array<int32_t, 3> drift;
};

constexpr uint8_t kSnow = 1;
constexpr uint8_t kSakura = 2;
constexpr uint8_t kMaple = 3;

constexpr std::array<Preset, 6> kPresets{{
    {80, 1, 150, kSnow, 1, {255, 255, 255}, {3, 3, 3}},
    {40, 2, 150, kSnow, 1, {255, 255, 255}, {3, 3, 5}},
    {30, 4, 150, kSnow, 1, {255, 255, 255}, {5, 9, 11}},
    {90, 1, 250, kSakura, 8, {255, 255, 255}, {3, 5, 9}},
    {80, 2, 200, kMaple, 8, {255, 255, 255}, {7, 9, 11}},
    {100, 1, 100, kMaple, 8, {105, 155, 205}, {5, 7, 9}},
}};

// Alpha stops at 1 and does not wrap round below 0; a leaf that starts at 105 gets there after 104
// calls below fadeY.
void FadeBelow(Tzo_ParticleObj& particle, int32_t fadeY) {
    if (particle.Y > fadeY && particle.Alpha > 1) {
        --particle.Alpha;
    }
}

}  // namespace

Tzo_ParticleObj_Manage::Tzo_ParticleObj_Manage() {
    LoadPictures();
    SetWeather(6);
}

Tzo_ParticleObj_Manage::~Tzo_ParticleObj_Manage() { Clear(); }

void Tzo_ParticleObj_Manage::LoadPictures() {
    Clear();
    // The package is loaded before its pictures are looked up by name.
    LoadAniToUI("data\\ani\\leaf.ani");
    char name[40];
    for (int k = 0; k < 3; ++k) {
        std::snprintf(name, sizeof name, "snow_%02d.tga", k + 1);
        SnowPics[k] = GetPicNo(name);
    }
    for (int k = 0; k < 24; ++k) {
        // The 24 entries repeat eight files, so entries 0, 8 and 16 all hold sakura_01.tga and the
        // three kinds look alike.
        std::snprintf(name, sizeof name, "sakura_%02d.tga", k % 8 + 1);
        SakuraPics[k] = GetPicNo(name);
    }
    const char sizes[3] = {'s', 'm', 'b'};
    for (int k = 0; k < 24; ++k) {
        // Each kind has its own size here: k = 10 gives size 'm' and picture 3,
        // mapple_leaf_m3.tga.
        std::snprintf(name, sizeof name, "mapple_leaf_%c%d.tga", sizes[k / 8], k % 8 + 1);
        MaplePics[k] = GetPicNo(name);
    }
}

int32_t Tzo_ParticleObj_Manage::GetPicNo(const char* name) {
    // 0 names no picture: drawing it shows nothing.
    const PictureRecord* record = GetPictureData(name);
    return record == nullptr ? 0 : record->Number;
}

void Tzo_ParticleObj_Manage::SetWeather(uint8_t preset) {
    if (preset < 1 || preset > kPresets.size()) {
        return;
    }
    const Preset& p = kPresets[preset - 1];
    Spacing = p.spacing;
    SpeedMul = p.speedMul;
    FadeY = p.fadeY;
    Mode = p.mode;
    Frames = p.frames;
    StartAlpha = p.startAlpha;
    Drift = p.drift;
    WarmUp = 1;
}

void Tzo_ParticleObj_Manage::SpawnRow() {
    // Spacing must not be 0; the constructor's SetWeather sees to that. Preset 6 has a spacing of
    // 100, so 8 slots and d = 0..9 give ten particles, slot d covering x from 100 * d to 100 * d +
    // 99 and y from -100 to -1.
    const int32_t slots = kSpawnWidth / Spacing;
    for (int32_t d = 0; d <= slots + 1; ++d) {
        // The order of the draws shapes the weather: kind, then y, then x.
        const auto kind = static_cast<uint16_t>(Random(3) + 1);
        const int32_t y = Random(Spacing) - Spacing;
        const int32_t x = Random(Spacing) + Spacing * d;
        AddParticle(kind, x, y, static_cast<uint8_t>(StartAlpha[kind - 1]));
    }
}

void Tzo_ParticleObj_Manage::CountTick() {
    if (zo_Get_Tick_Data()[kWeatherTick] != 0) {
        Moved = 1;
        ++Counter;
    }
    // Faster weather spawns sooner, which keeps the rows about equally far apart: at SpeedMul 1 a
    // row comes on the 37th period, at SpeedMul 4 on the 10th.
    if (static_cast<double>(Counter) > 36.0 / SpeedMul) {
        Spawn = 1;
        Counter = 0;
    }
    if (Spawn != 0) {
        SpawnRow();
    }
}

void Tzo_ParticleObj_Manage::RemoveFallen() {
    TZoLinkNode* node = Particle_List.Head;
    while (node != nullptr) {
        TZoLinkNode* next = node->Next;
        if (ParticleOf(node)->Y > kBottom) {
            DelParticle(node->Id);
        }
        node = next;
    }
    // Both flags last for one frame or warm-up step. If Spawn stayed set, CountTick would add a
    // row on every call.
    Moved = 0;
    Spawn = 0;
}

void Tzo_ParticleObj_Manage::Run() {
    if (Particle_Manage == nullptr) {
        return;
    }
    if (WarmUp != 0) {
        // Runs before CountTick, because PreRun uses the same flags and counter and leaves the
        // flags at 0.
        PreRun();
        WarmUp = 0;
    }
    CountTick();
    // Far ones first so that the near ones lie on top; each is drawn where
    // the previous frame left it, then moved.
    for (uint16_t kind = 1; kind <= 3; ++kind) {
        const int32_t drift = Drift[kind - 1];
        for (TZoLinkNode* node = Particle_List.Head; node != nullptr; node = node->Next) {
            Tzo_ParticleObj& particle = *ParticleOf(node);
            if (particle.Speed != kind) {
                continue;
            }
            DrawParticle(particle);
            if (Moved != 0) {
                particle.Frame = static_cast<uint8_t>(Random(Frames));
                particle.Y += particle.Speed * SpeedMul;
                // The presets' drifts are odd, so the sway is even to both sides: a drift of 9
                // gives -4..4.
                particle.X = particle.X + Random(drift) - drift / 2;
                FadeBelow(particle, FadeY);
            }
        }
    }
    RemoveFallen();
}

// Does the work of Run without drawing. The sway is -1..1 for each kind, Frame is left alone, and
// fading happens in every step, not only in those that move.
void Tzo_ParticleObj_Manage::PreRun() {
    if (Particle_Manage == nullptr) {
        return;
    }
    for (int step = 0; step < kWarmUpSteps; ++step) {
        zo_Tick_Data_Full();
        zo_Make_Tick_Data();
        CountTick();
        for (TZoLinkNode* node = Particle_List.Head; node != nullptr; node = node->Next) {
            Tzo_ParticleObj& particle = *ParticleOf(node);
            if (Moved != 0) {
                particle.Y += particle.Speed * SpeedMul;
                particle.X = particle.X + Random(3) - 1;
            }
            FadeBelow(particle, FadeY);
        }
        RemoveFallen();
    }
}

void Tzo_ParticleObj_Manage::AddParticle(uint16_t kind, int32_t x, int32_t y, uint8_t alpha) {
    // A full list drops the new particle without a message.
    if (kind == 0 || Particle_List.Count >= Particle_List.Capacity) {
        return;
    }
    TZoLinkNode* node = Particle_List.Node_Create(Particle_List.FirstFreeId());
    if (node == nullptr) {
        return;
    }
    // Nodes hold no particle while they wait on the free list.
    std::unique_ptr<Tzo_ParticleObj>& slot = particles_[static_cast<size_t>(node->Id)];
    // The kind is given twice, for Kind and for Speed; Run picks its drawing layer by Speed and
    // DrawParticle its picture by Kind.
    slot = std::make_unique<Tzo_ParticleObj>(Tzo_ParticleObj{kind, kind, 0, alpha, x, y});
    node->Data = slot.get();
}

void Tzo_ParticleObj_Manage::DelParticle(int32_t id) {
    TZoLinkNode* node = Particle_List.IndexOf(id);
    if (node == nullptr) {
        char text[64];
        std::snprintf(text, sizeof text, " Particle_List.IndexOf() error!,index = %d", id);
        platform::CurrentBackend().ShowMessageBox("error", text);
        return;
    }
    // The pointer goes before the particle it names is freed, and the node goes back to the list
    // last.
    node->Data = nullptr;
    particles_[static_cast<size_t>(id)].reset();
    Particle_List.DeleteNode(id);
}

void Tzo_ParticleObj_Manage::DelAll() {
    TZoLinkNode* node = Particle_List.Head;
    while (node != nullptr) {
        TZoLinkNode* next = node->Next;
        DelParticle(node->Id);
        node = next;
    }
}

void Tzo_ParticleObj_Manage::Clear() {
    // Must come first: it finds the particles to free by walking the list that the next line
    // empties.
    DelAll();
    Particle_List.Clear();
}

void Tzo_ParticleObj_Manage::DrawParticle(const Tzo_ParticleObj& particle) const {
    if (particle.Kind < 1 || particle.Kind > 3) {
        return;
    }
    int32_t picture = 0;
    // Pictures lie in blocks of Frames per kind: kind 2 with Frame 3 of 8 gives 11, and kind 3
    // with Frame 7 gives 23, the last entry. Snow ignores this index and uses the kind alone.
    const int index = (particle.Kind - 1) * Frames + particle.Frame;
    switch (Mode) {
        case kSnow:
            picture = SnowPics[particle.Kind - 1];
            break;
        case kSakura:
            picture = index < static_cast<int>(SakuraPics.size()) ? SakuraPics[index] : 0;
            break;
        case kMaple:
            picture = index < static_cast<int>(MaplePics.size()) ? MaplePics[index] : 0;
            break;
        default:
            return;
    }
    zo_Show_Picture_By_Number(GData.ScreenW, GData.ScreenH, GData.BackBuffer, picture, particle.X,
                              particle.Y, 0, 0, particle.Alpha);
}
