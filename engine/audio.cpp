// Music and sound effects: the game's paths ("data\music\Fight01.mp3") are
// resolved here and handed to the platform's audio device. Missing files are
// silent; the device remembers what failed, so repeating a call stays cheap.

#include "engine/vx.h"
#include "platform/audio.h"
#include "platform/files.h"

int32_t zo_MMP3_Init(int32_t /*reserved*/) {
    platform::OpenAudio();
    return 1;
}

void zo_MMP3_Load(const char* path) {
    if (path == nullptr) {
        platform::CurrentAudio().FreeMusic();
        return;
    }
    platform::CurrentAudio().LoadMusic(platform::ResolvePath(path));
}

void zo_MMP3_Play(int32_t loops) { platform::CurrentAudio().PlayMusic(loops); }

void zo_MMP3_Stop() { platform::CurrentAudio().StopMusic(); }

bool zo_MMP3_IsPlaying() { return platform::CurrentAudio().IsMusicPlaying(); }

// Called once at exit: the sound card is closed with the music.
void zo_MMP3_Free() {
    platform::CurrentAudio().FreeMusic();
    platform::CloseAudio();
}

void zo_Play_Sound(const char* wavPath) {
    if (wavPath == nullptr) {
        return;
    }
    platform::CurrentAudio().PlayEffect(platform::ResolvePath(wavPath));
}
