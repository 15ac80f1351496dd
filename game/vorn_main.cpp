#include "game/vorn_main.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/formats.h"
#include "frame/global_data.h"
#include "frame/ground_obj.h"
#include "frame/input.h"
#include "frame/particles.h"
#include "frame/tokenizer.h"
#include "frame/vx_graphics.h"
#include "frame/vx_map.h"
#include "game/boxes/request_quit.h"
#include "game/record/board_files.h"
#include "game/record/game_state.h"
#include "game/record/game_tables.h"
#include "game/record/record_check.h"
#include "game/record/record_derive.h"
#include "game/screens/screen_pictures.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/platform.h"

T_VornMain* GameMain = nullptr;
std::array<int32_t, kManFileCount> ManFiles{};

namespace {

constexpr const char* kOpeningScript = R"(data\dat\start01.txt)";
constexpr int kIdleTick = 8;
constexpr uint16_t kIdleLimit = 6;
constexpr uint16_t kEscapeKey = 27;
constexpr uint16_t kDefaultFacing = 6;
// The role name fills the record's name but for its last two bytes.
constexpr size_t kNameBytesFromRole = 18;

// The artwork every screen shares. Each package is loaded only while the
// store lacks its probe picture (a screen may have loaded it already).
struct SharedPackage {
    const char* probe;  // UTF-8; the store's names are Big5
    const char* package;
};
constexpr SharedPackage kMore = {"Quit2_001.TGA", R"(data\Ani\More.Ani)"};
constexpr SharedPackage kRole = {"人物(大)_001.TGA", R"(data\Ani\Role.Ani)"};
constexpr SharedPackage kBackGround = {"背景01.jpg", R"(data\Ani\BackGround.Ani)"};
constexpr SharedPackage kMsgBox = {"OK_01.tga", R"(data\Ani\MsgBox.Ani)"};
constexpr SharedPackage kMyCard = {"文字_漲停卡.TGA", R"(data\Ani\MyCard.Ani)"};
constexpr SharedPackage kNumber = {"0.TGA", R"(data\Ani\Number.Ani)"};
constexpr SharedPackage kMouseClick = {"滑鼠0001.tga", R"(data\Ani\MouseClick.Ani)"};
constexpr SharedPackage kGamble03 = {"暗黑賭場_03_1.TGA", R"(data\Ani\Gamble_03.Ani)"};
constexpr const SharedPackage* kSharedPackages[] = {&kMore,  &kRole,   &kBackGround, &kMsgBox,
                                                    &kMyCard, &kNumber, &kMouseClick, &kGamble03};

constexpr const char* kCardNames[kCardSlots] = {
    "漲停卡", "跌停卡", "擲點卡", "冬眠卡", "均富卡", "停留卡",
    "陷害卡", "購地卡", "賭場卡(白)", "賭場卡(綠)", "賭場卡(黑)", "賭場卡(紅)",
};

std::string Formatted(const char* format, int number) {
    char text[64];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

// One picture the controller keeps, and the package that holds it.
struct SharedPicture {
    int index;
    std::string name;
    const SharedPackage* from;
};

// Every table entry the screens use, by index; the others stay null.
std::vector<SharedPicture> PicTableNames() {
    std::vector<SharedPicture> names;
    for (int role = 0; role < kRoleCount; ++role) {
        names.push_back({role, Formatted("人物(大)_%.3d.TGA", role + 1), &kRole});
        names.push_back({8 + role, Formatted("人物(中)_%.3d.TGA", role + 1), &kRole});
        names.push_back({16 + role, Formatted("人物(小)_%.3d.TGA", role + 1), &kRole});
    }
    names.push_back({31, "背景01.jpg", &kBackGround});
    names.push_back({32, "背景02.jpg", &kBackGround});
    names.push_back({52, "OK_01.tga", &kMsgBox});
    names.push_back({53, "OK_02.tga", &kMsgBox});
    names.push_back({54, "OK_03.tga", &kMsgBox});
    for (int kind = 1; kind <= kCardSlots; ++kind) {
        names.push_back({54 + kind, std::string(kCardNames[kind - 1]) + ".tga", &kMyCard});
        names.push_back({75 + kind, "文字_" + std::string(kCardNames[kind - 1]) + ".TGA", &kMyCard});
    }
    for (int digit = 0; digit <= 9; ++digit) {
        names.push_back({97 + digit, Formatted("%d.TGA", digit), &kNumber});
    }
    for (int frame = 0; frame < 3; ++frame) {
        names.push_back({107 + frame, Formatted("滑鼠%.4d.tga", frame + 1), &kMouseClick});
    }
    names.push_back({117, "暗黑賭場_03_1.TGA", &kGamble03});
    names.push_back({118, "暗黑賭場_03_2.TGA", &kGamble03});
    return names;
}

// A picture the controller keeps. A package that is missing, cut, garbled or
// empty lacks it: throws platform::InOutError naming the package.
PicRef RequiredPicture(const std::string& name, const SharedPackage& from) {
    const PicRef picture = ScreenPicture(name);
    if (picture == nullptr) {
        platform::FailUnusableFile(from.package, "Invalid picture package");
    }
    return picture;
}

// A loaded record comes from disk: nothing in it may index anything before
// it has passed the range checks.
void RequireSoundRecord(const T_GameData& record) {
    if (auto damage = CheckGameData(record)) {
        throw platform::InOutError("Invalid game record: " + *damage);
    }
}

// A new game's record comes from the set-up screens; the map and the seats'
// roles are checked all the same before they pick files and figures.
void RequireSoundSeats(const T_GameData& record, bool landsKnown) {
    auto damaged = [](const std::string& field, int value) {
        return platform::InOutError("Invalid game record: " + field + " = " + std::to_string(value));
    };
    if (record.MapNo < 1 || record.MapNo > kMapCount) {
        throw damaged("MapNo", record.MapNo);
    }
    if (record.PlayerCount < 1 || record.PlayerCount > kSeatCount) {
        throw damaged("PlayerCount", record.PlayerCount);
    }
    for (int seat = 0; seat < record.PlayerCount; ++seat) {
        const int role = record.Players[seat].Role;
        if (role < 0 || role >= kRoleCount) {
            throw damaged("Players[" + std::to_string(seat) + "].Role", role);
        }
        const int tile = record.Moves[seat].Tile;
        if (landsKnown && (tile < 0 || tile >= record.LandCount)) {
            throw damaged("Moves[" + std::to_string(seat) + "].Tile", tile);
        }
    }
}

}  // namespace

T_VornMain::T_VornMain() {
    GameMain = this;
    if (UI_Manage == nullptr) {
        ownUIManage_ = std::make_unique<T_UI_Manage>();
        UI_Manage = ownUIManage_.get();
    }
    if (Particle_Manage == nullptr) {
        ownParticles_ = std::make_unique<Tzo_ParticleObj_Manage>();
        Particle_Manage = ownParticles_.get();
    }
    ManFiles.fill(0);
    try {
        LoadSharedArtwork();
    } catch (const platform::InOutError& error) {
        // Every screen draws with these pictures: the player sees which file
        // is at fault, once, and the program closes.
        platform::ReportRuntimeError(error);
        RequestQuit();
        return;
    }
    GameData.SoundOn = 255;

    // The opening scene ends by opening the title screen. Without a scene
    // that can play the title opens at once: the player must not be left
    // before an empty screen.
    T_UI_Event openTitle;
    if (ControllerLinks.OpenMainMenu != nullptr) {
        openTitle = T_UI_Event(ControllerLinks.OpenMainMenu);
    }
    const bool opening = ControllerLinks.StartTalk != nullptr &&
                         ControllerLinks.StartTalk(kOpeningScript, T_UI_Event(), openTitle);
    if (!opening) {
        openTitle.Call();
    }
}

void T_VornMain::LoadSharedArtwork() {
    for (const SharedPackage* shared : kSharedPackages) {
        LoadPackageUnlessKnown(shared->probe, shared->package);
    }
    for (int frame = 0; frame < static_cast<int>(QuitPics.size()); ++frame) {
        QuitPics[static_cast<size_t>(frame)] = RequiredPicture(Formatted("Quit2_%.3d.TGA", frame + 1), kMore);
    }
    for (const SharedPicture& entry : PicTableNames()) {
        PicTable[static_cast<size_t>(entry.index)] = RequiredPicture(entry.name, *entry.from);
    }
}

T_VornMain::~T_VornMain() {
    // Screens go first: they may still use the services while they are freed.
    if (ownUIManage_ != nullptr) {
        ownUIManage_->Clear();
        UI_Manage = nullptr;
        ownUIManage_.reset();
    }
    if (ownParticles_ != nullptr) {
        Particle_Manage = nullptr;
        ownParticles_.reset();
    }
    if (ownPoints_ != nullptr) {
        Point_Manage = nullptr;
        ownPoints_.reset();
    }
    if (ownGround_ != nullptr) {
        Ground_Manage = nullptr;
        ownGround_.reset();
    }
    if (GameMain == this) {
        GameMain = nullptr;
    }
}

bool T_VornMain::StartGame(uint8_t flag) {
    const bool newGame = flag == 0;
    if (!newGame) {
        RequireSoundRecord(GameData);
        DeriveLoadedRecord(GameData);
    } else {
        RequireSoundSeats(GameData, false);  // the lands come from the board's files below
    }
    const int mapNo = GameData.MapNo;

    // Figure files and sprite frames are loaded by the first game only.
    if (ManFiles[0] == 0) {
        ManFiles[0] = LoadManToMap(R"(data\man\NO_MAN.Man)");
        for (int role = 1; role <= kRoleCount; ++role) {
            ManFiles[static_cast<size_t>(role)] =
                LoadManToMap(Formatted(R"(data\man\g%.3d.Man)", role).c_str());
        }
        ManFiles[kSleepManFile] = LoadManToMap(R"(data\man\sleep.Man)");
    }
    if (Ground_Manage == nullptr) {
        ownGround_ = std::make_unique<Tzo_GroundObj_Manage>();
        Ground_Manage = ownGround_.get();
        Ground_Manage->InitBuildings();
    }
    if (Point_Manage == nullptr) {
        ownPoints_ = std::make_unique<Tzo_GroundObj_Manage>();
        Point_Manage = ownPoints_.get();
        Point_Manage->InitPoints();
    }

    // The previous board leaves the engine before the next map comes in.
    Point_Manage->DelAll();
    Ground_Manage->DelAll();
    DelAllLanMan();
    zo_Destroy_All_LAN2_Man();
    try {
        BuildBoard(mapNo, newGame);
    } catch (const std::runtime_error& error) {
        // The old board is gone and the new one cannot be built: nothing is
        // left to play, so the player sees why and goes back to the title.
        platform::ReportRuntimeError(error);
        if (UI_Manage != nullptr) {
            UI_Manage->Clear();
        }
        if (ControllerLinks.OpenMainMenu != nullptr) {
            ControllerLinks.OpenMainMenu();
        }
        return false;
    }
    return true;
}

void T_VornMain::BuildBoard(int mapNo, bool newGame) {
    const std::string mapFile = Formatted(R"(data\map\map%.3d.map)", mapNo);
    if (LoadMap(mapFile.c_str()) == 0) {
        // The engine only says no: a missing or unreadable file raises the
        // file error of its own, anything else is a damaged map.
        platform::FailUnusableFile(mapFile, "Invalid map file");
    }
    if (newGame) {
        ReadPathFile(mapNo, GameData);
        ReadStockFile(GameData);
    }
    LoadHouses(Formatted(R"(data\dat\house%.2d.txt)", mapNo));
    LoadPoints(Formatted(R"(data\dat\point%.2d.txt)", mapNo));
    PlaceBuildings();
    if (newGame && ControllerLinks.SetUpNewMarket != nullptr) {
        ControllerLinks.SetUpNewMarket();
    }
    PlaceFigures();
    SetLanManFocus(GameData.Players[0].LanMan);
    TurnBusy = 0;

    zo_MMP3_Load(Formatted(R"(data\music\Fight%.2d.mp3)", mapNo).c_str());
    if (GameData.SoundOn != 0) {
        zo_MMP3_Play(-1);
    }
}

void T_VornMain::PlaceBuildings() {
    for (int k = 0; k < GameData.LandCount; ++k) {
        const T_LandData& land = GameData.Lands[k];
        const auto owner = static_cast<int16_t>(land.Owner);
        if (land.LandType == ltGoldLot) {
            // Codes 4..7 are the four commercial buildings, 0 the empty lot.
            SetBuildingFrame(land.GroundNo, owner, static_cast<int16_t>(land.Level > 0 ? land.Level + 3 : 0));
        } else if (land.LandType == ltLot) {
            SetBuildingFrame(land.GroundNo, owner, static_cast<int16_t>(land.Level));
        }
    }
}

void T_VornMain::PlaceFigures() {
    RequireSoundSeats(GameData, true);
    const RoleName* names = RoleNames().data();
    for (int seat = 1; seat <= GameData.PlayerCount; ++seat) {
        T_PlayerData& player = GameData.Players[seat - 1];
        const int role = player.Role;
        std::memcpy(player.Name, names[role].data(), kNameBytesFromRole);
        if (GameData.DayCount == 1) {
            player.Cards[0] = ckLimitUp;
            player.Cards[1] = ckLimitDown;
            player.Cards[2] = ckDice;
            player.CardCount = 3;
        }
        if (GameData.Status[seat - 1].Bankrupt != 0) {
            // A saved game keeps the number of the figure the seat had; in
            // this run that number may belong to another seat's figure.
            player.LanMan = 0;
            continue;
        }
        if (ManFiles[static_cast<size_t>(role + 1)] == 0) {
            // Without its figure the seat would play unseen.
            platform::FailUnusableFile(Formatted(R"(data\man\g%.3d.Man)", role + 1), "Invalid figure file");
        }
        const T_LandData& land = GameData.Lands[GameData.Moves[seat - 1].Tile];
        T_LanManDesc desc{};
        desc.ManNumber = static_cast<uint16_t>(ManFiles[static_cast<size_t>(role + 1)]);
        desc.SleepManNumber = static_cast<uint16_t>(ManFiles[kSleepManFile]);
        desc.X = land.TargetX;
        desc.Y = land.TargetY;
        const uint8_t facing = GameData.Facing[seat - 1];
        desc.Facing = facing > 0 ? facing : kDefaultFacing;
        desc.Speed = FigureSetting;
        player.LanMan = AddLanMan(desc);
    }
}

void T_VornMain::LoadHouses(const std::string& fileName) {
    if (Ground_Manage != nullptr) {
        LoadSpriteTable(fileName, *Ground_Manage, false);
    }
}

void T_VornMain::LoadPoints(const std::string& fileName) {
    if (Point_Manage != nullptr) {
        LoadSpriteTable(fileName, *Point_Manage, true);
    }
}

void T_VornMain::LoadSpriteTable(const std::string& fileName, Tzo_GroundObj_Manage& target,
                                 bool points) {
    std::vector<std::string> tokens;
    LoadTextTokens(fileName, &tokens);
    target.DelAll();
    constexpr size_t kGroup = 6;
    for (size_t i = 0; i < tokens.size(); i += kGroup) {
        if (tokens.size() - i < kGroup) {
            // The groups before a short last group are in place.
            throw platform::ListIndexError(platform::SystemPath(fileName) + ": a last entry of fewer than six values");
        }
        int32_t v[kGroup];
        for (size_t k = 0; k < kGroup; ++k) {
            v[k] = StrToIntOrZero(tokens[i + k]);
        }
        // board index, action (a house's action is also its frame), frame, attribute, x, y
        for (const int32_t position : {v[4], v[5]}) {
            // The engine adds the picture's own x/y to the sprite's place:
            // the place keeps to the same bound, so the sum cannot overflow.
            if (position < -vxfmt::kMaxOwnOffset || position > vxfmt::kMaxOwnOffset) {
                throw platform::InOutError("A place off the board: " + std::to_string(position),
                                           platform::SystemPath(fileName));
            }
        }
        const int32_t frame = points ? v[2] : v[1];
        target.AddGround(v[1], frame, v[4], v[5], v[0], v[3]);
    }
}

void T_VornMain::RunFrame() {
    if (QuitFlag != 0) {
        return;
    }
    const bool playing = zo_MMP3_IsPlaying();
    if (GameData.SoundOn != 0 && !playing) {
        zo_MMP3_Play(-1);
    } else if (GameData.SoundOn == 0 && playing) {
        zo_MMP3_Stop();
    }
    if (zo_Get_Tick_Data()[kIdleTick] != 0) {
        ++GData.IdleTicks;
        if (GData.IdleTicks > kIdleLimit) {
            GData.IdleTicks = 0;
            GData.IdleFlag = 0xFF;
        }
    }
    ClickGuard.Filter(GData, platform::GetTickCount());
    // Escape reaches the options whatever lies on top of the board.
    if (GData.KeyCode == kEscapeKey && ControllerLinks.BoardScreenExists != nullptr &&
        ControllerLinks.BoardScreenExists() && ControllerLinks.OpenOption != nullptr) {
        ControllerLinks.OpenOption();
    }
    if (UI_Manage != nullptr) {
        UI_Manage->Run();
    }
    PresentBuffer(GData.BackBuffer, GData.ScreenW, GData.ScreenH);
    ClearFrameInput();
}

std::unique_ptr<GameController> MakeVornMain() {
    InstallScreenLinks();
    return std::make_unique<T_VornMain>();
}
