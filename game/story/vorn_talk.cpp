#include "game/story/vorn_talk.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "frame/tokenizer.h"
#include "game/story/sprite_langeage.h"
#include "platform/errors.h"
#include "platform/files.h"

T_VornTalk* VornTalk = nullptr;

namespace {
constexpr uint16_t kEscapeKey = 27;
}  // namespace

T_VornTalk::T_VornTalk() { CreateSpriteLangeage(); }

T_VornTalk::~T_VornTalk() {
    if (VornTalk == this) {
        VornTalk = nullptr;
    }
}

void T_VornTalk::DrawBackground() { OnBackground.Call(); }

void T_VornTalk::Run() {
    if (QuitFlag != 0) {
        return;
    }
    if (SpriteLangeage != nullptr && SpriteLangeage->Running != 0) {
        try {
            SpriteLangeage->Run();
        } catch (const std::runtime_error& error) {
            // A broken script shows the error box; the frame, and the game,
            // go on (the player can still leave the scene with Escape).
            platform::ReportRuntimeError(error);
        }
        if (GData.KeyCode == kEscapeKey) {
            // EndTalk frees this object: keep the continuation first.
            const T_UI_Event onEnd = OnEnd;
            EndTalk();
            onEnd.Call();
        }
        return;
    }
    const T_UI_Event onEnd = OnEnd;
    EndTalk();
    // The click that ended the scene must not reach the next screen.
    GData.LeftDown = 0;
    GData.LeftUp = 0;
    onEnd.Call();
}

bool StartTalk(const std::string& fileName, T_UI_Event onBackground, T_UI_Event onEnd) {
    if (VornTalk != nullptr || UI_Manage == nullptr || !platform::FileExists(fileName)) {
        return false;
    }
    std::vector<std::string> tokens;
    try {
        LoadTextTokens(fileName, &tokens);
    } catch (const platform::FileOpenError& error) {
        platform::ReportRuntimeError(error);
        return false;
    }
    if (!ScriptCanEnd(tokens)) {
        // A scene that cannot be played is skipped, as a missing one is, but
        // the player learns which file is at fault.
        platform::ReportRuntimeError(platform::InOutError("Invalid scene script", platform::SystemPath(fileName)));
        return false;
    }
    auto talk = std::make_unique<T_VornTalk>();
    talk->OnBackground = std::move(onBackground);
    talk->OnEnd = std::move(onEnd);
    AddScreen(VornTalk, std::move(talk));
    T_SpriteLangeage& script = *SpriteLangeage;
    script.Tokens = std::move(tokens);
    script.Start();
    return true;
}

void EndTalk() {
    if (VornTalk == nullptr) {
        return;
    }
    FreeSpriteLangeage();
    RemoveScreen(VornTalk);
}
