// A slot file that cannot be read whole (cut short, unreadable, a folder, a
// pipe, a link to a file that is gone) is one damaged slot: both screens open
// and mark it, the load screen says why and loads nothing, the save screen
// writes over it (or, for a folder, says it cannot) and every other slot
// works. A save the system refuses says why and keeps the slot. And what a
// killed save left beside a slot goes with the next save, and nothing else
// beside the slots does.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/record/game_state.h"
#include "game/save_slots.h"
#include "game/screens/load_game.h"
#include "game/screens/option.h"
#include "game/screens/save_game.h"
#include "game/support/failing_file_calls.h"
#include "save_option_fixture.h"

namespace {

namespace fs = std::filesystem;
using saveopt_test::kSlotPictures;
using saveopt_test::kSlotX;
using saveopt_test::kSlotY;

constexpr int kWholeSlot = 1;
constexpr int kDamagedSlot = 2;
constexpr int kEmptySlot = 3;
constexpr uint16_t kWholeYear = 1001;

// Root reads any file whatever its mode; without these two capabilities in
// its effective set it is held to the mode like any other user. Nothing
// changes for other users, who are held to it anyway.
class FileModesBindRoot {
public:
    FileModesBindRoot() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        if (geteuid() != 0 || syscall(SYS_capget, &header_, saved_) != 0) {
            return;
        }
        __user_cap_data_struct lowered[2];
        std::memcpy(lowered, saved_, sizeof lowered);
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        }
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~FileModesBindRoot() {
        if (lowered_) {
            syscall(SYS_capset, &header_, saved_);
        }
    }
    FileModesBindRoot(const FileModesBindRoot&) = delete;
    FileModesBindRoot& operator=(const FileModesBindRoot&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

// One way a slot's file cannot be read whole: how to make it at the slot's
// path, and the reason the load screen's box gives.
struct DamageKind {
    const char* name;
    void (*make)(const fs::path& slot, const std::vector<uint8_t>& wholeImage);
    const char* reason;
};

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes, size_t size) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(size));
}

const DamageKind kDamageKinds[] = {
    {"cut short", [](const fs::path& slot, const std::vector<uint8_t>& image) { WriteFile(slot, image, 1000); },
     "存檔檔案不完整"},
    {"unreadable",
     [](const fs::path& slot, const std::vector<uint8_t>& image) {
         WriteFile(slot, image, image.size());
         fs::permissions(slot, fs::perms::none);
     },
     "沒有讀取存檔的權限"},
    {"a folder",
     [](const fs::path& slot, const std::vector<uint8_t>&) {
         fs::create_directories(slot);
         std::ofstream(slot / "notes.txt") << "keep";
     },
     "存檔位置是資料夾 , 不是檔案"},
    {"a pipe", [](const fs::path& slot, const std::vector<uint8_t>&) { ASSERT_EQ(mkfifo(slot.c_str(), 0644), 0); },
     "存檔不是一般檔案"},
    {"a link to a file that is gone",
     [](const fs::path& slot, const std::vector<uint8_t>&) { fs::create_symlink(slot.parent_path() / "gone", slot); },
     "存檔連結的檔案不存在"},
};

class DamagedSlot : public saveopt_test::RunningGame {
public:
    // Slot 1 keeps a whole game, slot 2 is damaged, slot 3 is empty.
    void MakeSlots(const DamageKind& kind) {
        fs::remove_all(saveDir_);
        fs::create_directories(saveDir_);
        T_GameData kept = GameData;
        kept.Year = kWholeYear;
        const std::vector<uint8_t> image = ImageOf(kept);
        WriteBytes(SlotFile(kWholeSlot), image.data(), image.size());
        kind.make(SlotFile(kDamagedSlot), image);
    }

    // True when this user cannot open the damaged slot for reading: the
    // unreadable case cannot be made where the mode does not bind.
    bool DamagedSlotIsUnreadable() const {
        const int fd = open(SlotFile(kDamagedSlot).c_str(), O_RDONLY | O_NONBLOCK);
        if (fd >= 0) {
            close(fd);
            return false;
        }
        return true;
    }

    // The screen drawn once, the mouse away from every button.
    static std::vector<uint16_t> Drawn() {
        GData.MouseX = 790;
        GData.MouseY = 10;
        GData.LeftUp = 0;
        UI_Manage->Run();
        return {GData.BackBuffer, GData.BackBuffer + static_cast<size_t>(GData.ScreenW) * GData.ScreenH};
    }

    // Whether (x, y), in a slot's line drawn from (left, top), lies on one
    // of the four frames the line's picture draws for the portraits: 76 px
    // squares at 183 + 98 * seat, 1 down (content/ui's save_slot look), with
    // their outline.
    static bool OnPortraitFrame(int32_t x, int32_t y, int32_t left, int32_t top) {
        for (int seat = 0; seat < 4; ++seat) {
            const int32_t frameLeft = left + 182 + 98 * seat, frameTop = top;
            if (x >= frameLeft && x < frameLeft + 78 && y >= frameTop && y < frameTop + 78) {
                return true;
            }
        }
        return false;
    }

    // Opens a slot screen with the slots as they are and again with the
    // damaged file moved aside, and expects the two pictures to differ, and
    // only inside the damaged slot's line, clear of its portrait frames: the
    // mark stands there.
    void ExpectMarkInDamagedLine(void (*open)(), void (*close)()) {
        open();
        const std::vector<uint16_t> damaged = Drawn();
        close();
        const fs::path aside = saveDir_ / "aside";
        fs::rename(SlotFile(kDamagedSlot), aside);
        open();
        const std::vector<uint16_t> empty = Drawn();
        close();
        fs::rename(aside, SlotFile(kDamagedSlot));

        const PictureRecord* line =
            zo_Get_UI_Data_By_Filename(platform::Utf8ToBig5(kSlotPictures[kDamagedSlot]).c_str());
        ASSERT_NE(line, nullptr);
        const int32_t left = kSlotX + line->OwnX, top = kSlotY + line->OwnY;
        int inside = 0, outside = 0, onFrames = 0;
        for (int32_t y = 0; y < GData.ScreenH; ++y) {
            for (int32_t x = 0; x < GData.ScreenW; ++x) {
                const size_t at = static_cast<size_t>(y) * GData.ScreenW + x;
                if (damaged[at] != empty[at]) {
                    const bool inLine = x >= left && x < left + line->Width && y >= top && y < top + line->Height;
                    ++(inLine ? inside : outside);
                    onFrames += OnPortraitFrame(x, y, left, top) ? 1 : 0;
                }
            }
        }
        EXPECT_GT(inside, 0) << "no mark in the damaged slot's line";
        EXPECT_EQ(outside, 0) << "the damaged slot changed the picture outside its line";
        EXPECT_EQ(onFrames, 0) << "the mark stands over the portrait frames";
    }
};

// Runs `playCase` once for every kind of damage, on slots made afresh under
// the board alone; a case that fails (or throws) does not stop the others.
template <typename Case>
void ForEveryDamage(DamagedSlot& test, Case playCase) {
    for (const DamageKind& kind : kDamageKinds) {
        SCOPED_TRACE(kind.name);
        UI_Manage->Clear();
        OpenGamePlay();
        test.MakeSlots(kind);
        const FileModesBindRoot modesBind;
        if (std::string(kind.name) == "unreadable" && !test.DamagedSlotIsUnreadable()) {
            std::cout << "[  SKIPPED ] the unreadable case: this user reads a file of mode 000\n";
            continue;
        }
        EXPECT_NO_THROW(playCase(kind));
    }
}

// The load screen from the options screen during play: the damaged slot is
// marked, a click on it says why and loads nothing, and the whole slot loads.
TEST_F(DamagedSlot, TheLoadScreenMarksItSaysWhyAndLoadsTheOthers) {
    ForEveryDamage(*this, [this](const DamageKind& kind) {
        GameData.Year = 1005;
        OpenOption();
        ExpectMarkInDamagedLine(&OpenLoadGame, &CloseLoadGame);

        OpenLoadGame();
        ASSERT_NE(LoadGame, nullptr);
        const std::vector<uint8_t> running = ImageOf(GameData);
        ClickSlot(kDamagedSlot);
        EXPECT_EQ(TopBoxText(), "存檔 2 已損壞 , 無法載入\\n(" + std::string(kind.reason) + ")");
        EXPECT_EQ(ImageOf(GameData), running);
        ASSERT_NE(Top(), LoadGame);
        UI_Manage->DelObj(Top()->Id);
        EXPECT_EQ(Top(), LoadGame);

        ClickSlot(kWholeSlot);
        EXPECT_EQ(GameData.Year, kWholeYear);
        EXPECT_EQ(UI_Manage->UI_List.Count, 1);
        EXPECT_EQ(Top(), GamePlay);
    });
}

// The save screen: the damaged slot is marked, a save over it replaces it
// (a folder, which is the player's, stays and the box says so), and the
// empty and the whole slot take saves that load again.
TEST_F(DamagedSlot, TheSaveScreenWritesOverItAndIntoEveryOtherSlot) {
    ForEveryDamage(*this, [this](const DamageKind&) {
        const bool folder = fs::is_directory(fs::symlink_status(SlotFile(kDamagedSlot)));
        OpenOption();
        ExpectMarkInDamagedLine(&OpenSaveGame, &CloseSaveGame);

        OpenSaveGame();
        ASSERT_NE(SaveGame, nullptr);
        GameData.Year = 1007;
        GameData.Players[0].Cash = 4321;
        const std::vector<uint8_t> running = ImageOf(GameData);
        ClickSlot(kDamagedSlot);
        if (folder) {
            EXPECT_EQ(TopBoxText(), "存檔失敗\\n(存檔位置是資料夾 , 不是檔案)");
            EXPECT_TRUE(fs::exists(SlotFile(kDamagedSlot) / "notes.txt")) << "the player's folder is kept";
            EXPECT_EQ(SaveGame->SlotFilled[kDamagedSlot], 0);
        } else {
            EXPECT_EQ(TopBoxText(), "存檔完畢");
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(SlotFile(kDamagedSlot))));
            EXPECT_EQ(Bytes(SlotFile(kDamagedSlot)), running);
            EXPECT_FALSE(fs::exists(saveDir_ / "gone")) << "a save replaces a link, never follows it";
        }
        UI_Manage->DelObj(Top()->Id);
        for (const int slot : {kEmptySlot, kWholeSlot}) {
            ClickSlot(slot);
            EXPECT_EQ(TopBoxText(), "存檔完畢");
            EXPECT_EQ(Bytes(SlotFile(slot)), running);
            UI_Manage->DelObj(Top()->Id);
        }
        CloseSaveGame();

        // Each saved slot loads the game kept in it.
        for (const int slot : {kEmptySlot, kWholeSlot}) {
            GameData.Year = 1;
            GameData.Players[0].Cash = 1;
            OpenOption();
            OpenLoadGame();
            ASSERT_NE(LoadGame, nullptr);
            ClickSlot(slot);
            EXPECT_EQ(GameData.Year, 1007);
            EXPECT_EQ(GameData.Players[0].Cash, 4321);
            EXPECT_EQ(Top(), GamePlay);
        }
    });
}

// A save the system refuses, as a full disk, a read-only mount, a folder
// this user may not write or a failing disk refuse it: how it is made, and
// the reason the box gives. An error number of 0 stands for the folder's
// mode, made for real.
struct SaveRefusal {
    const char* name;
    gametest::FileCall call;
    int error;
    const char* reason;
};

const SaveRefusal kSaveRefusals[] = {
    {"a full disk", gametest::FileCall::Write, ENOSPC, "磁碟空間不足"},
    {"a full quota", gametest::FileCall::Write, EDQUOT, "磁碟空間不足"},
    {"a read-only mount", gametest::FileCall::CreateNew, EROFS, "存檔資料夾唯讀"},
    {"a folder this user may not write", gametest::FileCall::CreateNew, 0, "沒有寫入存檔的權限"},
    {"a failing disk", gametest::FileCall::Write, EIO, "寫入存檔時發生錯誤"},
};

// True when this user can make a file in the folder.
bool CanCreateIn(const fs::path& folder) {
    const fs::path probe = folder / "probe";
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        return false;
    }
    close(fd);
    fs::remove(probe);
    return true;
}

// The box says why a save failed, stderr says it in the system's words in
// one line, and the slot and its line keep the game saved there before.
TEST_F(DamagedSlot, ASaveTheSystemRefusesSaysWhyAndKeepsTheSlot) {
    for (const SaveRefusal& refusal : kSaveRefusals) {
        SCOPED_TRACE(refusal.name);
        fs::remove_all(saveDir_);
        T_GameData kept = GameData;
        kept.Year = kWholeYear;
        const std::vector<uint8_t> oldSlot = ImageOf(kept);
        WriteBytes(SlotFile(kWholeSlot), oldSlot.data(), oldSlot.size());
        UI_Manage->Clear();
        OpenGamePlay();
        OpenOption();
        OpenSaveGame();
        ASSERT_NE(SaveGame, nullptr);
        GameData.Year = 1009;

        int error = refusal.error;
        std::optional<gametest::FailingFileCall> fault;
        std::optional<FileModesBindRoot> modesBind;
        if (error != 0) {
            fault.emplace(refusal.call, error, saveDir_.string());
        } else {
            fs::permissions(saveDir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
            modesBind.emplace();
            error = EACCES;
            if (CanCreateIn(saveDir_)) {
                modesBind.reset();
                fs::permissions(saveDir_, fs::perms::owner_all);
                std::cout << "[  SKIPPED ] " << refusal.name << ": this user writes into a folder of mode 555\n";
                continue;
            }
        }
        testing::internal::CaptureStderr();
        ClickSlot(kWholeSlot);
        const std::string said = testing::internal::GetCapturedStderr();
        modesBind.reset();
        fault.reset();
        fs::permissions(saveDir_, fs::perms::owner_all);

        EXPECT_EQ(TopBoxText(), "存檔失敗\\n(" + std::string(refusal.reason) + ")");
        EXPECT_NE(said.find(std::strerror(error)), std::string::npos) << said;
        EXPECT_NE(said.find(SlotFile(kWholeSlot).string()), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(Bytes(SlotFile(kWholeSlot)), oldSlot);
        EXPECT_EQ(SaveGame->SlotImage[kWholeSlot].Year, kWholeYear) << "the line still shows the kept game";
        std::set<std::string> left;
        for (const auto& entry : fs::directory_iterator(saveDir_)) {
            left.insert(entry.path().filename().string());
        }
        EXPECT_EQ(left, std::set<std::string>{"vornsave1"}) << "no new file is left behind";
    }
}

// A save killed half way leaves its hidden new file
// (".vornsave1.vorn-tmp-XXXXXX") beside the slot. The next save of that slot
// removes it, and the next start removes those of every slot. Nothing else
// goes: not a player's copies, whatever their names (those below once went),
// nor a link, a folder or another user's file of the leftovers' form.
TEST_F(DamagedSlot, OnlyWhatAKilledSaveLeftGoesWithTheNextSaveOrStart) {
    fs::create_directories(saveDir_);
    const std::vector<uint8_t> half(500, 7);
    const auto file = [&](const std::string& name) { WriteBytes(saveDir_ / name, half.data(), half.size()); };
    struct Entry {
        const char* name;
        int goesWithSaveOf;  // the slot whose save removes it; 0: it stays
    };
    const Entry entries[] = {
        {".vornsave1.vorn-tmp-a1B2c3", 1},
        {".vornsave1.vorn-tmp-ZZZZZZ", 1},
        {".vornsave2.vorn-tmp-q1w2e3", 2},
        {".vornsave3.vorn-tmp-000000", 3},
        // A player's copies.
        {"vornsave1.backup", 0},
        {"vornsave2.before", 0},
        {"vornsave3.2024v1", 0},
        {"vornsave1.a1B2c3", 0},
        {"vornsave1.bak", 0},
        {"kept.txt", 0},
        // Near the leftovers' form, not of it.
        {"vornsave1.vorn-tmp-abcdef", 0},
        {".vornsave1.vorn-tmp-abc12", 0},
        {".vornsave1.vorn-tmp-abcdefg", 0},
        {".vornsave1.vorn-tmp-ab_def", 0},
        {".xvornsave1.vorn-tmp-abcdef", 0},
        {".vornsave4.vorn-tmp-abcdef", 0},
    };
    std::set<std::string> stays;
    for (const Entry& entry : entries) {
        file(entry.name);
        if (entry.goesWithSaveOf == 0) {
            stays.insert(entry.name);
        }
    }
    fs::create_directories(saveDir_ / ".vornsave1.vorn-tmp-d1r2c3");
    fs::create_symlink(saveDir_ / "kept.txt", saveDir_ / ".vornsave1.vorn-tmp-l1n2k3");
    stays.insert({".vornsave1.vorn-tmp-d1r2c3", ".vornsave1.vorn-tmp-l1n2k3"});
    // Another user's file, where this user may make one (root can).
    file(".vornsave1.vorn-tmp-other1");
    if (chown((saveDir_ / ".vornsave1.vorn-tmp-other1").c_str(), 65534, 65534) == 0) {
        stays.insert(".vornsave1.vorn-tmp-other1");
    } else {
        fs::remove(saveDir_ / ".vornsave1.vorn-tmp-other1");
    }
    const auto names = [&] {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(saveDir_)) {
            found.insert(entry.path().filename().string());
        }
        return found;
    };
    const auto leftoversOf = [&](int slot) {
        std::set<std::string> left;
        for (const Entry& entry : entries) {
            if (entry.goesWithSaveOf == slot) {
                left.insert(entry.name);
            }
        }
        return left;
    };

    // A save of a slot takes that slot's leftovers only.
    std::set<std::string> expected = stays;
    for (const int slot : {1, 2, 3}) {
        expected.merge(leftoversOf(slot));
    }
    OpenOption();
    OpenSaveGame();
    ASSERT_NE(SaveGame, nullptr);
    for (const int slot : {1, 2}) {
        ClickSlot(slot);
        EXPECT_EQ(TopBoxText(), "存檔完畢");
        UI_Manage->DelObj(Top()->Id);
        expected.insert("vornsave" + std::to_string(slot));
        for (const std::string& name : leftoversOf(slot)) {
            expected.erase(name);
        }
        EXPECT_EQ(names(), expected) << "saved slot " << slot;
    }

    // A start takes every slot's.
    RemoveInterruptedSaves();
    for (const std::string& name : leftoversOf(3)) {
        expected.erase(name);
    }
    EXPECT_EQ(names(), expected);

    // Saves of every slot leave the rest as it is.
    for (const int slot : {3, 2, 1}) {
        ClickSlot(slot);
        EXPECT_EQ(TopBoxText(), "存檔完畢");
        UI_Manage->DelObj(Top()->Id);
    }
    expected.insert("vornsave3");
    EXPECT_EQ(names(), expected);
    for (const std::string& name : stays) {
        if (fs::is_regular_file(fs::symlink_status(saveDir_ / name))) {
            EXPECT_EQ(Bytes(saveDir_ / name), half) << name;
        }
    }
}

}  // namespace
