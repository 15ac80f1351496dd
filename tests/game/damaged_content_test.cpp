// A damaged or missing file that would leave a screen unusable shows the
// error box naming the file, in a copy of the built data with that one file
// spoiled, reached the way the game reaches it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "frame/quit_flag.h"
#include "game/record/game_state.h"
#include "game/screens/game_play.h"
#include "game/screens/main_menu.h"
#include "game/screens/new_game_set.h"
#include "game/screens_fixture.h"
#include "game/story/vorn_talk.h"
#include "platform/files.h"
#include "platform/headless.h"

namespace screentest {
namespace {

// The built data in a folder of its own (every file a link to the built
// one) but for one file, cut, replaced or left out; the folder is the
// current directory while it exists.
class SpoiledDataFolder {
public:
    // `bytes` null: the file is left out.
    SpoiledDataFolder(const std::string& file, const std::optional<std::vector<char>>& bytes)
        : built_(std::filesystem::current_path()),
          dir_(built_ / ("test_fixtures/spoiled" + std::to_string(getpid()))) {
        std::filesystem::remove_all(dir_);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(built_ / "data")) {
            const std::filesystem::path copy = dir_ / std::filesystem::relative(entry.path(), built_);
            if (entry.is_directory()) {
                std::filesystem::create_directories(copy);
            } else if (std::filesystem::relative(entry.path(), built_) != file) {
                std::filesystem::create_symlink(entry.path(), copy);
            }
        }
        if (bytes) {
            std::ofstream(dir_ / file, std::ios::binary).write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
        }
        std::filesystem::current_path(dir_);
    }
    ~SpoiledDataFolder() {
        std::filesystem::current_path(built_);
        std::filesystem::remove_all(dir_);
    }
    SpoiledDataFolder(const SpoiledDataFolder&) = delete;
    SpoiledDataFolder& operator=(const SpoiledDataFolder&) = delete;

private:
    std::filesystem::path built_;
    std::filesystem::path dir_;
};

std::vector<char> FirstHalf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bytes.resize(bytes.size() / 2);
    return bytes;
}

std::vector<char> Garbage() {
    std::vector<char> bytes(4096);
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
    }
    return bytes;
}

enum class Reach { NewGameBoard, Title, NewFromTitle };

struct Spoiled {
    const char* what;
    std::string file;  // under the build folder, "/" separated
    std::optional<std::vector<char>> bytes;
    Reach reach;
};

void PrintTo(const Spoiled& spoiled, std::ostream* out) { *out << spoiled.what; }

class SpoiledContent : public ScreensTest, public testing::WithParamInterface<Spoiled> {
protected:
    void TearDown() override {
        QuitFlag = 0;
        ScreensTest::TearDown();
    }

    // What the player reaches, and whether it can be used.
    void Reach(::screentest::Reach reach) {
        switch (reach) {
            case Reach::NewGameBoard:
                // As the characters' OK starts a game.
                gametest::PrepareNewGame({.mapNo = 1, .seats = {{0, false}, {1, true}}});
                UI_Manage->Clear();
                if (GameMain->StartGame(0)) {
                    OpenGamePlay();
                }
                EXPECT_EQ(GamePlay, nullptr) << "no board without its figures and HUD";
                EXPECT_NE(MainMenu, nullptr) << "back to the title";
                break;
            case Reach::Title:
                OpenMainMenu();
                EXPECT_EQ(MainMenu, nullptr);
                EXPECT_NE(QuitFlag, 0) << "without a title the program closes";
                break;
            case Reach::NewFromTitle:
                OpenMainMenu();
                ASSERT_NE(MainMenu, nullptr);
                ClickOn(MainMenu->NewHoverPic, 50, 480);
                EXPECT_EQ(VornTalk, nullptr) << "the scene is skipped";
                EXPECT_NE(NewGameSet, nullptr) << "New goes on to the settings";
                break;
        }
    }
};

TEST_P(SpoiledContent, ShowsTheErrorBoxNamingTheFile) {
    const Spoiled& spoiled = GetParam();
    ASSERT_TRUE(platform::FileExists(R"(data\dat\path01.dat)"))
        << "data/dat/path01.dat is not built: the content builder failed";
    const SpoiledDataFolder folder(spoiled.file, spoiled.bytes);
    const auto& boxes = platform::CurrentHeadless()->MessageBoxes();
    const size_t before = boxes.size();
    Reach(spoiled.reach);
    ASSERT_EQ(boxes.size(), before + 1) << "one error box";
    const std::string name = std::filesystem::path(spoiled.file).filename().string();
    EXPECT_NE(boxes.back().second.find(name), std::string::npos) << boxes.back().second;
}

INSTANTIATE_TEST_SUITE_P(
    EachFile, SpoiledContent,
    testing::Values(Spoiled{"the board's HUD package cut", "data/Ani/GamePlay.Ani", FirstHalf("data/Ani/GamePlay.Ani"),
                            Reach::NewGameBoard},
                    Spoiled{"a seat's figure damaged", "data/man/g001.Man", Garbage(), Reach::NewGameBoard},
                    Spoiled{"the title's picture missing", "data/Ani/MainMenu2.Ani", std::nullopt, Reach::Title},
                    Spoiled{"the prologue's script garbage", "data/dat/stroy01.txt", Garbage(), Reach::NewFromTitle}),
    [](const testing::TestParamInfo<Spoiled>& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace screentest
