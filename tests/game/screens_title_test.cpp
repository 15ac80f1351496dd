/*
 * Clicks through the title screen and checks which screens each choice leaves open. New leads to
 * the settings, by way of the prologue talk if its script can be found, and Quit first puts a
 * question box over the title.
 */
#include <filesystem>
#include <string>
#include <unistd.h>

#include "frame/quit_flag.h"
#include "game/boxes/msg_box.h"
#include "game/screens/main_menu.h"
#include "game/screens/new_game_set.h"
#include "game/screens_fixture.h"
#include "game/story/vorn_talk.h"
#include "platform/files.h"

namespace screentest {
namespace {

class TitleScreen : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        OpenMainMenu();
        ASSERT_NE(MainMenu, nullptr);
        // The tests aim their clicks by the hover pictures, so these must be loaded.
        ASSERT_NE(MainMenu->NewHoverPic, nullptr) << "MainMenu.Ani is not built";
    }
};

TEST_F(TitleScreen, NewPlaysThePrologueAndThenOpensTheSettings) {
    ASSERT_TRUE(platform::FileExists(kPrologueScript)) << kPrologueScript << " is not built: the content builder failed";
    Frame();
    SavePreview("title");
    ClickOn(MainMenu->NewHoverPic, 50, 480);
    EXPECT_EQ(MainMenu, nullptr);
    ASSERT_NE(VornTalk, nullptr);
    EXPECT_EQ(ObjectCount(), 1);

    EscapeThroughTalk();
    EXPECT_EQ(VornTalk, nullptr);
    ASSERT_NE(NewGameSet, nullptr);
    EXPECT_EQ(ObjectCount(), 1);
    SavePreview("settings");
}

TEST_F(TitleScreen, WithoutThePrologueNewOpensTheSettingsAtOnce) {
    // A folder of its own with the characters' files but no scene scripts.
    const std::filesystem::path home = std::filesystem::current_path();
    const std::filesystem::path folder = home / ("test_fixtures/noprologue" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "data/dat");
    for (int role = 1; role <= 8; ++role) {
        const std::string name = "role_0" + std::to_string(role) + ".dat";
        std::filesystem::copy_file(home / "data/dat" / name, folder / "data/dat" / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::current_path(folder);
    // ClickOn runs the frame in which the files are looked up, so the directory need only differ
    // around this call.
    ClickOn(MainMenu->NewHoverPic, 50, 480);
    // Restored before the folder is removed and before the checks.
    std::filesystem::current_path(home);
    std::filesystem::remove_all(folder);

    EXPECT_EQ(VornTalk, nullptr);
    EXPECT_NE(NewGameSet, nullptr);
    EXPECT_EQ(ObjectCount(), 1);
}

TEST_F(TitleScreen, QuitAsksFirstAndOkEndsTheProgram) {
    ClickOn(MainMenu->QuitHoverPic, 50, 480);
    // The title stays in the manager beneath the question, and nothing ends until OK is clicked.
    EXPECT_EQ(ObjectCount(), 2);
    EXPECT_EQ(QuitFlag, 0);

    const PictureRecord* ok = zo_Get_UI_Data_By_Filename("talkbox_ok_03.tga");
    ClickOn(ok, 240 + 224, 224 + 80);
    EXPECT_NE(QuitFlag, 0);
    // The flag is global, so it is put back for tests that run later in the same process.
    QuitFlag = 0;
}

}  // namespace
}  // namespace screentest
