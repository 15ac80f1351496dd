#include "frame/form.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/vx.h"
#include "frame/game_hooks.h"
#include "frame/global_data.h"
#include "frame/input.h"
#include "frame/pass_wait.h"
#include "frame/quit_flag.h"
#include "frame/text.h"
#include "frame/ui_manage.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// What start-up brought up, so that shut-down undoes exactly that.
struct Form {
    bool windowOpen = false;
    bool engineStarted = false;
    std::vector<uint16_t> backBuffer;
    std::vector<uint16_t> snapBuffer;
    std::unique_ptr<TText> text;
    std::unique_ptr<GameController> game;
    bool frameRun = false;  // a frame has drawn the window
};

// "path=<current directory>" and a line end, rewritten at every start; only
// the cleanup tool cares about it. The file is replaced rather than written
// into, so a link of that name is replaced too and never written through.
// A failure reaches the player with its cause (a full disk, a read-only file
// system, a file where the folder should be).
void WritePathFile() {
    const std::string path = platform::ConfigDirectory() + "/" + platform::kPathFileName;
    const std::string line = "path=" + platform::CurrentDirectory() + "\r\n";
    platform::ReplaceFileAtomically(path, line.data(), line.size());
}

// A movie stops once the player has closed the window.
bool PumpMoviesThroughFrameInput(void* /*context*/) {
    PumpFrameEvents();
    return QuitFlag == 0;
}

// Everything up to the text renderer. A failure here throws; what was set up
// before it stays.
void StartDisplayAndEngine(Form& form) {
    platform::Backend& backend = platform::CurrentBackend();
    EnsureDisplay16();  // the answer does not matter: the game runs at 800 x 600 anyway
    if (!backend.OpenWindow("Vorn", kScreenWidth, kScreenHeight, true)) {
        throw platform::InOutError("Cannot open the game window");
    }
    form.windowOpen = true;
    GData.ScreenW = kScreenWidth;
    GData.ScreenH = kScreenHeight;

    zo_Init(GData.ScreenW, GData.ScreenH, backend.NativeWindow());
    form.engineStarted = true;
    GData.Is565 = DetectSurface565();
    zo_CheckMMX_Bit16(GData.Is565);

    const size_t pixels = static_cast<size_t>(GData.ScreenW) * static_cast<size_t>(GData.ScreenH);
    form.backBuffer.assign(pixels, 0);
    form.snapBuffer.assign(pixels, 0);
    GData.BackBuffer = form.backBuffer.data();
    GData.SnapBuffer = form.snapBuffer.data();

    zo_Set_Event_Pump(&PumpMoviesThroughFrameInput, nullptr);
    zo_DShow_Init(GData.ScreenW, GData.ScreenH, backend.NativeWindow(), nullptr);
    zo_MMP3_Init(0);
}

void FormCreate(Form& form) {
    StartDisplayAndEngine(form);
    form.text = std::make_unique<TText>();
    TextObj = form.text.get();
    if (MakeGameController != nullptr) {
        form.game = MakeGameController();
    }
}

void FormDestroy(Form& form) {
    form.game.reset();
    if (form.engineStarted) {
        zo_MMP3_Free();
        zo_DShow_Free();
    }
    GData.BackBuffer = nullptr;
    GData.SnapBuffer = nullptr;
    form.backBuffer = {};
    form.snapBuffer = {};
    if (form.engineStarted) {
        zo_Set_Event_Pump(nullptr, nullptr);
        zo_Free();
    }
    TextObj = nullptr;
    form.text.reset();
    if (form.windowOpen) {
        platform::CurrentBackend().CloseWindow();
    }
}

// A frame without a game: the top screen object (if a manager exists), the
// picture, and the end of the one-frame input.
void RunFrameWithoutGame() {
    if (UI_Manage != nullptr) {
        UI_Manage->Run();
    }
    PresentBuffer(GData.BackBuffer, GData.ScreenW, GData.ScreenH);
    ClearFrameInput();
}

// One idle pass. False once the program is to end. An inactive game runs
// no frame, so no game time passes, with one exception: a game inactive
// from its start still draws its first frame, the window otherwise staying
// black until the player clicks into it.
bool FormOnIdle(Form& form) {
    zo_Make_Tick_Data();
    if (AppActive != 0 || !form.frameRun) {
        form.frameRun = true;
        if (form.game) {
            form.game->RunFrame();
        } else {
            RunFrameWithoutGame();
        }
    }
    if (QuitFlag != 0) {
        return false;
    }
    zo_Tick_Data_Clear();
    return true;
}

void RunFramePump(Form& form, const VornRunOptions& options) {
    for (uint64_t frame = 0; options.frameLimit == 0 || frame < options.frameLimit; ++frame) {
        const uint32_t passStart = platform::GetTickCount();
        PumpFrameEvents();
        try {
            if (!FormOnIdle(form)) {
                return;
            }
        } catch (const std::exception& error) {
            // A runtime error abandons the rest of this pass; the next runs as usual.
            platform::ReportRuntimeError(error);
        }
        if (options.afterFrame) {
            options.afterFrame();
        }
        WaitForNextPass(passStart);
    }
}

}  // namespace

int RunVorn(const VornRunOptions& options) {
    // Without the path file nothing else is started: the player sees the error
    // and the program ends rather than leaving an empty window behind.
    try {
        WritePathFile();
    } catch (const std::exception& error) {
        platform::ReportRuntimeError(error);
        return 1;
    }

    Form form;
    try {
        FormCreate(form);
    } catch (const std::exception& error) {
        // Start-up stops at the failing step. With a window the pump still
        // runs (over whatever exists) until the player closes it.
        platform::ReportRuntimeError(error);
        if (!form.engineStarted) {
            FormDestroy(form);
            return 1;
        }
    }
    RunFramePump(form, options);
    FormDestroy(form);
    return 0;
}
