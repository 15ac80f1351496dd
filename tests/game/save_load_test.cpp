#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>

#include "game/record/game_state.h"
#include "game/save_slots.h"
#include "game/screens/load_game.h"
#include "game/screens/main_menu.h"
#include "game/screens/option.h"
#include "game/screens/save_game.h"
#include "game/screens/win_lose.h"
#include "save_option_fixture.h"
#include "support/read_all.h"
#include "support/reaped.h"

namespace {

class SaveAndLoad : public saveopt_test::RunningGame {
protected:
    // What a save made under a file-size limit came to.
    struct LimitedSave {
        std::string ending;       // "status N", or "signal N" when the game was ended by one
        std::string boxText;      // the box shown over the save screen
        std::string summaryYear;  // the year the slot's line shows afterwards
    };

    // Saves into the slot in a child process whose files may grow no larger
    // than `limit` bytes, as `ulimit -f` sets it: the limit, and a game it
    // might end, stay in the child.
    LimitedSave SaveUnderFileSizeLimit(int slot, rlim_t limit) {
        int report[2];
        if (pipe(report) != 0) {
            return {"no pipe", "", ""};
        }
        const pid_t child = fork();
        if (child == 0) {
            close(report[0]);
            rlimit small{};
            getrlimit(RLIMIT_FSIZE, &small);
            small.rlim_cur = limit;
            setrlimit(RLIMIT_FSIZE, &small);
            ClickSlot(slot);
            const std::string said = TopBoxText() + "\n" + std::to_string(SaveGame->SlotImage[slot].Year);
            [[maybe_unused]] const ssize_t written = write(report[1], said.data(), said.size());
            _exit(0);
        }
        close(report[1]);
        int status = 0;
        const bool ended = child > 0 && test_support::Reaped(child, std::chrono::seconds(60), status);
        const std::string said = test_support::ReadAll(report[0], std::chrono::seconds(1));
        close(report[0]);
        LimitedSave result;
        result.ending = !ended                ? "still running"
                        : WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                              : "status " + std::to_string(WEXITSTATUS(status));
        const size_t lineEnd = said.find('\n');
        result.boxText = said.substr(0, lineEnd);
        result.summaryYear = lineEnd == std::string::npos ? "" : said.substr(lineEnd + 1);
        return result;
    }
};

TEST_F(SaveAndLoad, ASavedGameComesBackWholeAndLeavesOnlyTheBoard) {
    GameData.Year = 1003;
    GameData.Month = 7;
    GameData.Day = 9;
    GameData.Players[0].Cash = 12345;
    GameData.SoundOn = 0;
    const T_GameData saved = GameData;

    OpenOption();
    OpenSaveGame();
    ASSERT_NE(SaveGame, nullptr);
    ClickSlot(2);
    EXPECT_EQ(TopBoxText(), "存檔完畢");
    EXPECT_EQ(Bytes(SlotFile(2)), ImageOf(saved));
    EXPECT_EQ(SaveGame->SlotFilled[2], 1) << "the summary shows the save at once";
    EXPECT_EQ(SaveGame->SlotImage[2].Players[0].Cash, 12345);

    // Play on, then take the kept game up again from the options screen.
    GameData.Players[0].Cash = 1;
    GameData.Year = 1005;
    OpenLoadGame();
    ASSERT_NE(LoadGame, nullptr);
    EXPECT_EQ(LoadGame->SlotFilled[1], 0);
    EXPECT_EQ(LoadGame->SlotFilled[2], 1);
    ClickSlot(2);

    EXPECT_EQ(GameData.Year, 1003);
    EXPECT_EQ(GameData.Players[0].Cash, 12345);
    EXPECT_EQ(GameData.SoundOn, 0);
    EXPECT_EQ(UI_Manage->UI_List.Count, 1);
    EXPECT_NE(GamePlay, nullptr);
    EXPECT_EQ(Top(), GamePlay);
    EXPECT_EQ(LoadGame, nullptr);
    EXPECT_EQ(SaveGame, nullptr);
    EXPECT_EQ(Option, nullptr);
}

TEST_F(SaveAndLoad, LoadingFromTheTitleLeavesOnlyTheBoard) {
    GameData.Year = 1004;
    WriteSaveSlot(3, GameData);
    InstallScreenLinks();
    ReturnToMainMenu();
    ASSERT_NE(MainMenu, nullptr);
    ASSERT_EQ(GamePlay, nullptr);
    GameData.Year = 0;

    OpenLoadGame();
    ClickSlot(3);
    EXPECT_EQ(GameData.Year, 1004);
    EXPECT_EQ(UI_Manage->UI_List.Count, 1);
    EXPECT_NE(GamePlay, nullptr);
    EXPECT_EQ(Top(), GamePlay);
    EXPECT_EQ(MainMenu, nullptr);
}

TEST_F(SaveAndLoad, AClickOnAnEmptySlotIsUsedUpAndLoadsNothing) {
    const std::vector<uint8_t> before = ImageOf(GameData);
    OpenLoadGame();
    ASSERT_NE(LoadGame, nullptr);
    ClickSlot(1);
    EXPECT_EQ(GData.LeftUp, 0);
    EXPECT_EQ(Top(), LoadGame);
    EXPECT_EQ(ImageOf(GameData), before);
}

TEST_F(SaveAndLoad, ASlotLongerThanAnImageIsReadFromItsStart) {
    GameData.Year = 1002;
    std::vector<uint8_t> bytes = ImageOf(GameData);
    bytes.resize(bytes.size() + 100, 0xEE);
    WriteBytes(SlotFile(1), bytes.data(), bytes.size());
    const auto record = ReadSaveSlot(1);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(ImageOf(*record), ImageOf(GameData));
    EXPECT_FALSE(ReadSaveSlot(2).has_value()) << "no file, no game";
}

// Saving must never claim success for a slot that did not reach the disk,
// nor harm the game kept there before.
TEST_F(SaveAndLoad, AFailedSaveKeepsTheOldSlotAndSaysSo) {
    GameData.Year = 1001;
    const std::vector<uint8_t> oldSlot = ImageOf(GameData);
    WriteBytes(SlotFile(1), oldSlot.data(), oldSlot.size());
    // Slot 2's name is taken by a folder of the player's.
    std::filesystem::create_directories(SlotFile(2));
    WriteBytes(SlotFile(2) / "notes.txt", "keep", 4);

    OpenSaveGame();
    ASSERT_NE(SaveGame, nullptr);
    GameData.Year = 1009;

    // A file may grow no larger than 1000 bytes (ulimit -f) while slot 1 is
    // written: the write fails half way, and the game goes on to say so.
    const LimitedSave limited = SaveUnderFileSizeLimit(1, 1000);
    EXPECT_EQ(limited.ending, "status 0") << "the game was ended";
    EXPECT_EQ(limited.boxText, "存檔失敗\\n(寫入存檔時發生錯誤)");
    EXPECT_EQ(limited.summaryYear, "1001") << "the summary still shows the kept game";
    EXPECT_EQ(Bytes(SlotFile(1)), oldSlot);

    ClickSlot(2);
    EXPECT_EQ(TopBoxText(), "存檔失敗\\n(存檔位置是資料夾 , 不是檔案)");
    EXPECT_EQ(SaveGame->SlotFilled[2], 0);
    EXPECT_EQ(Bytes(SlotFile(2) / "notes.txt"), std::vector<uint8_t>({'k', 'e', 'e', 'p'}));
    UI_Manage->DelObj(Top()->Id);

    // No half-written files are left beside the slots.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(saveDir_)) {
        ++entries;
    }
    EXPECT_EQ(entries, 2);

    // A save folder that cannot be made (its parent is a file).
    WriteBytes(saveDir_ / "plain", "x", 1);
    UseSaveDir(saveDir_ / "plain" / "saves");
    ClickSlot(3);
    EXPECT_EQ(TopBoxText(), "存檔失敗\\n(寫入存檔時發生錯誤)");
    EXPECT_EQ(SaveGame->SlotFilled[3], 0);
}

// A slot damaged anywhere play would trust (an index, an amount beyond what
// a game reaches, a float that is not a number) is refused when chosen: a
// box names the slot and says why in the game's words, one line on stderr
// names the field, and the running game goes on untouched.
TEST_F(SaveAndLoad, ADamagedSlotIsRefusedAndTheRunningGameGoesOn) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Damage {
        const char* field;
        void (*apply)(T_GameData&);
    };
    const Damage cases[] = {
        {"Players[1].Role = 9", [](T_GameData& r) { r.Players[1].Role = 9; }},
        {"PriceIndex = nan", [](T_GameData& r) { r.PriceIndex = kNaN; }},
        {"PriceIndex = inf", [](T_GameData& r) { r.PriceIndex = kInf; }},
        {"PriceIndex = 1e+30", [](T_GameData& r) { r.PriceIndex = 1e30f; }},
        {"PriceIndex = 0", [](T_GameData& r) { r.PriceIndex = 0; }},
        {"PriceIndex = -1", [](T_GameData& r) { r.PriceIndex = -1; }},
        {"StockStates[3].Price = nan", [](T_GameData& r) { r.StockStates[3].Price = kNaN; }},
        {"StockStates[19].Price = -inf", [](T_GameData& r) { r.StockStates[19].Price = -kInf; }},
        {"StockStates[0].Change = nan", [](T_GameData& r) { r.StockStates[0].Change = kNaN; }},
        {"StockStates[0].Change = -2.01", [](T_GameData& r) { r.StockStates[0].Change = -2.01f; }},
        {"Players[0].Name has no end",
         [](T_GameData& r) { std::fill(std::begin(r.Players[0].Name), std::end(r.Players[0].Name), 'A'); }},
        {"MarketHistory[100] = nan", [](T_GameData& r) { r.MarketHistory[100] = kNaN; }},
        {"MarketHistory[271] = inf", [](T_GameData& r) { r.MarketHistory[271] = kInf; }},
        {"TodayChange = 1e+20", [](T_GameData& r) { r.TodayChange = 1e20f; }},
        {"Players[0].Holdings[2].Shares = 2147483647", [](T_GameData& r) { r.Players[0].Holdings[2].Shares = kMax; }},
        {"Players[1].Holdings[0].Shares = -5", [](T_GameData& r) { r.Players[1].Holdings[0].Shares = -5; }},
        {"Players[0].Cash = 2147483647", [](T_GameData& r) { r.Players[0].Cash = kMax; }},
        {"Players[3].Cash = -2147483648", [](T_GameData& r) { r.Players[3].Cash = kMin; }},
        {"Players[1].Deposit = 2147483600", [](T_GameData& r) { r.Players[1].Deposit = 2147483600; }},
        {"Jackpot = 2147483647", [](T_GameData& r) { r.Jackpot = kMax; }},
        {"Jackpot = -1", [](T_GameData& r) { r.Jackpot = -1; }},
        {"Lands[1].Price = -2147483648", [](T_GameData& r) { r.Lands[1].Price = kMin; }},
        {"Lands[2].BuildCost = -2147483648", [](T_GameData& r) { r.Lands[2].BuildCost = kMin; }},
        {"Lands[1].Toll[3] = -2147483648", [](T_GameData& r) { r.Lands[1].Toll[3] = kMin; }},
        {"Lands[5].TargetX = 2147483647", [](T_GameData& r) { r.Lands[5].TargetX = kMax; }},
        {"Lands[0].TargetY = -2147483648", [](T_GameData& r) { r.Lands[0].TargetY = kMin; }},
        {"Stocks[4].MaxPrice = 40000", [](T_GameData& r) { r.Stocks[4].MaxPrice = 40000; }},
        {"TurnSettled = 2", [](T_GameData& r) { r.TurnSettled = 2; }},
    };
    OpenLoadGame();
    ASSERT_NE(LoadGame, nullptr);
    const std::vector<uint8_t> running = ImageOf(GameData);
    int slot = 0;
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.field);
        slot = slot % 3 + 1;
        T_GameData damaged = GameData;
        damage.apply(damaged);
        WriteSaveSlot(slot, damaged);
        CloseLoadGame();
        OpenLoadGame();
        ASSERT_NE(LoadGame, nullptr);
        testing::internal::CaptureStderr();
        ClickSlot(slot);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(TopBoxText(), "存檔 " + std::to_string(slot) + " 已損壞 , 無法載入\\n(存檔內容不符合遊戲規則)");
        EXPECT_EQ(said, "Save slot " + std::to_string(slot) + " (" + SlotFile(slot).string() +
                            ") refused: " + damage.field + "\n");
        EXPECT_EQ(ImageOf(GameData), running);
        EXPECT_NE(GamePlay, nullptr);
        UI_Manage->DelObj(Top()->Id);
        EXPECT_EQ(Top(), LoadGame);
    }
}

}  // namespace
