// A damaged or missing file that would leave a screen unusable shows the
// error box naming the file by its full path, in a copy of the built data
// with that file spoiled, reached the way the game reaches it. A scene script
// that cannot be played leads on as a missing one does.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <typeinfo>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/formats.h"
#include "frame/quit_flag.h"
#include "game/record/game_state.h"
#include "game/screens/game_play.h"
#include "game/screens/main_menu.h"
#include "game/screens/month_top.h"
#include "game/screens/new_game_set.h"
#include "game/screens_fixture.h"
#include "game/story/vorn_talk.h"
#include "platform/files.h"
#include "platform/headless.h"

namespace screentest {
namespace {

// The built data in a folder of its own (every file a link to the built
// one) but for a few files, cut, replaced or left out; the folder is the
// current directory while it exists.
class SpoiledDataFolder {
public:
    // A file under the build folder, "/" separated, and its new bytes (none:
    // the file is left out).
    using Spoil = std::pair<std::string, std::optional<std::vector<char>>>;

    // Must run while the build folder is the current directory, as that is where the data is taken
    // from. The process id in the folder's name keeps test processes running side by side apart.
    explicit SpoiledDataFolder(const std::vector<Spoil>& spoils)
        : built_(std::filesystem::current_path()),
          dir_(built_ / ("test_fixtures/spoiled" + std::to_string(getpid()))) {
        // Clears what an earlier run with the same process id may have left, since creating a link
        // fails where a file already exists.
        std::filesystem::remove_all(dir_);
        const auto spoiled = [&spoils](const std::filesystem::path& file) {
            return std::ranges::any_of(spoils, [&file](const Spoil& spoil) { return file == spoil.first; });
        };
        // The walk gives a directory before its contents, so the folder for each link exists by
        // the time the link is made.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(built_ / "data")) {
            const std::filesystem::path file = std::filesystem::relative(entry.path(), built_);
            if (entry.is_directory()) {
                std::filesystem::create_directories(dir_ / file);
            } else if (!spoiled(file)) {
                // The link's target is a full path, because built_ comes from current_path(), and
                // so it holds from within the new folder as well.
                std::filesystem::create_symlink(entry.path(), dir_ / file);
            }
        }
        // Spoiled files are written as real files and were never linked; writing through a link
        // would change the built data itself. No value leaves the file missing, while an empty
        // vector creates a file of zero bytes.
        for (const auto& [file, bytes] : spoils) {
            if (bytes) {
                std::ofstream(dir_ / file, std::ios::binary)
                    .write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
            }
        }
        // The change of directory comes last, since the game opens its data by relative paths and
        // should find the folder complete.
        std::filesystem::current_path(dir_);
    }
    // Shorthand for a single spoiled file, with the work done by the constructor above.
    SpoiledDataFolder(const std::string& file, const std::optional<std::vector<char>>& bytes)
        : SpoiledDataFolder(std::vector<Spoil>{{file, bytes}}) {}
    // Goes back first so that the current directory is not the one being deleted. Removing a link
    // does not touch its target, so the built files stay.
    ~SpoiledDataFolder() {
        std::filesystem::current_path(built_);
        std::filesystem::remove_all(dir_);
    }
    // A copy would delete the shared folder a second time and while the other object still needs
    // it.
    SpoiledDataFolder(const SpoiledDataFolder&) = delete;
    SpoiledDataFolder& operator=(const SpoiledDataFolder&) = delete;

    // The full path the game's boxes give for a file of this folder.
    std::string FullPath(const std::string& file) const { return (dir_ / file).string(); }

private:
    // Declared before dir_ because members are initialised in this order and dir_ is built from
    // it.
    std::filesystem::path built_;
    std::filesystem::path dir_;
};

// The path is relative to the current directory and a file that can't be opened gives no bytes, so
// this has to be called before a SpoiledDataFolder takes over or after it has gone.
std::vector<char> BuiltBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<char> FirstHalf(const std::string& file) {
    std::vector<char> bytes = BuiltBytes(file);
    bytes.resize(bytes.size() / 2);
    return bytes;
}

// The bytes come from a fixed formula, so each run sees the same damage. They start with 13 and
// repeat after 251 bytes, with values from 0 to 250.
std::vector<char> Garbage() {
    std::vector<char> bytes(4096);
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
    }
    return bytes;
}

// The route to the screen, which also decides the outcome expected when its file is bad.
enum class Reach { NewGameBoard, Title, NewFromTitle };

struct Spoiled {
    const char* what;
    std::string file;  // under the build folder, "/" separated
    // No value means the file is missing, which differs from a file that is present but empty.
    std::optional<std::vector<char>> bytes;
    Reach reach;
};

// GoogleTest finds this by the argument's type and uses it to describe the parameter, instead of
// dumping the object's bytes.
void PrintTo(const Spoiled& spoiled, std::ostream* out) { *out << spoiled.what; }

class SpoiledContent : public ScreensTest, public testing::WithParamInterface<Spoiled> {
protected:
    void TearDown() override {
        // QuitFlag is global and the title case leaves it set, so it is cleared for the tests that
        // follow.
        QuitFlag = 0;
        ScreensTest::TearDown();
    }

    // What the player reaches, and whether it can be used.
    void Reach(::screentest::Reach reach) {
        // The method shares its name with the enum, which is why the parameter's type is written
        // with its full scope. In front of "::" only types and namespaces are looked up, so the
        // case labels still find the enum.
        switch (reach) {
            case Reach::NewGameBoard:
                // As the characters' OK starts a game.
                gametest::PrepareNewGame({.mapNo = 1, .seats = {{0, false}, {1, true}}});
                UI_Manage->Clear();
                // A refusal by StartGame is one of the accepted ways to stop, so the board is
                // opened only if it succeeds; the checks after it hold for both ways.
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
                // The click below needs the title's New picture, so a missing title ends this
                // route here.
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
    // The folder must stay alive until the screen has been reached, because its destructor
    // restores the intact data.
    const SpoiledDataFolder folder(spoiled.file, spoiled.bytes);
    const auto& boxes = platform::CurrentHeadless()->MessageBoxes();
    // The list of boxes keeps growing over the life of the backend and boxes is a reference to it,
    // so only the increase counts.
    const size_t before = boxes.size();
    Reach(spoiled.reach);
    // This stops the test on failure, so the call to back() below can't meet an empty list.
    ASSERT_EQ(boxes.size(), before + 1) << "one error box";
    const std::string name = std::filesystem::path(spoiled.file).filename().string();
    EXPECT_NE(boxes.back().second.find(name), std::string::npos) << boxes.back().second;
}

// FirstHalf and Garbage run when the parameters are made, while the build folder is still current.
// Test names are plain indexes, since the descriptions contain spaces and apostrophes, which
// GoogleTest does not accept in names.
INSTANTIATE_TEST_SUITE_P(
    EachFile, SpoiledContent,
    testing::Values(Spoiled{"the board's HUD package cut", "data/Ani/GamePlay.Ani", FirstHalf("data/Ani/GamePlay.Ani"),
                            Reach::NewGameBoard},
                    Spoiled{"a seat's figure damaged", "data/man/g001.Man", Garbage(), Reach::NewGameBoard},
                    Spoiled{"the title's picture missing", "data/Ani/MainMenu2.Ani", std::nullopt, Reach::Title},
                    Spoiled{"the prologue's script garbage", "data/dat/stroy01.txt", Garbage(), Reach::NewFromTitle}),
    [](const testing::TestParamInfo<Spoiled>& info) { return std::to_string(info.index); });

// The ways a file can be damaged. A package may also be well formed but hold
// none of the names the game looks for.
enum class Damage { Cut, Garbled, NamesGarbled, Empty };

void PrintTo(Damage damage, std::ostream* out) {
    // The order must follow the enum, whose value is the index.
    constexpr const char* kNames[] = {"cut", "garbled", "names garbled", "empty"};
    *out << kNames[static_cast<int>(damage)];
}

// Reads the built file, so the build folder has to be current. The result is the complete new
// content, ready for a SpoiledDataFolder.
std::vector<char> Damaged(const std::string& file, Damage damage) {
    switch (damage) {
        case Damage::Cut:
            return FirstHalf(file);
        case Damage::Garbled:
            return Garbage();
        case Damage::NamesGarbled: {
            const std::vector<char> built = BuiltBytes(file);
            vxfmt::Package package;
            // The built package has to parse, or the rewritten one would be broken in a different
            // way from the one this case is about.
            EXPECT_TRUE(vxfmt::ReadPackage(reinterpret_cast<const uint8_t*>(built.data()), built.size(), package));
            for (vxfmt::Picture& picture : package.pictures) {
                // Only the last letter of each name changes, so lengths and pictures stay the same
                // and the package still reads well; just the lookup by name fails.
                picture.name.back() = '~';
            }
            const std::vector<uint8_t> bytes = vxfmt::WritePackage(package);
            return {bytes.begin(), bytes.end()};
        }
        case Damage::Empty:
            // Falls through to the empty result, which is written as a file of zero bytes and not
            // left out.
            break;
    }
    return {};
}

// ---- scene scripts ----

enum class Caller { Opening, Prologue, Ending, MonthTalk };

struct ScriptCaller {
    const char* what;
    Caller caller;
    // All of them are spoiled together, so the test does not depend on which one the game picks.
    std::vector<std::string> scripts;  // any of them may be played
};

void PrintTo(const ScriptCaller& caller, std::ostream* out) { *out << caller.what; }

// The screens on the stack, newest first, and whether the program closes.
struct Sight {
    // Type names as the compiler gives them; they are only compared with others from the same run,
    // so their spelling does not matter.
    std::vector<std::string> screens;
    bool quitting = false;
    // Lets a pair of sights be compared as a whole, screens in order and the closing flag
    // together.
    bool operator==(const Sight&) const = default;
};

void PrintTo(const Sight& sight, std::ostream* out) {
    for (const std::string& screen : sight.screens) {
        *out << screen << " ";
    }
    *out << (sight.quitting ? "(closing)" : "");
}

Sight WhatThePlayerSees() {
    Sight sight;
    for (T_UI_Obj* screen : gametest::ScreenObjects()) {
        // Dereferencing the pointer gives the type of the actual screen, not that of the base
        // class T_UI_Obj.
        sight.screens.emplace_back(typeid(*screen).name());
    }
    sight.quitting = QuitFlag != 0;
    return sight;
}

class DamagedScript : public ScreensTest, public testing::WithParamInterface<ScriptCaller> {
protected:
    void TearDown() override {
        QuitFlag = 0;
        ScreensTest::TearDown();
    }

    // The caller starts its scene the way the player meets it; what the
    // player sees right after that step and a few frames on.
    std::pair<Sight, Sight> Play() {
        // Play runs four times in one test, once with the script missing and once for each kind of
        // damage, so each run has to start from an empty stack and a cleared flag.
        UI_Manage->Clear();
        QuitFlag = 0;
        switch (GetParam().caller) {
            case Caller::Opening:
                // The old controller is destroyed before the new one is made, so the two never
                // exist together.
                controller_.reset();
                MakeController();  // with the screen links, as the program starts
                break;
            case Caller::Prologue:
                OpenMainMenu();
                // An ASSERT can't be used in a function that returns a value, so the null pointer
                // is guarded separately before the click.
                EXPECT_NE(MainMenu, nullptr);
                if (MainMenu != nullptr) {
                    ClickOn(MainMenu->NewHoverPic, 50, 480);
                }
                break;
            case Caller::Ending:
                // The last rival of a person's seat goes bankrupt: the
                // board's own frame finds the winner.
                gametest::PrepareNewGame({.mapNo = 1, .seats = {{0, false}, {3, true}}});
                EXPECT_TRUE(GameMain->StartGame(0));
                OpenGamePlay();
                EXPECT_NE(GamePlay, nullptr);
                // Index 1 is seat 2, the only rival of the person in seat 1, which leaves a single
                // player in the game.
                GameData.Status[1].Bankrupt = 1;
                Frame();
                break;
            case Caller::MonthTalk:
                gametest::PrepareNewGame({});
                ShowMonthTop(100, T_UI_Event::Bind(GameMain, &T_VornMain::DrawBackground), T_UI_Event());
                break;
        }
        const Sight first = WhatThePlayerSees();
        // A few more frames catch a scene that starts well but closes, or leads to another screen,
        // a little later.
        for (int frame = 0; frame < 3; ++frame) {
            Frame();
        }
        return {first, WhatThePlayerSees()};
    }
};

TEST_P(DamagedScript, LeadsOnAsAMissingOneWithTheErrorBoxNamingIt) {
    const ScriptCaller& caller = GetParam();
    ASSERT_TRUE(platform::FileExists(R"(data\dat\path01.dat)"))
        << "data/dat/path01.dat is not built: the content builder failed";
    const auto& boxes = platform::CurrentHeadless()->MessageBoxes();
    std::vector<SpoiledDataFolder::Spoil> missing;
    for (const std::string& script : caller.scripts) {
        // No bytes means that the script is absent, which is the behaviour the damaged ones are
        // measured against.
        missing.emplace_back(script, std::nullopt);
    }
    std::pair<Sight, Sight> withoutScript;
    {
        // This folder lives only in the inner block. Were it still current below, Damaged would
        // look for the scripts in the very folder that lacks them and get nothing to cut.
        const SpoiledDataFolder folder(missing);
        const size_t before = boxes.size();
        withoutScript = Play();
        EXPECT_EQ(boxes.size(), before) << "a missing scene is no error";
    }
    // NamesGarbled is left out because it rewrites the picture names of a package, and these files
    // are scripts.
    for (const Damage damage : {Damage::Cut, Damage::Garbled, Damage::Empty}) {
        SCOPED_TRACE(testing::PrintToString(damage));
        std::vector<SpoiledDataFolder::Spoil> damaged;
        for (const std::string& script : caller.scripts) {
            // The bytes are read from the built data before the next line switches to the spoiled
            // folder.
            damaged.emplace_back(script, Damaged(script, damage));
        }
        const SpoiledDataFolder folder(damaged);
        const size_t before = boxes.size();
        // Both moments must match the run without the script: the screens straight after the step
        // and those three frames later.
        EXPECT_EQ(Play(), withoutScript);
        ASSERT_EQ(boxes.size(), before + 1) << "one error box";
        const std::string& text = boxes.back().second;
        // Any one of the scripts may have been played, so a match with one is enough. The path
        // must be the last line of the box's text.
        EXPECT_TRUE(std::ranges::any_of(caller.scripts, [&](const std::string& script) {
            return text.ends_with("\n" + folder.FullPath(script));
        })) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachCaller, DamagedScript,
    testing::Values(ScriptCaller{"the opening", Caller::Opening, {"data/dat/start01.txt"}},
                    ScriptCaller{"the prologue", Caller::Prologue, {"data/dat/stroy01.txt"}},
                    ScriptCaller{"the first character's ending", Caller::Ending, {"data/dat/endstroy01.txt"}},
                    ScriptCaller{"the month's talk",
                                 Caller::MonthTalk,
                                 {"data/dat/monthtalk01.txt", "data/dat/monthtalk02.txt",
                                  "data/dat/monthtalk03.txt", "data/dat/monthtalk04.txt"}}),
    [](const testing::TestParamInfo<ScriptCaller>& info) { return std::to_string(info.index); });

// ---- the artwork every screen shares ----

struct SpoiledPackage {
    std::string file;  // under the build folder, "/" separated
    Damage damage;
};

void PrintTo(const SpoiledPackage& spoiled, std::ostream* out) {
    *out << std::filesystem::path(spoiled.file).filename().string() << " ";
    // Leaves the wording to the overload for Damage, which is chosen by the argument's type.
    PrintTo(spoiled.damage, out);
}

// Eight packages with four kinds of damage each give 32 cases.
std::vector<SpoiledPackage> EverySharedPackageDamaged() {
    std::vector<SpoiledPackage> cases;
    for (const char* name : {"MouseClick", "BackGround", "MsgBox", "More", "Role", "MyCard", "Number", "Gamble_03"}) {
        for (const Damage damage : {Damage::Cut, Damage::Garbled, Damage::NamesGarbled, Damage::Empty}) {
            cases.push_back({"data/Ani/" + std::string(name) + ".Ani", damage});
        }
    }
    return cases;
}

class DamagedSharedPackage : public gametest::EngineTest, public testing::WithParamInterface<SpoiledPackage> {
protected:
    void TearDown() override {
        QuitFlag = 0;
        EngineTest::TearDown();
    }
};

TEST_P(DamagedSharedPackage, ShowsTheErrorBoxNamingItOnceAndTheProgramCloses) {
    const SpoiledPackage& spoiled = GetParam();
    ASSERT_TRUE(platform::FileExists(spoiled.file)) << spoiled.file << " is not built: the content builder failed";
    // Damaged is evaluated before the constructor runs, so it still reads the intact package from
    // the build folder.
    const SpoiledDataFolder folder(spoiled.file, Damaged(spoiled.file, spoiled.damage));
    const auto& boxes = platform::CurrentHeadless()->MessageBoxes();
    const size_t before = boxes.size();
    // The links come before the controller so that its start could open the real screens; the
    // empty list at the end then shows that it chose not to.
    InstallScreenLinks();
    MakeController();  // as the program starts
    // Each round gives the controller one full frame, with the tick flags made before and cleared
    // after. Running several shows that the box is not raised again on later frames.
    for (int frame = 0; frame < 3; ++frame) {
        zo_Make_Tick_Data();
        GameMain->RunFrame();
        zo_Tick_Data_Clear();
    }
    ASSERT_EQ(boxes.size(), before + 1) << "one error box";
    // The leading line break makes sure that the whole last line is the path, not just its end.
    EXPECT_TRUE(boxes.back().second.ends_with("\n" + folder.FullPath(spoiled.file))) << boxes.back().second;
    EXPECT_NE(QuitFlag, 0) << "no game without its pictures";
    EXPECT_EQ(UI_Manage->UI_List.Count, 0) << "no scene, no title";
}

INSTANTIATE_TEST_SUITE_P(EachPackage, DamagedSharedPackage, testing::ValuesIn(EverySharedPackageDamaged()),
                         [](const testing::TestParamInfo<SpoiledPackage>& info) {
                             // The index keeps the test name within letters and digits; the
                             // package and its damage are shown through PrintTo.
                             return std::to_string(info.index);
                         });

}  // namespace
}  // namespace screentest
