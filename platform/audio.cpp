/*
 * Plays music, effects and movie soundtracks through one process-wide device, kept in a slot that
 * callers reach by CurrentAudio. The slot starts out with a silent device; OpenAudio swaps in the
 * SDL_mixer one if the mixer opens, and CloseAudio or UseAudioDevice replaces it again. A swap
 * destroys the device that was there, so a reference from CurrentAudio must not be kept across
 * one. In the SDL device a chunk or track must outlive the voice that plays it, so voices are
 * halted before their sound is freed.
 */
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "platform/platform.h"

namespace platform {

namespace {

// The game may start the music after a movie while the sound is switched off
// and stop it again one frame later; a short fade-in keeps that inaudible.
constexpr int kMusicFadeInMs = 30;
constexpr int kEffectVoices = 16;
// Voice 0 is kept for movie soundtracks; effects use voices 1..16.
constexpr int kSoundtrackVoice = 0;
constexpr int kEffectGroup = 1;

class NullAudioDevice final : public AudioDevice {
public:
    void LoadMusic(const std::string& path) override {
        std::error_code error;
        loaded_ = std::filesystem::is_regular_file(path, error);
        playing_ = false;
    }
    void PlayMusic(int /*loops*/) override { playing_ = loaded_; }
    void StopMusic() override { playing_ = false; }
    bool IsMusicPlaying() const override { return playing_; }
    void FreeMusic() override {
        loaded_ = false;
        playing_ = false;
    }
    void PlayEffect(const std::string& /*path*/) override {}
    void PlaySoundtrack(std::span<const uint8_t> /*wavFile*/) override {}
    void StopSoundtrack() override {}

private:
    bool loaded_ = false;
    bool playing_ = false;
};

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

// Opens the card for SdlAudioDevice; false leaves nothing open.
bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "audio: no audio subsystem (%s); playing silently\n", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "audio: no audio output (%s); playing silently\n", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The 16 effect voices and the soundtrack's make 17 channels, numbered 0 to 16. Reserving one
    // takes channel 0 out of the choice that Mix_PlayChannel(-1) makes, and the group spans 1 to
    // 16, so no effect takes the soundtrack's voice.
    Mix_AllocateChannels(kEffectVoices + 1);
    Mix_ReserveChannels(1);
    Mix_GroupChannels(1, kEffectVoices, kEffectGroup);
    return true;
}

// Lives between a successful OpenMixer and the closing of the card.
class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() = default;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // The sounds are freed by hand because members are destroyed only after this body, when the
    // mixer would already be closed. Halting comes first so that no voice still reads a chunk
    // being freed.
    ~SdlAudioDevice() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        soundtrack_.reset();
        effects_.clear();
        music_.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void LoadMusic(const std::string& path) override {
        Mix_HaltMusic();
        playing_ = false;
        music_.reset(Mix_LoadMUS(path.c_str()));
        if (!music_) {
            WarnOnce(path, Mix_GetError());
        }
    }

    void PlayMusic(int loops) override {
        if (!music_) {
            return;
        }
        // A negative count becomes -1, SDL_mixer's endless play, and 0 becomes a single play: -5
        // gives -1, 0 gives 1, 3 stays 3.
        const int times = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        playing_ = Mix_FadeInMusic(music_.get(), times, kMusicFadeInMs) == 0;
    }

    void StopMusic() override {
        Mix_HaltMusic();
        playing_ = false;
    }

    // Nothing clears playing_ when a finite play runs out, so the mixer has the last word on that.
    bool IsMusicPlaying() const override { return playing_ && Mix_PlayingMusic() != 0; }

    void FreeMusic() override {
        Mix_HaltMusic();
        playing_ = false;
        music_.reset();
    }

    void PlayEffect(const std::string& path) override {
        Mix_Chunk* chunk = CachedEffect(path);
        if (chunk == nullptr) {
            return;
        }
        // Channel -1 asks for any free unreserved channel; a negative result leads to taking over
        // a busy one.
        if (Mix_PlayChannel(-1, chunk, 0) >= 0) {
            return;
        }
        const int oldest = Mix_GroupOldest(kEffectGroup);
        if (oldest >= 0) {
            Mix_HaltChannel(oldest);
            Mix_PlayChannel(oldest, chunk, 0);
        }
    }

    void PlaySoundtrack(std::span<const uint8_t> wavFile) override {
        StopSoundtrack();
        // The span is read in place, without a copy, but only until Mix_LoadWAV_RW has decoded it
        // into a chunk of its own, so the caller may free the bytes after this call. The 1 passed
        // there closes source even when decoding fails.
        SDL_RWops* source = SDL_RWFromConstMem(wavFile.data(), static_cast<int>(wavFile.size()));
        if (source == nullptr) {
            return;
        }
        soundtrack_.reset(Mix_LoadWAV_RW(source, 1));
        if (soundtrack_) {
            Mix_PlayChannel(kSoundtrackVoice, soundtrack_.get(), 0);
        }
    }

    void StopSoundtrack() override {
        Mix_HaltChannel(kSoundtrackVoice);
        soundtrack_.reset();
    }

private:
    // A file that does not decode is remembered as such, so that a missing
    // sound played on every typing tick costs one failed load, not one a tick.
    Mix_Chunk* CachedEffect(const std::string& path) {
        auto found = effects_.find(path);
        if (found == effects_.end()) {
            ChunkPtr chunk(Mix_LoadWAV(path.c_str()));
            if (!chunk) {
                WarnOnce(path, Mix_GetError());
            }
            found = effects_.emplace(path, std::move(chunk)).first;
        }
        return found->second.get();
    }

    void WarnOnce(const std::string& path, const char* reason) {
        if (warned_.insert(path).second) {
            std::fprintf(stderr, "audio: cannot play %s (%s)\n", path.c_str(), reason);
        }
    }

    MusicPtr music_;
    bool playing_ = false;
    // A null entry marks a file that failed to load. Entries stay until the device is destroyed,
    // so a chunk sounding on several voices is not freed under them.
    std::unordered_map<std::string, ChunkPtr> effects_;
    std::unordered_set<std::string> warned_;
    ChunkPtr soundtrack_;
};

struct AudioSlot {
    std::unique_ptr<AudioDevice> device;
    bool isSdl = false;
    bool handedIn = false;  // by UseAudioDevice: OpenAudio keeps it
};

AudioSlot& Slot() {
    static AudioSlot slot;
    return slot;
}

bool DummyDriverAsked() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver != nullptr && std::strcmp(driver, "dummy") == 0;
}

}  // namespace

std::unique_ptr<AudioDevice> MakeNullAudioDevice() { return std::make_unique<NullAudioDevice>(); }

std::unique_ptr<AudioDevice> MakeSdlAudioDevice() {
    // The mixer has to be open before the object exists, since the destructor closes it
    // unconditionally.
    if (!OpenMixer()) {
        return nullptr;
    }
    return std::make_unique<SdlAudioDevice>();
}

AudioDevice& CurrentAudio() {
    AudioSlot& slot = Slot();
    if (!slot.device) {
        slot.device = MakeNullAudioDevice();
        slot.isSdl = false;
    }
    return *slot.device;
}

void OpenAudio() {
    AudioSlot& slot = Slot();
    // The isSdl test ends a repeated call before a second mixer device is made while the first
    // lives. The backend is asked last, since CurrentBackend calls UseHeadlessBackend if none is
    // set.
    if (slot.isSdl || slot.handedIn || DummyDriverAsked() || CurrentBackend().NativeWindow() == nullptr) {
        return;
    }
    if (std::unique_ptr<AudioDevice> device = MakeSdlAudioDevice()) {
        slot.device = std::move(device);
        slot.isSdl = true;
    }
}

void CloseAudio() {
    AudioSlot& slot = Slot();
    slot.device = MakeNullAudioDevice();
    slot.isSdl = false;
}

void UseAudioDevice(std::unique_ptr<AudioDevice> device) {
    AudioSlot& slot = Slot();
    // A null argument means silence, and handedIn is set for it as well, so OpenAudio does not
    // open the card later.
    slot.device = device ? std::move(device) : MakeNullAudioDevice();
    slot.isSdl = false;
    slot.handedIn = true;
}

}  // namespace platform
