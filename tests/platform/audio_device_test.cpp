#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace {

namespace fs = std::filesystem;

// The game restarts the music in every frame in which it is not playing, so
// the answer of IsMusicPlaying after each call is what matters.
struct MusicStep {
    const char* action;  // load-existing, load-missing, play, stop, free
    bool playingAfter;
};

constexpr MusicStep kMusicSteps[] = {
    {"play", false},          // nothing loaded yet: a cheap no-op
    {"load-existing", false}, // loaded, not started
    {"play", true},           // true at once
    {"stop", false},
    {"play", true},           // the stopped track starts again
    {"load-existing", false}, // a new load stops the old track
    {"play", true},
    {"load-missing", false},  // a failed load leaves no track
    {"play", false},
    {"load-existing", false},
    {"play", true},
    {"free", false},
    {"play", false},
};

void RunMusicSteps(platform::AudioDevice& device, const std::string& existing) {
    for (size_t i = 0; i < std::size(kMusicSteps); ++i) {
        const std::string action = kMusicSteps[i].action;
        if (action == "load-existing") {
            device.LoadMusic(existing);
        } else if (action == "load-missing") {
            device.LoadMusic("no/such/tune.mp3");
        } else if (action == "play") {
            device.PlayMusic(-1);
        } else if (action == "stop") {
            device.StopMusic();
        } else {
            device.FreeMusic();
        }
        EXPECT_EQ(device.IsMusicPlaying(), kMusicSteps[i].playingAfter) << "step " << i << ": " << action;
    }
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(NullAudioDevice, MusicStateFollowsTheCalls) {
    const fs::path tune = fs::temp_directory_path() / "vorn_null_audio_tune.mp3";
    std::ofstream(tune) << "not decoded by the null device";
    const auto device = platform::MakeNullAudioDevice();
    RunMusicSteps(*device, tune.string());
    fs::remove(tune);
}

// The real mixer on SDL's dummy output: proves the MP3s the content builder
// writes decode here, and that the state logic is the same as the null one.
class SdlAudioDeviceTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device_ = platform::MakeSdlAudioDevice();
        ASSERT_TRUE(device_) << "SDL's dummy audio output did not open";
    }
    void TearDown() override {
        device_.reset();
        unsetenv("SDL_AUDIODRIVER");
    }
    std::unique_ptr<platform::AudioDevice> device_;
};

TEST_F(SdlAudioDeviceTest, MusicStateFollowsTheCalls) { RunMusicSteps(*device_, "data/music/Fight01.mp3"); }

TEST_F(SdlAudioDeviceTest, EveryTuneDecodes) {
    for (const char* name : {"START", "Fight01", "Fight02", "Gamble01", "Gamble02", "Gamble03", "Lose", "Ending"}) {
        device_->LoadMusic(std::string("data/music/") + name + ".mp3");
        device_->PlayMusic(-1);
        EXPECT_TRUE(device_->IsMusicPlaying()) << name;
    }
}

// Whether one of the mixer's voices is playing these samples now.
bool SamplesPlaying(const Mix_Chunk& samples) {
    for (int voice = 0; voice < Mix_AllocateChannels(-1); ++voice) {
        const Mix_Chunk* playing = Mix_Playing(voice) != 0 ? Mix_GetChunk(voice) : nullptr;
        if (playing != nullptr && playing->alen == samples.alen &&
            std::memcmp(playing->abuf, samples.abuf, samples.alen) == 0) {
            return true;
        }
    }
    return false;
}

TEST_F(SdlAudioDeviceTest, MoreEffectsThanVoicesAllStart) {
    // Every numbered sound, more than there are voices: the oldest give way,
    // so the last one started plays, and the movie's voice stays free.
    constexpr int kSounds = 55;
    for (int n = 1; n <= kSounds; ++n) {
        char path[32];
        std::snprintf(path, sizeof path, "data/sound/%04d.wav", n);
        device_->PlayEffect(path);
    }
    Mix_Pause(-1);  // held where they are: a paused voice counts as playing
    char last[32];
    std::snprintf(last, sizeof last, "data/sound/%04d.wav", kSounds);
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> lastSamples(Mix_LoadWAV(last), Mix_FreeChunk);
    ASSERT_NE(lastSamples, nullptr) << last << ": " << Mix_GetError();
    EXPECT_TRUE(SamplesPlaying(*lastSamples)) << "the newest effect did not take the oldest voice";
    EXPECT_EQ(Mix_Playing(0), 0) << "an effect took the movie's voice";

    // A missing file plays nothing and stops nothing.
    const int playing = Mix_Playing(-1);
    device_->PlayEffect("no/such/sound.wav");
    device_->PlayEffect("no/such/sound.wav");
    EXPECT_EQ(Mix_Playing(-1), playing);
    EXPECT_TRUE(SamplesPlaying(*lastSamples));

    device_->PlaySoundtrack(ReadBytes("data/sound/0002.wav"));
    EXPECT_EQ(Mix_Playing(0), 1);
    device_->StopSoundtrack();
    EXPECT_EQ(Mix_Playing(0), 0);
}

}  // namespace
