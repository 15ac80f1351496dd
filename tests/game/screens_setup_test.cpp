/*
 * Checks the way from the settings to the board by clicking through the real screens and reading
 * back the globals and pixels they leave. The settings screen holds its choices in NewGameSet
 * until ApplySettings writes them to GameData; the characters screen then changes the seats in
 * that record, and its OK button starts the game. For absent or damaged data files the tests make
 * a folder of their own the current directory, so that relative data paths lead there, and expect
 * the title alone to be open afterwards. The directory must be restored before such a folder is
 * deleted.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/record/game_state.h"
#include "game/screens/game_play.h"
#include "game/screens/load_game.h"
#include "game/screens/main_menu.h"
#include "game/screens/new_game_role.h"
#include "game/screens/new_game_set.h"
#include "game/screens_fixture.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/text_encoding.h"

namespace screentest {
namespace {

class SettingsScreen : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Zeroed first, so that the 255 expected by the first test can only come from opening the
        // screen.
        GameData.SoundOn = 0;
        OpenNewGameSet();
        ASSERT_NE(NewGameSet, nullptr);
        ASSERT_NE(NewGameSet->Pics.Knob, nullptr) << "NewGame.Ani is not built";
    }
};

TEST_F(SettingsScreen, StartsFromTwoSeatsTheFirstBoardNoLimitAnd40000WithTheSoundOn) {
    EXPECT_EQ(GameData.SoundOn, 255);
    EXPECT_EQ(NewGameSet->Players, 2);
    EXPECT_EQ(NewGameSet->MapNo, 1);
    EXPECT_EQ(NewGameSet->DayLimit, 0);
    EXPECT_EQ(NewGameSet->Pics.Knob->OwnX, kKnobStart);
    Frame();
    // Level and Money are checked only after a frame has run, unlike the values above, which hold
    // as soon as the screen is open.
    EXPECT_EQ(NewGameSet->Level, 2);
    EXPECT_EQ(NewGameSet->Money, 40000);
}

TEST_F(SettingsScreen, EachButtonCyclesItsChoice) {
    const PictureRecord* seats = NewGameSet->Pics.SeatsButton;
    const PictureRecord* board = NewGameSet->Pics.BoardButton;
    const PictureRecord* days = NewGameSet->Pics.DaysButton;
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        ClickOn(seats, 250, 136);
        seen.push_back(NewGameSet->Players);
    }
    for (int i = 0; i < 2; ++i) {
        ClickOn(board, 250, 136);
        seen.push_back(NewGameSet->MapNo);
    }
    // Players starts at 2 and wraps after 4, so three clicks give 3, 4, 2; MapNo starts at 1 and
    // has two boards, so two clicks give 2, 1.
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 2, 2, 1}));

    std::vector<int> limits;
    for (int i = 0; i < 13; ++i) {
        ClickOn(days, 250, 136);
        limits.push_back(NewGameSet->DayLimit);
    }
    // Twelve clicks climb from no limit to 1200 in steps of 100, and the thirteenth comes back to
    // 0.
    EXPECT_EQ(limits, (std::vector<int>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 0}));
}

TEST_F(SettingsScreen, TheKnobStopsAtTheEndsOfItsTrack) {
    struct Case {
        int32_t mouseX, heldMouseX, knobX;
        int16_t level;
        int32_t money;
    };
    // The first two cases pull the mouse past either end, where MouseX itself is held back to 458
    // or 312. The last two lie inside the track, where the knob stands 250 left of the mouse, and
    // mark the step between two levels: 351 gives knob 101 and level 0, 352 gives 102 and level 1.
    // In these cases the money is 60000 less 10000 for each level.
    const Case cases[] = {{900, 458, kKnobRightmost, 4, 20000}, {-40, 312, kKnobLeftmost, 0, 60000},
                          {351, 351, 101, 0, 60000},          {352, 352, 102, 1, 50000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mouseX);
        PictureRecord* knob = NewGameSet->Pics.Knob;
        // The knob stays where the case before left it, so the place to grab is worked out afresh
        // each time.
        GData.MouseX = MiddleX(knob, 240);
        GData.MouseY = MiddleY(knob, 140);
        GData.LeftHeld = 1;
        Frame();
        ASSERT_EQ(NewGameSet->Dragging, 0xFF);
        GData.MouseX = c.mouseX;
        // Run is called directly, so neither zo_Make_Tick_Data nor zo_Tick_Data_Clear comes
        // between the new mouse position and the checks.
        NewGameSet->Run();
        EXPECT_EQ(GData.MouseX, c.heldMouseX);
        EXPECT_EQ(knob->OwnX, c.knobX);
        EXPECT_EQ(NewGameSet->Level, c.level);
        EXPECT_EQ(NewGameSet->Money, c.money);
        // Letting go needs a frame of its own to end the drag; the next case relies on starting
        // with a new grab.
        GData.LeftHeld = 0;
        Frame();
        EXPECT_EQ(NewGameSet->Dragging, 0);
    }
}

// The five amounts under the money track, read off the screen: evenly
// spaced, and each where the knob chooses it.
TEST_F(SettingsScreen, TheMoneyLabelsStandEvenlyOverTheirStops) {
    GData.MouseX = 0;
    GData.MouseY = 0;
    Frame();
    const PictureRecord* track = NewGameSet->Pics.MoneyRow;
    ASSERT_NE(track, nullptr);
    // The row is drawn at offset (240, 140), the same one used to grab the knob, so its own
    // position is added to get screen coordinates.
    const int32_t left = 240 + track->OwnX, top = 140 + track->OwnY;
    // Dark ink below the track (the labels), column by column, right of the
    // row's own label.
    std::vector<int32_t> centres;
    // A label is a run of inked columns. Up to five blank columns in a row count as space between
    // its digits; the sixth closes the run.
    int32_t runStart = -1, gap = 0;
    for (int32_t x = left + 110; x <= left + track->Width; ++x) {
        bool ink = false;
        for (int32_t y = top + 40; y < top + 60; ++y) {
            const uint16_t p = GData.BackBuffer[static_cast<size_t>(y) * GData.ScreenW + static_cast<size_t>(x)];
            // The 5-6-5 channels are scaled to about 8 bits and summed, at most 748. A grey of
            // (16, 32, 16) sums to 384 and is ink; (17, 34, 17) sums to 408 and is not.
            ink = ink || (((p >> 11) & 31) * 8 + ((p >> 5) & 63) * 4 + (p & 31) * 8 < 400);
        }
        if (ink) {
            runStart = runStart < 0 ? x : runStart;
            gap = 0;
        } else if (runStart >= 0 && ++gap == 6) {
            // Here x - gap is the last inked column. Ink from 300 to 330 closes at x = 336 with
            // gap 6, so the centre is (300 + 330) / 2 = 315. A run still open when the loop ends
            // is not counted.
            centres.push_back((runStart + x - gap) / 2);
            runStart = -1;
        }
    }
    ASSERT_EQ(centres.size(), 5u) << "the five amounts";
    const int32_t knobHalf = NewGameSet->Pics.Knob->Width / 2;
    for (size_t level = 0; level < centres.size(); ++level) {
        // MoneyLevelOfKnob takes the knob's left edge within the screen, so the drawing offset and
        // half the knob's width come off the label's centre. Labels are numbered from the left, as
        // the levels are.
        EXPECT_EQ(MoneyLevelOfKnob(centres[level] - 240 - knobHalf), static_cast<int16_t>(level))
            << "label " << level << " at x " << centres[level];
        // The first gap is the measure for the rest, with two pixels allowed for rounding and the
        // uneven widths of the digits.
        if (level > 0) {
            EXPECT_NEAR(centres[level] - centres[level - 1], centres[1] - centres[0], 2) << "label " << level;
        }
    }
}

TEST_F(SettingsScreen, ApplySettingsWritesTheChoicesAndTheStartingValues) {
    // Each choice differs from the one the screen opens with, so a default written by mistake
    // would show.
    NewGameSet->Players = 3;
    NewGameSet->MapNo = 2;
    NewGameSet->DayLimit = 300;
    NewGameSet->Level = 4;
    NewGameSet->Money = 20000;
    NewGameSet->ApplySettings();

    EXPECT_EQ(GameData.PlayerCount, 3);
    EXPECT_EQ(GameData.MapNo, 2);
    EXPECT_EQ(GameData.DayLimit, 300u);
    EXPECT_EQ(GameData.GameLevel, 4);
    // The 20000 is split evenly into cash and deposit, and the loop covers the whole array,
    // including the seat that is out of play.
    for (const T_PlayerData& player : GameData.Players) {
        EXPECT_EQ(player.Cash, 10000);
        EXPECT_EQ(player.Deposit, 10000);
    }
    // The record holds names in Big5 while this source is UTF-8, so the expected text is converted
    // first. Holdings 0 to 11 are filled and 12 stays empty.
    EXPECT_STREQ(GameData.Players[2].Holdings[0].StockName, platform::Utf8ToBig5("小矮人鋼鐵").c_str());
    EXPECT_STREQ(GameData.Players[0].Holdings[11].StockName, platform::Utf8ToBig5("睡美人證卷").c_str());
    EXPECT_EQ(GameData.Players[3].Holdings[0].StockName[0], 0) << "a seat out of play gets no companies";
    EXPECT_EQ(GameData.Players[0].Holdings[12].StockName[0], 0);
    EXPECT_EQ(GameData.CurPlayerNo, 1);
    EXPECT_EQ(GameData.NextPlayerNo, 1);
    EXPECT_EQ(GameData.TurnCount, 0u);
    EXPECT_EQ(GameData.DayCount, 1u);
    EXPECT_EQ(GameData.Year, 1000);
    EXPECT_EQ(GameData.Month, 1);
    EXPECT_EQ(GameData.Day, 1);
    EXPECT_EQ(GameData.PriceIndex, 1.0f);
    EXPECT_EQ(GameData.Jackpot, 100);
}

// The characters' files written by a test into a folder of its own, which is
// the current directory meanwhile.
class RoleFiles : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        home_ = std::filesystem::current_path();
        // The process id keeps test programs running at the same time out of each other's folders.
        folder_ = home_ / ("test_fixtures/roles" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_ / "data/dat");
        // The title it goes back to needs its pictures.
        std::filesystem::create_directory_symlink(home_ / "data/Ani", folder_ / "data/Ani");
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        // The folder is left before it is deleted. remove_all deletes the link to the pictures,
        // not the pictures it points to.
        std::filesystem::current_path(home_);
        std::filesystem::remove_all(folder_);
        ScreensTest::TearDown();
    }
    void Write(int role, const std::vector<uint8_t>& bytes) {
        // Roles count from 0 and files from 1, so role 7 goes to role_08.dat. Opening the stream
        // truncates the file, so a shorter version fully replaces a longer one.
        std::ofstream(folder_ / "data/dat" / ("role_0" + std::to_string(role + 1) + ".dat"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Blocks of 80 bytes, each text NUL-padded (a text of 80 bytes has no NUL).
    static std::vector<uint8_t> Blocks(const std::vector<std::string>& texts, size_t extra = 0) {
        // No text may be longer than 80 bytes: it would run into the next block, or past the
        // buffer if it is the last. `extra` adds zero bytes after the blocks.
        std::vector<uint8_t> bytes(80 * texts.size() + extra, 0);
        for (size_t i = 0; i < texts.size(); ++i) {
            std::memcpy(bytes.data() + 80 * i, texts[i].data(), texts[i].size());
        }
        return bytes;
    }
    static std::vector<std::string> Texts(const std::string& first) {
        // Thirteen blocks make the 1040 bytes of a whole file. Blocks 0 and 1 end up in the upper
        // text, 7 and 12 in the lower, and the empty ones between add nothing.
        std::vector<std::string> texts(13, "");
        texts[0] = first;
        texts[1] = "up";
        texts[7] = "low";
        texts[12] = "end";
        return texts;
    }

    std::filesystem::path home_;
    std::filesystem::path folder_;
};

TEST_F(RoleFiles, BlocksJoinUpToTheirFirstNulAndAFullBlockCountsWhole) {
    for (int role = 0; role < 8; ++role) {
        // Role 2 gets a first block with no NUL, which must not run on into the second; role 3
        // gets 100 bytes too many.
        Write(role, Blocks(Texts(role == 2 ? std::string(80, 'A') : "r"), role == 3 ? 100 : 0));
    }
    ReadRoleTexts();
    EXPECT_EQ(RoleUpperText[2], std::string(80, 'A') + "up");
    EXPECT_EQ(RoleUpperText[0], "rup");
    EXPECT_EQ(RoleLowerText[0], "lowend");
    EXPECT_EQ(RoleLowerText[3], "lowend") << "bytes past 1040 are not read";
}

TEST_F(RoleFiles, AShortOrMissingFileKeepsTheSettingsShutAndTheTitleOpen) {
    // The first pass leaves out role_05.dat. In the second, -1 matches no role, so all eight files
    // are written and the last is then cut to 1039 bytes.
    for (int missing : {4, -1}) {
        for (int role = 0; role < 8; ++role) {
            if (role != missing) {
                Write(role, Blocks(Texts("r"), 0));
            }
        }
        if (missing < 0) {
            std::vector<uint8_t> shortFile = Blocks(Texts("r"));
            shortFile.pop_back();
            Write(7, shortFile);
        } else {
            std::filesystem::remove(folder_ / "data/dat" / ("role_0" + std::to_string(missing + 1) + ".dat"));
        }
        // Closes the title opened by the pass before, so that the count of one below speaks for
        // this pass alone.
        UI_Manage->Clear();
        GameData.Jackpot = 5;
        OpenNewGameSet();
        EXPECT_EQ(NewGameSet, nullptr);
        EXPECT_NE(MainMenu, nullptr);
        EXPECT_EQ(ObjectCount(), 1);
        EXPECT_EQ(GameData.Jackpot, 0) << "the record is wiped before the files are read";
    }
}

class CharactersScreen : public ScreensTest {
protected:
    void Open(uint8_t seats) {
        // A blank record with only the seat count set is enough to look at this screen; tests that
        // go on to the board use OpenFromSettings, which also fills in the starting values.
        GameData = T_GameData{};
        GameData.PlayerCount = seats;
        OpenNewGameRole();
        ASSERT_NE(NewGameRole, nullptr);
    }
    int16_t Role(int seat) const { return GameData.Players[seat].Role; }
    uint8_t Computer(int seat) const { return GameData.Players[seat].Computer; }

    // A fatal assertion leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop the test as well.
    static void RequireBoards() {
        for (const char* file : {R"(data\dat\path01.dat)", R"(data\map\map001.map)"}) {
            ASSERT_TRUE(platform::FileExists(file)) << file << " is not built: the content builder failed";
        }
    }
    // The settings left with `players` seats, then this screen.
    void OpenFromSettings(uint8_t players) {
        OpenNewGameSet();
        ASSERT_NE(NewGameSet, nullptr);
        NewGameSet->Players = players;
        NewGameSet->ApplySettings();
        // The settings screen is removed first, so that the characters screen stands alone in the
        // manager.
        UI_Manage->Clear();
        OpenNewGameRole();
    }
    void ClickOk() { ClickOn(GameMain->PicTable[52], 672, 512); }
};

TEST_F(CharactersScreen, OnePersonAgainstTheComputerByDefault) {
    Open(2);
    // All four seats are given a character and a player, even though only two are in play.
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(Role(seat), seat);
        EXPECT_EQ(Computer(seat), seat == 0 ? 0 : 1);
    }
    EXPECT_EQ(NewGameRole->Selected, 0);
}

TEST_F(CharactersScreen, AClickSelectsASeatAndASecondClickSwitchesWhoPlaysIt) {
    Open(2);
    Frame();
    const PictureRecord* tile = GameMain->PicTable[16 + 1];
    ASSERT_NE(tile, nullptr);
    // The tiles stand 80 pixels apart starting at x = 224, so this is the second seat. Seat 0 is
    // selected at first, so the first click only moves the selection.
    ClickOn(tile, 224 + 80, 496);
    EXPECT_EQ(NewGameRole->Selected, 1);
    EXPECT_EQ(Computer(1), 1);
    ClickOn(tile, 224 + 80, 496);
    EXPECT_EQ(Computer(1), 0);

    // The only person left cannot hand the last seat to the computer.
    NewGameRole->ClickSeat(1);
    EXPECT_EQ(Computer(1), 1);
    // Seat 1 was the selected one, so the first call only selects seat 0. The second asks for the
    // switch, which is refused because seat 1 has just gone to the computer.
    NewGameRole->ClickSeat(0);
    NewGameRole->ClickSeat(0);
    EXPECT_EQ(Computer(0), 0);
}

TEST_F(CharactersScreen, ChangingACharacterSkipsThoseOfTheOtherSeatsInPlay) {
    struct Case {
        uint8_t seats;
        int selected;
        int step;
        int16_t expected;
    };
    // Characters run from 0 to 7 and wrap, and seat n starts with character n. With four seats, a
    // step up from 0 passes 1, 2 and 3 and lands on 4; with two, only 1 is taken, so it lands on 2
    // although seat 2, out of play, holds that one. A step down from 0 wraps to 7.
    const Case cases[] = {{4, 0, +1, 4}, {4, 3, -1, 7}, {2, 0, +1, 2}, {2, 1, -1, 7}, {2, 0, -1, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.seats) << " seats, seat " << c.selected << " steps " << c.step);
        UI_Manage->Clear();
        // Reopening resets the characters, so no case starts from the result of another.
        Open(c.seats);
        NewGameRole->Selected = c.selected;
        NewGameRole->StepRole(c.step);
        EXPECT_EQ(Role(c.selected), c.expected);
    }
}

// The selected seat's "%dP" is written into its tile's top left corner; it
// must leave the crowns of the princess and the prince (gold on their
// tiles) in sight.
TEST_F(CharactersScreen, TheSeatNumberLeavesACrownInSight) {
    Open(2);
    const PictureRecord* marker = NewGameRole->Pics.Marker;
    ASSERT_NE(marker, nullptr) << "NewGame.Ani is not built";
    // Both characters are tried in both seats, with each seat selected in turn, so each crown is
    // checked under "1P" and under "2P".
    for (const int16_t role : {4, 5}) {
        for (int seat = 0; seat < 2; ++seat) {
            GameData.Players[0].Role = role;
            GameData.Players[1].Role = static_cast<int16_t>(role == 4 ? 5 : 4);
            NewGameRole->Selected = seat;
            Frame();
            // The text is 12 pixels high with a one-pixel outline; "2P" is 12 wide.
            const int32_t x0 = marker->OwnX + 62 + 80 * seat - 1, y0 = marker->OwnY + 26 - 1;
            int gold = 0;
            // The tile's own gilt rim (its outer 7 pixels at the rounded
            // corner) is gold as well.
            const int32_t tileX = 224 + 80 * seat + 7;
            // The box is 14 by 14: the 12 pixels of text and its outline on either side. Its left
            // part is skipped where it overlaps the rim.
            for (int32_t y = y0; y < y0 + 14; ++y) {
                for (int32_t x = std::max(x0, tileX); x < x0 + 14; ++x) {
                    const uint16_t p = GData.BackBuffer[static_cast<size_t>(y) * GData.ScreenW + static_cast<size_t>(x)];
                    const int r = ((p >> 11) & 31) * 255 / 31, g = ((p >> 5) & 63) * 255 / 63, b = (p & 31) * 255 / 31;
                    // The channels are on a scale of 0 to 255 here. Raw (28, 38, 6) becomes (230,
                    // 153, 49) and counts as gold; white fails because its green is above 186.
                    const bool isGold = r >= 170 && g >= 120 && g <= 186 && b <= 88 && r - b >= 100;
                    gold += isGold;
                }
            }
            EXPECT_EQ(gold, 0) << "role " << role << " in seat " << seat + 1;
        }
    }
}

TEST_F(CharactersScreen, OkStartsTheGameOnTheBoard) {
    ASSERT_NO_FATAL_FAILURE(RequireBoards());
    OpenFromSettings(3);
    GameData.Players[1].Role = 5;  // the prince, crowned, in the selected seat
    NewGameRole->Selected = 1;
    // The mouse resting on the last seat's tile shows the hint beside it.
    GData.MouseX = 224 + 80 * 2 + 40;
    GData.MouseY = 540;
    GData.IdleFlag = 0xFF;
    Frame();
    SavePreview("characters");
    ClickOk();

    EXPECT_EQ(NewGameRole, nullptr);
    ASSERT_NE(GamePlay, nullptr);
    EXPECT_EQ(ObjectCount(), 1);
    EXPECT_EQ(GameData.Status[0].ComputerSeat, 0);
    EXPECT_EQ(GameData.Status[2].ComputerSeat, 1);
    // Seat 3 is marked for the computer on the characters screen by default, yet starting the game
    // clears that for a seat not in play.
    EXPECT_EQ(GameData.Status[3].ComputerSeat, 0) << "a seat out of play is nobody's";
    Frame();
    SavePreview("board");
}

// The built data in a folder of its own, but for a map file the test writes
// (or leaves out); the folder is the current directory while it exists.
class DamagedMapFolder {
public:
    DamagedMapFolder() : built_(std::filesystem::current_path()) {
        dir_ = built_ / ("test_fixtures/damaged_map" + std::to_string(getpid()));
        // A folder left by an earlier run with the same process id would make the creation of the
        // links below fail.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "data" / "map");
        for (const auto& entry : std::filesystem::directory_iterator(built_ / "data")) {
            // The map folder is a real, empty one, so writing or removing a map here cannot touch
            // the built file. On POSIX a directory link is like any other link, so plain files in
            // data can be linked this way too.
            if (entry.path().filename() != "map") {
                std::filesystem::create_directory_symlink(entry.path(), dir_ / "data" / entry.path().filename());
            }
        }
        std::filesystem::current_path(dir_);
    }
    ~DamagedMapFolder() {
        // Runs even when an assertion ends the test early, so later tests find the built data
        // again.
        std::filesystem::current_path(built_);
        std::filesystem::remove_all(dir_);
    }
    // A copy would delete the same folder a second time.
    DamagedMapFolder(const DamagedMapFolder&) = delete;
    DamagedMapFolder& operator=(const DamagedMapFolder&) = delete;

    // The first map holding the first `size` bytes of the real one.
    void WriteMap(size_t size) const {
        // `size` must not exceed MapSize(), as the bytes come straight from map_.
        std::ofstream(dir_ / "data/map/map001.map", std::ios::binary)
            .write(reinterpret_cast<const char*>(map_.data()), static_cast<std::streamsize>(size));
    }
    // Removing a file that does not exist is no error, so this also works before any map has been
    // written.
    void RemoveMap() const { std::filesystem::remove(dir_ / "data/map/map001.map"); }
    size_t MapSize() const { return map_.size(); }

private:
    std::filesystem::path built_;
    std::filesystem::path dir_;
    // Read as a member initializer, before the constructor's body changes the directory; after
    // that the relative path would lead to the folder without a map.
    std::vector<uint8_t> map_ = platform::ReadWholeFile(R"(data\map\map001.map)");
};

TEST_F(CharactersScreen, AMapThatCannotBeReadShowsTheErrorAndGoesBackToTheTitle) {
    ASSERT_NO_FATAL_FAILURE(RequireBoards());
    // A game on the first board, kept for loading later.
    OpenFromSettings(2);
    ClickOk();
    ASSERT_NE(GamePlay, nullptr);
    // A copy, because the cases below go on to change the global record.
    const T_GameData kept = GameData;

    const DamagedMapFolder folder;
    const struct {
        const char* what;
        size_t size;  // SIZE_MAX: no map file
        const char* message;
        bool load;  // a kept game loaded instead of a new one
    } cases[] = {
        {"missing", SIZE_MAX, "File not found", false},
        {"empty", 0, "Read beyond end of file", false},
        {"cut short", folder.MapSize() / 2, "Invalid map file", false},
        {"missing, loading", SIZE_MAX, "File not found", true},
    };
    platform::HeadlessBackend* headless = platform::CurrentHeadless();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.size == SIZE_MAX) {
            folder.RemoveMap();
        } else {
            folder.WriteMap(c.size);
        }
        // The backend's list grows from case to case, so one new box is looked for rather than a
        // total of one.
        const size_t boxes = headless->MessageBoxes().size();
        if (c.load) {
            // The title opened by the case before is still up here, so the load starts from there.
            LoadKeptGame(kept);
        } else {
            UI_Manage->Clear();
            OpenNewGameRole();
            ClickOk();
        }
        EXPECT_EQ(GamePlay, nullptr);
        EXPECT_EQ(NewGameRole, nullptr);
        EXPECT_NE(MainMenu, nullptr);
        EXPECT_EQ(ObjectCount(), 1);
        ASSERT_EQ(headless->MessageBoxes().size(), boxes + 1);
        EXPECT_NE(headless->MessageBoxes().back().second.find(c.message), std::string::npos)
            << headless->MessageBoxes().back().second;
    }
}

}  // namespace
}  // namespace screentest
