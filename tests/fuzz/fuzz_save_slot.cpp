// A save slot from anywhere must be refused or played, never crash the game.
// Each input damages the save image of a real game: it is read as patches of
// six bytes, a little-endian offset into the image and four bytes laid over
// the image there (xor), so an empty input is that game and a short input
// reaches any field, a float or an amount as well as a single byte. The slot
// goes through the real loader: written to a slot file, read back and taken
// up by the load screen's routine. A refused slot must leave the running
// game as it was; an accepted one is started and played for a few frames
// with clicks, drawn on the headless backend.
//
// Needs the built content: the target changes to the build folder it was
// built in (two levels above the executable), where data/ lies; the paths on
// its command line are taken from the folder it was started in.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../game/support/engine_session.h"
#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/random.h"
#include "frame/ui_manage.h"
#include "game/record/game_state.h"
#include "game/rules/turn_machine.h"
#include "game/save_slots.h"
#include "game/screens/game_play.h"
#include "game/screens/load_game.h"
#include "game/vorn_main.h"
#include "platform/errors.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

constexpr int kSlot = 1;
constexpr size_t kPatchSize = 6;
constexpr int kFrames = 6;
// Rules ticks played at start-up so that the base game owns lands, shares
// and cards: about a month of four computer seats; a figure reaches the next
// land in each.
constexpr int kWarmUpFrames = 4000;
constexpr uint32_t kWarmUpFrameMs = 2000;
constexpr uint32_t kFrameMs = 250;

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// One pass of the frame pump on the virtual clock, every tick flag set and
// the left button released where `input` points.
void Frame(uint8_t input) {
    platform::CurrentHeadless()->AdvanceClock(kFrameMs);
    uint8_t* const flags = zo_Get_Tick_Data();
    std::fill_n(flags, kTickFlagCount, uint8_t{1});
    GData.MouseX = (input & 0x0F) * 50;
    GData.MouseY = (input >> 4) * 37;
    GData.LeftUp = 1;
    GameMain->RunFrame();
    std::fill_n(flags, kTickFlagCount, uint8_t{0});
}

struct Fixture {
    gametest::EngineSession engine;
    std::unique_ptr<GameController> controller = MakeVornMain();
    GameDataImage base{};
};

Fixture* Game = nullptr;

std::filesystem::path BuildFolder(const char* argv0) {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        self = std::filesystem::absolute(argv0);
    }
    return self.parent_path().parent_path().parent_path();
}

// Corpus folders and the artifact and dictionary paths, made absolute before
// the change of folder (libFuzzer reads its arguments after this hook).
void AnchorPaths(int argc, char** argv) {
    static std::vector<std::string> anchored;
    anchored.reserve(static_cast<size_t>(argc));
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string flag;
        for (const char* withPath : {"-artifact_prefix=", "-exact_artifact_path=", "-dict="}) {
            if (arg.rfind(withPath, 0) == 0) {
                flag = withPath;
            }
        }
        if (arg.empty() || (arg[0] == '-' && flag.empty())) {
            continue;
        }
        // A trailing slash (an artifact prefix that names a folder) stays.
        anchored.push_back(flag + std::filesystem::absolute(arg.substr(flag.size())).string());
        argv[i] = anchored.back().data();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    AnchorPaths(*argc, *argv);
    std::filesystem::current_path(BuildFolder((*argv)[0]));
    static char saves[] = "/tmp/vorn_fuzz_saves_XXXXXX";
    Check(mkdtemp(saves) != nullptr);
    setenv("VORN_SAVE_DIR", saves, 1);
    std::atexit([] { std::filesystem::remove_all(saves); });
    platform::UseHeadlessBackend();

    static Fixture fixture;
    Game = &fixture;
    // Two people and two computers, the people's seats handed to the
    // computer for a month of play, the rules run without the board drawn
    // (as the whole-game tests run them) so that start-up stays quick.
    gametest::PrepareNewGame({.mapNo = 1, .seats = {{0, false}, {3, true}, {5, false}, {6, true}}});
    GameData.SoundOn = 0;
    GameMain->StartGame(0);
    UI_Manage->Clear();
    for (T_PlayerData& player : GameData.Players) {
        player.Computer = 1;
    }
    uint8_t* const flags = zo_Get_Tick_Data();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        platform::CurrentHeadless()->AdvanceClock(kWarmUpFrameMs);
        zo_Show_Map(nullptr, 0, 0, nullptr, nullptr, 0, 0);  // the figures walk
        std::fill_n(flags, kTickFlagCount, uint8_t{1});
        GData.LeftUp = 1;
        if (UI_Manage->UI_List.Count == 0) {
            GameTick();
        } else {
            UI_Manage->Run();
        }
        std::fill_n(flags, kTickFlagCount, uint8_t{0});
    }
    UI_Manage->Clear();
    Check(GameData.DayCount > 1);
    GameData.Players[0].Computer = 0;
    GameData.Players[2].Computer = 0;
    Game->base = SaveImageOf(GameData);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameDataImage image = Game->base;
    for (size_t at = 0; at + kPatchSize <= size; at += kPatchSize) {
        const size_t offset = (data[at] | size_t{data[at + 1]} << 8) % image.size();
        for (size_t i = 0; i < kPatchSize - 2 && offset + i < image.size(); ++i) {
            image[offset + i] ^= data[at + 2 + i];
        }
    }
    // Written plainly: the loader is under test, not the careful save.
    std::ofstream(SaveSlotPath(kSlot), std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    const std::optional<T_GameData> kept = ReadSaveSlot(kSlot);
    Check(kept.has_value() && SaveImageOf(*kept) == image);

    RandSeed = 0;
    QuitFlag = 0;
    const GameDataImage running = SaveImageOf(GameData);
    try {
        LoadKeptGame(*kept);
    } catch (const platform::InOutError&) {
        Check(SaveImageOf(GameData) == running);
        return 0;
    }
    Check(GamePlay != nullptr);
    for (int frame = 0; frame < kFrames && GamePlay != nullptr; ++frame) {
        Frame(static_cast<uint8_t>(frame * 37 + size));
    }
    return 0;
}
