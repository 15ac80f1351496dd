#pragma once
// The audio device: one music track and fire-and-forget sound effects. The
// SDL2_mixer device is the only code that talks to the sound card; the null
// device keeps the same music state without making a sound, so a game runs
// the same with or without audio (headless runs, machines without a card).
//
// Paths here are real file paths (already resolved from game paths).

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Music. Load stops and replaces the current track; the new one is loaded
    // but not playing. A file that cannot be read or decoded leaves no track.
    virtual void LoadMusic(const std::string& path) = 0;
    // Plays the loaded track from its start, briefly faded in; loops < 0
    // repeats forever, n > 0 plays it n times. Nothing happens without a track.
    virtual void PlayMusic(int loops) = 0;
    // Stops the music and keeps the track for the next PlayMusic.
    virtual void StopMusic() = 0;
    // True from PlayMusic on (at once) until StopMusic, LoadMusic, FreeMusic
    // or a finite play running out. Cheap: the game asks every frame.
    virtual bool IsMusicPlaying() const = 0;
    virtual void FreeMusic() = 0;

    // Starts a WAV file and returns at once. Several effects sound together;
    // when every voice is busy the one started longest ago gives way. A file
    // is decoded once and kept.
    virtual void PlayEffect(const std::string& path) = 0;

    // The soundtrack of a movie: a whole WAV file in memory, played once on a
    // voice of its own. A new one replaces the old.
    virtual void PlaySoundtrack(std::span<const uint8_t> wavFile) = 0;
    virtual void StopSoundtrack() = 0;
};

// A device that plays nothing and keeps the music state the real one would.
// A track counts as loaded when its file exists.
std::unique_ptr<AudioDevice> MakeNullAudioDevice();

// The SDL2_mixer device, or null when no audio output opens. The caller owns
// the device; at most one may exist at a time.
std::unique_ptr<AudioDevice> MakeSdlAudioDevice();

// The device the engine plays through. It is the null device until
// OpenAudio finds a window and a sound card.
AudioDevice& CurrentAudio();

// Opens the SDL2_mixer device when the current backend has a window, no
// device was handed in (UseAudioDevice) and SDL_AUDIODRIVER is not "dummy";
// otherwise, or when the card does not open, keeps the device it has. Safe to
// call again.
void OpenAudio();
// Closes the device; the null device takes its place.
void CloseAudio();
// Plays through the given device for the rest of the process (OpenAudio
// leaves it in place). Tests hand in a device that records what is played.
void UseAudioDevice(std::unique_ptr<AudioDevice> device);

}  // namespace platform
