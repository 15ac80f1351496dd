#include <gtest/gtest.h>

#include "engine/vx.h"
#include "platform/audio.h"

namespace {

// Tests run without an audio device, on the null one; what is checked is
// the game-facing behaviour: paths as the game writes them, and silence.
class EngineMusicTest : public testing::Test {
protected:
    void TearDown() override { zo_MMP3_Free(); }
};

TEST_F(EngineMusicTest, GamePathsResolveWhateverTheirCase) {
    zo_MMP3_Load("DATA\\Music\\fight01.MP3");
    EXPECT_FALSE(zo_MMP3_IsPlaying());
    zo_MMP3_Play(-1);
    EXPECT_TRUE(zo_MMP3_IsPlaying());
    zo_MMP3_Stop();
    EXPECT_FALSE(zo_MMP3_IsPlaying());
}

TEST_F(EngineMusicTest, MissingOrNoMusicStaysSilent) {
    zo_MMP3_Play(-1);
    EXPECT_FALSE(zo_MMP3_IsPlaying());
    zo_MMP3_Load("data\\music\\Fight01.mp3");
    zo_MMP3_Play(-1);
    zo_MMP3_Load("data\\music\\NoSuchTune.mp3");  // replaces the playing track
    zo_MMP3_Play(-1);
    EXPECT_FALSE(zo_MMP3_IsPlaying());
    zo_MMP3_Load(nullptr);
    zo_MMP3_Play(-1);
    EXPECT_FALSE(zo_MMP3_IsPlaying());
}

}  // namespace
