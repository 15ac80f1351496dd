/*
 * Builds a game on disk and in memory for tests and takes it down again. The fixtures open the
 * engine first, then fill the game record, since opening the engine sets that record back to
 * zeros. The mini board is written as real data files in a folder of its own, which becomes the
 * current directory so that the game's relative paths lead there. The free functions read and
 * change the same global state as the game, namely UI_Manage and GameData.
 */
#include "game/support/game_fixture.h"

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

#include "engine/board_fixtures.h"
#include "engine/formats.h"
#include "engine/man_format.h"
#include "engine/map_format.h"
#include "engine/vx.h"
#include "game/pauses/wait_time.h"
#include "game/record/game_state.h"
#include "platform/files.h"

namespace gametest {

namespace {

void WriteFile(const std::filesystem::path& path, const void* bytes, size_t size) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    WriteFile(path, bytes.data(), bytes.size());
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    WriteFile(path, text.data(), text.size());
}

// Lays a file out as a 32-bit count followed by the raw bytes of the records, so four lands take 4
// + 4 * sizeof(T_LandData) bytes. Record must be plain data without pointers, because its memory
// is copied as it stands.
template <typename Record>
void WriteCounted(const std::filesystem::path& path, const std::vector<Record>& records) {
    std::vector<uint8_t> bytes(sizeof(int32_t) + records.size() * sizeof(Record));
    const auto count = static_cast<int32_t>(records.size());
    std::memcpy(bytes.data(), &count, sizeof count);
    std::memcpy(bytes.data() + sizeof count, records.data(), records.size() * sizeof(Record));
    WriteFile(path, bytes);
}

T_LandData Land(int32_t type, int32_t groundNo, int32_t owner, int32_t level, int32_t x) {
    T_LandData land{};
    std::strcpy(land.LandName, "land");
    land.LandType = type;
    land.GroundNo = groundNo;
    land.Owner = owner;
    land.Level = level;
    land.TargetX = x;
    land.TargetY = 40;
    land.Price = 1000;
    return land;
}

// Everything a board start reads, in the game's own paths under `root`.
void WriteMiniBoard(const std::filesystem::path& root) {
    vxfmt::MapFile map;
    map.blocksAcross = 1;
    map.blocksDown = 1;
    map.blockWidth = 320;
    map.blockHeight = 240;
    map.ground.assign(size_t(map.Width()) * map.Height(), 0x1234);
    WriteFile(root / "data/map/map001.map", vxfmt::WriteMap(map));

    vxfmt::ManFile man;
    man.frames.pictures.push_back(boardtest::Block(0xF800, 16, 24, -8, -24));
    man.At(5, vxfmt::ManPose::Stand) = {0, 1};
    const std::vector<uint8_t> manBytes = vxfmt::WriteMan(man);
    WriteFile(root / "data/man/NO_MAN.Man", manBytes);
    WriteFile(root / "data/man/sleep.Man", manBytes);
    for (int role = 1; role <= kRoleCount; ++role) {
        WriteFile(root / ("data/man/g00" + std::to_string(role) + ".Man"), manBytes);
    }

    // The first building picture sets every sprite's size: 31 x 40.
    vxfmt::Package ground;
    ground.pictures.push_back(boardtest::Block(0x07E0, 31, 40));
    WriteFile(root / "data/build/Ground0000.Ani", vxfmt::WritePackage(ground));
    WriteFile(root / "data/build/point01.Ani", vxfmt::WritePackage(ground));

    // The ground numbers 11, 12 and 13 tie these lands to the rows of house01.txt below and to the
    // index constants of MiniBoardTest; change them together.
    WriteCounted(root / "data/dat/path01.dat",
                 std::vector<T_LandData>{Land(0, 0, 0, 0, 20), Land(ltLot, 11, 2, 2, 60),
                                         Land(ltGoldLot, 12, 1, bkHotel, 100),
                                         Land(ltLot, 13, 0, 0, 140)});
    std::vector<T_StockData> stocks(kStockSlots);
    for (size_t s = 0; s < stocks.size(); ++s) {
        std::strcpy(stocks[s].StockName, "stock");
        // Each slot gets its own start price (1000, 1001, 1002 and so on), so a mixed-up slot
        // shows in the numbers.
        stocks[s].StartPrice = 1000 + static_cast<int32_t>(s);
        stocks[s].MinPrice = 500;
        stocks[s].MaxPrice = 5000;
        stocks[s].Volatility = 5;
    }
    WriteCounted(root / "data/dat/stock.dat", stocks);
    // The rows use both separators, spaces for 11 and 12 and commas for 13, after a heading line
    // that starts with a semicolon.
    WriteText(root / "data/dat/house01.txt",
              "; index, action, -, attribute, x, y\n"
              "11 1 0 0 100 100\n12 1 0 0 200 100\n13, 1, 0, 0, 300, 100\n");
    WriteText(root / "data/dat/point01.txt", "1 1 2 0 50 50\n");
}

}  // namespace

// Copies the pointers from head to tail. The vector owns nothing, and its pointers are good only
// as long as the objects stay alive.
std::vector<T_UI_Obj*> ScreenObjects() {
    std::vector<T_UI_Obj*> objects;
    for (const TZoLinkNode* node = UI_Manage->UI_List.Head; node != nullptr; node = node->Next) {
        objects.push_back(static_cast<T_UI_Obj*>(node->Data));
    }
    return objects;
}

T_UI_Obj* TopScreenObject() {
    const TZoLinkNode* head = UI_Manage->UI_List.Head;
    return head != nullptr ? static_cast<T_UI_Obj*>(head->Data) : nullptr;
}

std::vector<int32_t> WaitTimeTicks() {
    std::vector<int32_t> ticks;
    for (const T_WaitTime* pause : ScreenObjectsOf<T_WaitTime>()) {
        ticks.push_back(pause->Ticks);
    }
    return ticks;
}

// CurPlayerNo counts from 1 while the arrays count from 0, hence the - 1.
void ArriveCurrentSeat() {
    const int cur = GameData.CurPlayerNo - 1;
    const T_LandData& land = GameData.Lands[GameData.Moves[cur].Tile];
    T_LanManDesc figure{};
    figure.X = land.TargetX;
    figure.Y = land.TargetY;
    GameData.Players[cur].LanMan = zo_Add_Lan_Man(&figure);
    GameData.Moves[cur].Steps = 0;
    // Wraps round to the first seat: with two seats, 1 gives 1 % 2 + 1 = 2 and 2 gives 2 % 2 + 1 =
    // 1. PlayerCount must not be 0.
    GameData.NextPlayerNo = static_cast<uint8_t>(GameData.CurPlayerNo % GameData.PlayerCount + 1);
}

void EngineTest::SetUp() { engine_.emplace(); }

// The explicit order matters: members are destroyed in reverse order of declaration, which would
// close the engine before the controller.
void EngineTest::TearDown() {
    controller_.reset();
    engine_.reset();
}

T_VornMain& EngineTest::MakeController() {
    controller_ = std::make_unique<T_VornMain>();
    return *controller_;
}

// The files are checked before the engine opens. A failed check leaves SetUp and skips the test
// body, yet TearDown still runs and finds both members empty, which it can reset without harm.
void BuiltBoardTest::SetUp() {
    for (const char* file : {R"(data\dat\path01.dat)", R"(data\dat\stock.dat)", R"(data\dat\house01.txt)",
                             R"(data\dat\point01.txt)", R"(data\map\map001.map)"}) {
        ASSERT_TRUE(platform::FileExists(file)) << file << " is not built: the content builder failed";
    }
    EngineTest::SetUp();
    PrepareNewGame(NewGame{});
    MakeController().StartGame(0);
}

void MiniBoardTest::SetUp() {
    EngineTest::SetUp();  // the fonts are read from the build folder first
    previousDirectory_ = std::filesystem::current_path();
    // The process number keeps test programs that run side by side out of each other's folder.
    folder_ = previousDirectory_ / ("test_fixtures/miniboard" + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
    // Must come before the link below, which needs the data folder to exist.
    WriteMiniBoard(folder_);
    // The game starts with the artwork every screen shares: the built one.
    std::filesystem::create_directory_symlink(previousDirectory_ / "data/Ani", folder_ / "data/Ani");
    std::filesystem::current_path(folder_);
    PrepareNewGame(NewGame{});
}

// The engine closes while the mini board is still the current directory, and the directory is
// changed back before the folder goes. remove_all deletes the link to the artwork, not the artwork
// it points to.
void MiniBoardTest::TearDown() {
    EngineTest::TearDown();
    std::filesystem::current_path(previousDirectory_);
    std::filesystem::remove_all(folder_);
}

}  // namespace gametest
