/*
 * Drives the weather particles frame by frame on an 800 by 600 screen, with the weather tick set
 * by hand. A frame clears the tick data, marks the weather period as elapsed or not, and calls
 * Run, which spawns rows, moves and fades the particles and drops those below the screen. The
 * manager is also reachable through the global Particle_Manage, so the fixture sets and clears the
 * globals around each test.
 */
#include "frame/particles.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/vx.h"
#include "frame/global_data.h"

namespace {

constexpr int kWeatherTick = 7;

class ParticlesTest : public testing::Test {
protected:
    void SetUp() override {
        zo_Init(800, 600, nullptr);
        buffer_.assign(800 * 600, 0);
        GData.BackBuffer = buffer_.data();
        GData.ScreenW = 800;
        GData.ScreenH = 600;
        zo_Tick_Data_Clear();
        weather_.WarmUp = 0;  // start from an empty sky
        Particle_Manage = &weather_;
    }
    // The globals point at members of this fixture, so they are reset before those members go
    // away.
    void TearDown() override {
        Particle_Manage = nullptr;
        zo_Tick_Data_Clear();
        GData = GLOBAL_DATA{};
    }

    // One frame with or without a weather period elapsed.
    void Frame(bool tick) {
        zo_Tick_Data_Clear();
        zo_Get_Tick_Data()[kWeatherTick] = tick ? 1 : 0;
        weather_.Run();
    }

    // Take a new list after a frame, since Run may have removed particles that an older one points
    // at.
    std::vector<const Tzo_ParticleObj*> Particles() const {
        std::vector<const Tzo_ParticleObj*> all;
        for (const TZoLinkNode* node = weather_.Particle_List.Head; node != nullptr; node = node->Next) {
            all.push_back(static_cast<const Tzo_ParticleObj*>(node->Data));
        }
        return all;
    }

    std::vector<uint16_t> buffer_;
    Tzo_ParticleObj_Manage weather_;
};

TEST_F(ParticlesTest, ARowFallsAcrossTheScreenAboveTheTopEdge) {
    struct Case {
        uint8_t preset;
        int32_t count;
        int32_t periods;  // tick periods from one row to the next
        int32_t spacing;
    } cases[] = {{6, 10, 37, 100}, {3, 28, 10, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.preset});
        weather_.Clear();
        weather_.SetWeather(c.preset);
        // Both are zeroed so that periods count from nothing: SetWeather asks for a warm-up, which
        // would fill the sky in the first frame.
        weather_.WarmUp = 0;
        weather_.Counter = 0;
        // For preset 6 this makes 36 frames without a row; the 37th brings all 10 particles.
        for (int32_t period = 1; period < c.periods; ++period) {
            Frame(true);
        }
        EXPECT_EQ(weather_.Particle_List.Count, 0);
        // The row is spawned, then moved once in the same frame.
        Frame(true);
        ASSERT_EQ(weather_.Particle_List.Count, c.count);
        for (const Tzo_ParticleObj* p : Particles()) {
            // Taking back that one move gives the spawn height, from -100 to -1 for preset 6.
            const int32_t fallen = p->Speed * weather_.SpeedMul;
            EXPECT_GE(p->Y - fallen, -c.spacing);
            EXPECT_LE(p->Y - fallen, -1);
            EXPECT_GE(p->Kind, 1);
            EXPECT_LE(p->Kind, 3);
            EXPECT_EQ(p->Speed, p->Kind);
        }
    }
}

TEST_F(ParticlesTest, KindsFallAtTheirSpeedOnlyInPeriodsOfTheWeatherTick) {
    weather_.AddParticle(1, 300, 10, 255);
    weather_.AddParticle(3, 400, 10, 255);
    Frame(false);
    EXPECT_EQ(Particles()[0]->Y, 10);
    EXPECT_EQ(Particles()[1]->Y, 10);
    EXPECT_EQ(Particles()[0]->X, 400);
    Frame(true);
    EXPECT_EQ(Particles()[0]->Y, 13);  // newest first: the near one
    EXPECT_EQ(Particles()[1]->Y, 11);
}

TEST_F(ParticlesTest, ParticlesBelowTheScreenAreRemovedAtTheEndOfTheFrame) {
    weather_.AddParticle(1, 10, 600, 255);
    // The edge itself still counts as on the screen: 600 stays and 601 goes.
    weather_.AddParticle(2, 20, 601, 255);
    Frame(false);
    ASSERT_EQ(weather_.Particle_List.Count, 1);
    EXPECT_EQ(Particles()[0]->Y, 600);
}

TEST_F(ParticlesTest, FadeBelowItsHeightStopsAtOne) {
    weather_.AddParticle(1, 10, weather_.FadeY + 1, 3);
    // Even at one step a frame, four frames would take 3 down to -1.
    for (int frame = 0; frame < 4; ++frame) {
        Frame(true);
    }
    EXPECT_EQ(Particles()[0]->Alpha, 1);
}

TEST_F(ParticlesTest, UnknownPresetsChangeNothing) {
    weather_.SetWeather(6);
    weather_.WarmUp = 0;
    // Both must leave preset 6's spacing and mode in place and start no new warm-up.
    for (uint8_t preset : {0, 7}) {
        weather_.SetWeather(preset);
        EXPECT_EQ(weather_.WarmUp, 0);
        EXPECT_EQ(weather_.Spacing, 100);
        EXPECT_EQ(weather_.Mode, 3);
    }
}

TEST_F(ParticlesTest, WarmUpFillsTheSkyAndKeepsItOnTheScreen) {
    weather_.SetWeather(6);
    Frame(false);
    EXPECT_EQ(weather_.WarmUp, 0);
    EXPECT_GT(weather_.Particle_List.Count, 0);
    EXPECT_LE(weather_.Particle_List.Count, Tzo_ParticleObj_Manage::kCapacity);
    for (const Tzo_ParticleObj* p : Particles()) {
        EXPECT_LE(p->Y, 600);
    }
}

TEST_F(ParticlesTest, AFullListTakesNoMore) {
    for (int k = 0; k < Tzo_ParticleObj_Manage::kCapacity + 5; ++k) {
        weather_.AddParticle(1, k, 0, 255);
    }
    EXPECT_EQ(weather_.Particle_List.Count, Tzo_ParticleObj_Manage::kCapacity);
    weather_.AddParticle(0, 0, 0, 255);
    weather_.DelAll();
    EXPECT_EQ(weather_.Particle_List.Count, 0);
}

}  // namespace
