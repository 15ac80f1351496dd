/*
 * Collects the settings for a new game and writes them to the game record. Creating the screen
 * wipes GameData and reads the characters' texts; until OK is clicked the choices live in the
 * screen's own fields, and ApplySettings then hands them to ApplyNewGameSettings. Run changes the
 * fields first and draws the values after, so a click shows in the same frame. OK must apply the
 * settings before the screen is freed and before the character screen opens, which works on the
 * same record and its PlayerCount.
 */
#include "game/screens/new_game_set.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "frame/text.h"
#include "game/record/game_state.h"
#include "game/screens/main_menu.h"
#include "game/screens/new_game_role.h"
#include "game/screens/screen_pictures.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_encoding.h"

T_NewGameSet* NewGameSet = nullptr;

namespace {

// Everything on this screen is drawn at one offset; the pictures carry their
// own places.
constexpr int32_t kRowsX = 240;
constexpr int32_t kRowsY = 140;
constexpr int32_t kButtonsX = 250;
constexpr int32_t kButtonsY = 136;
// The mouse x range that moves the knob, and how far the knob sits left of it.
constexpr int32_t kDragLeft = 312;
constexpr int32_t kDragRight = 458;
// Mouse x 312 to 458 puts the knob's own x at 62 to 208.
constexpr int32_t kKnobGrip = 250;
constexpr int32_t kLevelWidth = 30;
constexpr int32_t kTextX = 298;
constexpr int32_t kSeatsTextY = 205;
constexpr int32_t kBoardTextY = 273;
constexpr int32_t kDaysTextY = 337;
constexpr int32_t kBlack = 0;
constexpr int32_t kOkX = 672;
constexpr int32_t kOkY = 512;
constexpr int kOkPicture = 52;
constexpr int32_t kOkSound = 28;

constexpr int32_t kMaxDays = 1200;
constexpr int32_t kDaysStep = 100;

constexpr size_t kRoleBlock = 80;
// Of the 13 blocks of 80 bytes, the first seven (560 bytes) form the upper text and the other six
// the lower.
constexpr int kUpperBlocks = 7;
constexpr int kRoleBlocks = 13;

// The companies every seat's holdings are named after, in market order.
constexpr const char* kCompanyNames[] = {"小矮人鋼鐵", "國王積電", "人魚電器", "小豬水泥",
                                         "灰姑娘紡織", "小木偶家電", "機器人電器", "稻草人電子",
                                         "火柴基金", "童話銀行", "海盜銀行", "睡美人證卷"};
constexpr int kCompanies = 12;

constexpr const char* kBoardNames[] = {"魔幻森林", "荒蕪大陸"};

std::string Big5(const char* utf8) { return platform::Utf8ToBig5(utf8); }

std::string RoleFileName(int role) {
    char name[32];
    // The file numbers start at 1: role 0 reads role_01.dat.
    std::snprintf(name, sizeof name, R"(data\dat\role_0%d.dat)", role + 1);
    return name;
}

// A block's text runs to its first NUL, or all 80 bytes without one.
std::string BlockText(const uint8_t* block) {
    const auto* text = reinterpret_cast<const char*>(block);
    return std::string(text, strnlen(text, kRoleBlock));
}

}  // namespace

T_NewGamePics LoadNewGamePics() {
    // The first picture stands for the whole package: if it is known, no load takes place. Both
    // set-up screens come through here.
    LoadPackageUnlessKnown("新遊戲_01.tga", R"(data\Ani\NewGame.Ani)");
    T_NewGamePics pics;
    pics.SeatsRow = ScreenPicture("新遊戲_01.tga");
    pics.SeatsButton = ScreenPicture("新遊戲_01_1.tga");
    pics.BoardRow = ScreenPicture("新遊戲_02.tga");
    pics.BoardButton = ScreenPicture("新遊戲_02_1.tga");
    pics.DaysRow = ScreenPicture("新遊戲_03.tga");
    pics.DaysButton = ScreenPicture("新遊戲_03_1.tga");
    pics.MoneyRow = ScreenPicture("新遊戲_04.tga");
    pics.Knob = ScreenPicture("新遊戲_04_1.tga");
    pics.PrevSeatBase = ScreenPicture("新遊戲_05.tga");
    pics.PrevSeat = ScreenPicture("新遊戲_05_1.tga");
    pics.NextSeatBase = ScreenPicture("新遊戲_06.tga");
    pics.NextSeat = ScreenPicture("新遊戲_06_1.tga");
    pics.Marker = ScreenPicture("新遊戲_07.tga");
    pics.RolePanel = ScreenPicture("新遊戲_08.tga");
    pics.PrevRole = ScreenPicture("新遊戲_08_1.tga");
    pics.NextRole = ScreenPicture("新遊戲_08_2.tga");
    return pics;
}

void ReadRoleTexts() {
    for (int role = 0; role < kRoleCount; ++role) {
        // Blocks are taken at fixed offsets, so all 80 * 13 = 1040 bytes must be present even
        // where a text is short.
        const std::vector<uint8_t> bytes = platform::ReadFilePrefix(RoleFileName(role), kRoleBlock * kRoleBlocks);
        std::string upper;
        std::string lower;
        for (int block = 0; block < kRoleBlocks; ++block) {
            (block < kUpperBlocks ? upper : lower) += BlockText(bytes.data() + kRoleBlock * block);
        }
        // The texts go to globals, where the character screen finds them after this screen is
        // gone.
        RoleUpperText[static_cast<size_t>(role)] = std::move(upper);
        RoleLowerText[static_cast<size_t>(role)] = std::move(lower);
    }
}

// Works out as the knob's x minus 72, divided by 30: x 62 gives -10 / 30 = 0, x 102 gives 1, and x
// 208, the right end of the track, gives 136 / 30 = 4.
int16_t MoneyLevelOfKnob(int32_t knobOwnX) {
    // Integer division truncates toward zero: the first 40 pixels are level 0.
    return static_cast<int16_t>((knobOwnX + kRowsX - kDragLeft) / kLevelWidth);
}

T_NewGameSet::T_NewGameSet() {
    Pics = LoadNewGamePics();
    // The record is wiped before the texts are read, so a failed read also leaves it reset, with
    // the sound on.
    GameData = T_GameData{};
    GameData.SoundOn = 255;
    ReadRoleTexts();
    if (Pics.Knob != nullptr) {
        // The place is kept in the picture record, not in this screen, so a knob dragged on an
        // earlier visit must be put back.
        Pics.Knob->OwnX = kKnobStart;
    }
    Level = MoneyLevelOfKnob(kKnobStart);
    Money = 60000 - 10000 * Level;
}

T_NewGameSet::~T_NewGameSet() { NewGameSet = nullptr; }

void T_NewGameSet::Run() {
    if (QuitFlag != 0) {
        return;
    }
    T_VornMain& game = *GameMain;
    game.DrawBackground();
    RunCycleButtons();
    RunMoneyKnob();
    DrawChoices();

    if (game.QuitButton(0, 544) == kButtonClicked) {
        CloseNewGameSet();
        OpenMainMenu();
        return;
    }
    PicRef ok = game.PicTable[kOkPicture];
    game.DrawPic(ok, kOkX, kOkY, 0, 0);
    if (game.HiliteButton(ok, ok, kOkX, kOkY) == kButtonClicked) {
        game.PlaySound(kOkSound);
        ApplySettings();
        CloseNewGameSet();  // frees this screen
        OpenNewGameRole();
    }
}

void T_NewGameSet::RunCycleButtons() {
    T_VornMain& game = *GameMain;
    game.DrawPic(Pics.SeatsRow, kRowsX, kRowsY, 0, 0);
    if (game.PicButton(Pics.SeatsButton, nullptr, kButtonsX, kButtonsY) == kButtonClicked) {
        Players = Players >= kSeatCount ? 2 : static_cast<uint8_t>(Players + 1);
    }
    game.DrawPic(Pics.BoardRow, kRowsX, kRowsY, 0, 0);
    if (game.PicButton(Pics.BoardButton, nullptr, kButtonsX, kButtonsY) == kButtonClicked) {
        MapNo = MapNo >= 2 ? 1 : static_cast<uint8_t>(MapNo + 1);
    }
    game.DrawPic(Pics.DaysRow, kRowsX, kRowsY, 0, 0);
    if (game.PicButton(Pics.DaysButton, nullptr, kButtonsX, kButtonsY) == kButtonClicked) {
        // 0 stands for no limit, so the cycle runs from 0 in steps of 100 up to 1200 and then back
        // to 0, as 1300 would pass the maximum.
        DayLimit = DayLimit + kDaysStep > kMaxDays ? 0 : DayLimit + kDaysStep;
    }
}

void T_NewGameSet::RunMoneyKnob() {
    T_VornMain& game = *GameMain;
    game.DrawPic(Pics.MoneyRow, kRowsX, kRowsY, 0, 0);
    if (Pics.Knob == nullptr) {
        return;
    }
    if (game.HiliteButton(Pics.Knob, Pics.Knob, kRowsX, kRowsY) == kButtonHeld) {
        Dragging = 0xFF;
    }
    // Once begun, the drag lasts while the button is held, even when the mouse leaves the knob.
    if (Dragging != 0 && GData.LeftHeld > 0) {
        // The recorded mouse itself is held on the track for the rest of the frame.
        GData.MouseX = std::clamp(GData.MouseX, kDragLeft, kDragRight);
        // Mouse x 400 gives 150, which is level (150 - 72) / 30 = 2 and so 40000 in money.
        Pics.Knob->OwnX = GData.MouseX - kKnobGrip;
    } else {
        Dragging = 0;
    }
    Level = MoneyLevelOfKnob(Pics.Knob->OwnX);
    Money = 60000 - 10000 * Level;
}

void T_NewGameSet::DrawChoices() {
    TText& text = *TextObj;
    text.ShowText18(std::to_string(Players), kTextX, kSeatsTextY, kBlack);
    text.ShowText18(Big5(kBoardNames[MapNo == 2 ? 1 : 0]), kTextX, kBoardTextY, kBlack);
    const std::string days =
        DayLimit == 0 ? Big5("不限制時間") : std::to_string(DayLimit) + Big5("天");
    text.ShowText18(days, kTextX, kDaysTextY, kBlack);
}

void T_NewGameSet::ApplySettings() {
    ApplyNewGameSettings(Players, MapNo, static_cast<uint32_t>(DayLimit), Level, Money);
}

// Writes the fields below and leaves the rest as they were, so it relies on a fresh record such as
// the screen's constructor makes.
void ApplyNewGameSettings(uint8_t players, uint8_t mapNo, uint32_t dayLimit, int16_t level, int32_t money) {
    GameData.MapNo = mapNo;
    GameData.GameLevel = level;
    GameData.PlayerCount = players;
    GameData.DayLimit = dayLimit;
    // All seats get the money, in play or not, half as cash and half as deposit: 40000 becomes
    // 20000 and 20000. The company names below go just to the seats in play.
    for (T_PlayerData& player : GameData.Players) {
        player.Cash = money / 2;
        player.Deposit = money / 2;
    }
    for (int seat = 0; seat < players && seat < kSeatCount; ++seat) {
        for (int company = 0; company < kCompanies; ++company) {
            // A reference to the array keeps sizeof at the field's full size; a plain pointer
            // would give the size of the pointer.
            char(&name)[sizeof T_StockHolding::StockName] = GameData.Players[seat].Holdings[company].StockName;
            const std::string big5 = Big5(kCompanyNames[company]);
            std::memset(name, 0, sizeof name);
            // A longer name is cut to the field, and a shorter one leaves zeros behind it.
            std::memcpy(name, big5.data(), std::min(big5.size(), sizeof name));
        }
    }
    GameData.CurPlayerNo = 1;
    GameData.NextPlayerNo = 1;
    GameData.TurnCount = 0;
    GameData.DayCount = 1;
    GameData.Year = 1000;
    GameData.Month = 1;
    GameData.Day = 1;
    GameData.PriceIndex = 1.0f;
    GameData.Jackpot = 100;
}

void OpenNewGameSet() {
    if (NewGameSet != nullptr) {
        return;
    }
    std::unique_ptr<T_NewGameSet> screen;
    try {
        // Built before it is registered, so a throw leaves NewGameSet null and no half-made screen
        // behind.
        screen = std::make_unique<T_NewGameSet>();
    } catch (const platform::InOutError& error) {
        // Without the characters' texts no game can be set up: the player
        // sees the error and stays on (or goes back to) the title.
        platform::ReportRuntimeError(error);
        // Does nothing if the title still exists; after New has cleared the screens it builds the
        // title again.
        OpenMainMenu();
        return;
    }
    AddScreen(NewGameSet, std::move(screen));
    FadeToTopScreen();
}

void CloseNewGameSet() { RemoveScreen(NewGameSet); }
