#pragma once
// A headless stage for scene scripts: an 800x600 back buffer, the fonts, a
// game controller with its shared artwork (no opening scene), and an audio
// device that records what is played. Scripts are run either through the
// interpreter alone (RunScriptFrame, with chosen tick flags) or through the
// whole frame of the controller (RunGameFrame, paced by the virtual clock).

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/input.h"
#include "frame/text.h"
#include "frame/ui_manage.h"
#include "frame/vx_graphics.h"
#include "game/record/game_state.h"
#include "game/story/sprite_langeage.h"
#include "game/story/vorn_talk.h"
#include "game/vorn_main.h"
#include "platform/audio.h"
#include "platform/headless.h"

namespace talk_test {

struct AudioLog {
    std::vector<std::string> effects;
    std::string music;  // the loaded track
    bool musicPlaying = false;
    int musicStops = 0;
};

class RecordingAudio : public platform::AudioDevice {
public:
    explicit RecordingAudio(AudioLog& log) : log_(log) {}
    void LoadMusic(const std::string& path) override {
        log_.music = path;
        log_.musicPlaying = false;
    }
    void PlayMusic(int /*loops*/) override { log_.musicPlaying = !log_.music.empty(); }
    void StopMusic() override {
        log_.musicPlaying = false;
        ++log_.musicStops;
    }
    bool IsMusicPlaying() const override { return log_.musicPlaying; }
    void FreeMusic() override {
        log_.music.clear();
        log_.musicPlaying = false;
    }
    void PlayEffect(const std::string& path) override { log_.effects.push_back(path); }
    void PlaySoundtrack(std::span<const uint8_t> /*wavFile*/) override {}
    void StopSoundtrack() override {}

private:
    AudioLog& log_;
};

class TalkTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    void SetUp() override {
        headless_ = platform::CurrentHeadless();
        ASSERT_NE(headless_, nullptr);
        log_ = std::make_shared<AudioLog>();
        platform::UseAudioDevice(std::make_unique<RecordingAudio>(*log_));
        zo_Init(kWidth, kHeight, nullptr);
        zo_CheckMMX_Bit16(1);
        backBuffer_.assign(static_cast<size_t>(kWidth) * kHeight, 0);
        GData.BackBuffer = backBuffer_.data();
        GData.ScreenW = kWidth;
        GData.ScreenH = kHeight;
        GData.NoModeSwitch = 0;
        ClearInput();
        QuitFlag = 0;
        AppActive = 0xFF;
        text_ = std::make_unique<TText>();
        TextObj = text_.get();
        savedLinks_ = ControllerLinks;
        ControllerLinks = T_ControllerLinks{};  // no opening scene, no title
        controller_ = std::make_unique<T_VornMain>();
        if (GetPictureData("story_panel.tga") == nullptr) {
            LoadAniToUI(R"(data\Ani\StoryTalk.Ani)");
        }
        ControllerLinks = savedLinks_;
        // Timers restart from the virtual clock, wherever earlier tests left it.
        zo_Tick_Data_Full();
        zo_Make_Tick_Data();
        zo_Tick_Data_Clear();
    }

    void TearDown() override {
        EndTalk();
        FreeSpriteLangeage();
        controller_.reset();
        TextObj = nullptr;
        text_.reset();
        GData.BackBuffer = nullptr;
        platform::UseAudioDevice(nullptr);
        zo_Tick_Data_Clear();
    }

    static void ClearInput() {
        GData.KeyCode = 0;
        GData.LeftDown = 0;
        GData.LeftUp = 0;
        GData.LeftHeld = 0;
    }

    // A fresh interpreter running the given tokens.
    static T_SpriteLangeage& Script(std::initializer_list<std::string> tokens) {
        T_SpriteLangeage& script = CreateSpriteLangeage();
        script.Tokens.assign(tokens);
        script.Start();
        return script;
    }

    // One frame of the interpreter alone with exactly these tick flags set.
    static void RunScriptFrame(std::initializer_list<int> ticks = {}) {
        zo_Tick_Data_Clear();
        for (const int tick : ticks) {
            zo_Get_Tick_Data()[tick] = 1;
        }
        SpriteLangeage->Run();
        zo_Tick_Data_Clear();
    }

    // One whole frame as the frame pump runs it, then `ms` of virtual time.
    void RunGameFrame(uint32_t ms = 10) {
        PumpFrameEvents();
        zo_Make_Tick_Data();
        controller_->RunFrame();
        zo_Tick_Data_Clear();
        headless_->AdvanceClock(ms);
    }

    int TypingSounds() const {
        return static_cast<int>(std::count_if(log_->effects.begin(), log_->effects.end(),
                                              [](const std::string& path) {
                                                  return path.ends_with("0055.wav");
                                              }));
    }

    // Writes a script file into the test's temporary folder.
    static std::string WriteScript(const std::string& name, const std::string& body) {
        const std::string path = ::testing::TempDir() + name;
        std::ofstream(path, std::ios::binary) << body;
        return path;
    }

    platform::HeadlessBackend* headless_ = nullptr;
    std::shared_ptr<AudioLog> log_;
    std::vector<uint16_t> backBuffer_;
    std::unique_ptr<TText> text_;
    T_ControllerLinks savedLinks_;
    std::unique_ptr<T_VornMain> controller_;
};

}  // namespace talk_test
