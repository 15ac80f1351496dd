#include "game/screens/gamble_01.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
#include <string>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/random.h"
#include "frame/screen_protocol.h"
#include "frame/vx_graphics.h"
#include "game/record/game_state.h"
#include "game/rules/rules_basics.h"
#include "game/rules/turn_machine.h"
#include "game/screens/help.h"
#include "game/screens/round.h"
#include "game/screens/screen_pictures.h"
#include "platform/platform.h"

T_Gamble_01* Gamble_01 = nullptr;

namespace {

constexpr int kLampTick = 5;
constexpr int kFastTick = 6;   // payout steps, repeated bets
constexpr int kHoldTick = 8;
constexpr int kBlinkTick = 12;

constexpr int kBackdrop = 31;  // PicTable entry of the common backdrop
constexpr uint8_t kLastRound = 10;
constexpr uint8_t kMaxBet = 99;
constexpr int32_t kPayoutStep = 50;
constexpr int32_t kJackpotPaysFrom = 2000;
constexpr int32_t kJackpotRestart = 100;
constexpr int32_t kHoldBeforeRepeat = 8;
constexpr uint8_t kFirstRoundFade = 10;
constexpr uint8_t kLaterRoundFade = 35;
// The target lies four times round the ring past the result cell, so every
// run goes round at least three times.
constexpr uint8_t kRunLength = 64;
constexpr int32_t kEndPause = 6;

constexpr int32_t kMachineX = 272, kMachineY = 80;
constexpr int32_t kPortraitX = -24, kPortraitY = 64;
constexpr int32_t kSlotX = 272, kSlotPitch = 64, kSlotY = 80;
constexpr int32_t kBetDigitsX = 296, kBetDigitsY = 472;
constexpr int32_t kStartX = 290, kStartY = 522;
constexpr int32_t kCancelX = 420, kCancelY = 512;
constexpr int32_t kHelpX = 244, kHelpY = 0;
constexpr int32_t kQuitX = 0, kQuitY = 544;
constexpr int32_t kMarkerX = 290, kMarkerY = 516;
constexpr int32_t kDigitPitch = 24;
constexpr int kMinDigits = 7;
// From the first digit of a number to its last, at most: seven digits at
// their pitch. The digit pictures' ink is 16 pixels wide, so the ten digits
// of the largest amount, 16 pixels apart, still stand clear of each other.
constexpr int32_t kDigitSpan = kDigitPitch * (kMinDigits - 1);

constexpr int32_t kModePlain = 0;
constexpr int32_t kModeTinted = 7;

constexpr int kSoundButton = 1;
constexpr int kSoundJackpotKind = 2;
constexpr int kSoundLoss = 3;
constexpr int kSoundPayout = 5;
constexpr int kSoundLampStep = 6;
constexpr int kSoundBet = 7;
constexpr int kSoundWin = 8;

const uint32_t kJackpotTint = zo_ARGB(225, 255, 255, 0);
const uint32_t kIdleLamp = zo_ARGB(175, 255, 175, 0);
const uint32_t kRunningLamp = zo_ARGB(175, 255, 155, 0);
const uint32_t kResultLamp = zo_ARGB(175, 255, 255, 50);
const uint32_t kResultLampLit = zo_ARGB(175, 255, 255, 255);

const char* const kPictureNames[T_Gamble_01::kPictureCount] = {
    "吃角子老虎_01.TGA",   "吃角子老虎_02.TGA",   "吃角子老虎_03.TGA",   "吃角子老虎_04.TGA",
    "吃角子老虎_05_0.TGA", "吃角子老虎_05_1.TGA", "吃角子老虎_05_2.TGA", "吃角子老虎_05_3.TGA",
    "吃角子老虎_05_4.TGA", "吃角子老虎_05_5.TGA", "吃角子老虎_05_6.TGA", "吃角子老虎_05_7.TGA",
    "吃角子老虎_05_8.TGA", "吃角子老虎_05_9.TGA", "gamble_cancel_01.tga", "gamble_cancel_02.tga",
    "gamble_start_01.tga", "gamble_start_02.tga",
};

bool TickSet(int index) { return zo_Get_Tick_Data()[index] != 0; }

// The player at the machine, null when the record names no seat.
T_PlayerData* CurrentPlayer() {
    const int seat = GameData.CurPlayerNo - 1;
    return seat >= 0 && seat < kSeatCount ? &GameData.Players[seat] : nullptr;
}

// The cash in bet units (truncated toward zero, so negative cash gives a
// negative count and no unit can be bet).
int32_t CashUnits() {
    const T_PlayerData* player = CurrentPlayer();
    return player != nullptr ? player->Cash / kMoneyPerUnit : 0;
}

int32_t Total(const std::array<uint8_t, kBetSlots>& bets) { return std::accumulate(bets.begin(), bets.end(), 0); }

// The slot that kind pays, -1 for none.
int32_t PayingSlot(uint8_t kind) { return kind >= 1 && kind <= kBetSlots ? kBetSlots - kind : -1; }

void PlayBoardMusic() {
    char name[40];
    std::snprintf(name, sizeof name, R"(data\music\Fight%.2d.mp3)", static_cast<int>(GameData.MapNo));
    zo_MMP3_Load(name);
    if (GameData.SoundOn != 0) {
        zo_MMP3_Play(-1);
    }
}

}  // namespace

// ---- the result ----

uint8_t SlotKindOfDraw(int32_t draw) {
    for (uint8_t kind = 1; kind < kSlotKinds; ++kind) {
        if (draw <= SlotKindLimit[kind]) {
            return kind;
        }
    }
    return kSlotKinds;
}

bool IsJackpotKind(uint8_t kind) { return kind == 4 || kind == 7; }

SlotResult ChooseSlotResult() {
    // Several draws are made and only the last counts: how many comes from
    // the clock, so the generator's position is harder to follow.
    const uint32_t draws = platform::GetTickCount() % 5 + 2;
    int32_t draw = 0;
    for (uint32_t k = 0; k < draws; ++k) {
        draw = RandomPlusTick(1000, 200) + 1;
    }
    SlotResult result;
    result.kind = SlotKindOfDraw(draw);
    const int32_t cells = SlotKindCellCount[result.kind];
    const int32_t index = cells > 1 ? Random(1000) % cells : 0;
    result.cell = SlotKindCells[result.kind][static_cast<size_t>(index)];
    return result;
}

// ---- the screen ----

T_Gamble_01::T_Gamble_01() {
    if (ScreenPicture(kPictureNames[kMachine]) == nullptr) {
        LoadAniToUI(R"(data\Ani\Gamble.Ani)");
        LoadAniToUI(R"(data\Ani\Gamble_01.Ani)");
    }
    for (int k = 0; k < kPictureCount; ++k) {
        Pictures[static_cast<size_t>(k)] = ScreenPicture(kPictureNames[k]);
    }
}

T_Gamble_01::~T_Gamble_01() { Gamble_01 = nullptr; }

int32_t T_Gamble_01::WrapIndex(int32_t n, int32_t m) {
    if (n == 0) {
        return 1;
    }
    const int32_t rest = n % m;
    return rest == 0 ? m : rest;
}

int32_t T_Gamble_01::RingCell(int32_t n) {
    // A negative position cannot arise from the lamp's unsigned counters;
    // it is folded into the ring all the same.
    return (WrapIndex(n, kRingCells) - 1 + kRingCells) % kRingCells;
}

int32_t T_Gamble_01::BetTotal() const { return Total(Bets); }

void T_Gamble_01::Run() {
    if (QuitFlag != 0) {
        return;
    }
    if (RoundNo > kLastRound + 1) {
        CloseGamble_01();  // frees this screen
        return;
    }
    if (TickSet(kHoldTick)) {
        HoldCount = GData.LeftHeld > 0 ? HoldCount + 1 : 0;
    }
    T_VornMain& main = *GameMain;
    main.DrawPic(main.PicTable[kBackdrop], 0, 0, kModePlain, 0);
    main.DrawPic(Pictures[kMachine], kMachineX, kMachineY, kModePlain, 0);
    if (const T_PlayerData* player = CurrentPlayer(); player != nullptr && player->Role >= 0 &&
                                                      player->Role < kRoleCount) {
        main.DrawPic(main.PicTable[static_cast<size_t>(player->Role)], kPortraitX, kPortraitY, kModePlain, 0);
    }
    DrawNumber(std::max(0, CashUnits() - BetTotal()), SlotMoneyPlace.x, SlotMoneyPlace.y, 0);

    switch (State) {
        case kBetting: BetPhase(); break;
        case kLampRunning: RunLight(); break;
        case kSettling: Settle(); break;
        case kShowingResult: ShowResult(); break;
        case kPayingOut: PayOut(); break;
        default: break;
    }

    DrawNumber(Win / kMoneyPerUnit, SlotWinPlace.x, SlotWinPlace.y, 0);
    DrawNumber(GameData.Jackpot, SlotJackpotPlace.x, SlotJackpotPlace.y, static_cast<int32_t>(kJackpotTint));
    BetButtons();
    main.DrawPic(Pictures[kOverlay], kMachineX, kMachineY, kModePlain, 0);

    if (main.DarkCasinoButton(kHelpX, kHelpY) == kButtonClicked) {
        OpenHelp(1);
    }
    // Leaving is offered only while nothing lies on the table.
    if (BetTotal() == 0 && main.QuitButton(kQuitX, kQuitY) == kButtonClicked) {
        CloseGamble_01();  // frees this screen
        return;
    }
    if (State == kBetweenRounds) {
        OpenRound(RoundNo, RoundNo == 1 ? kFirstRoundFade : kLaterRoundFade);
        ++RoundNo;
        State = kBetting;
    }
}

void T_Gamble_01::BetPhase() {
    T_VornMain& main = *GameMain;
    DrawLamp(Light, kIdleLamp);
    if (main.HiliteButton(Pictures[kStart], Pictures[kStartPressed], kStartX, kStartY) == kButtonClicked) {
        main.PlaySound(kSoundButton);
        if (BetTotal() == 0) {
            // Start on an empty table repeats the last spin's bets, if the
            // cash still covers them; nothing spins yet.
            if (Total(LastBets) <= CashUnits()) {
                Bets = LastBets;
            }
        } else {
            const SlotResult result = ChooseSlotResult();
            State = kLampRunning;
            Kind = result.kind;
            Target = static_cast<uint8_t>(result.cell + kRunLength);
            Light = static_cast<uint8_t>(WrapIndex(Light, kRingCells));
            LightStart = Light;
            StepCount = 0;
            LastBets = Bets;
        }
    }
    // Nothing has been taken yet, so cancelling refunds nothing.
    if (BetTotal() > 0 &&
        main.HiliteButton(Pictures[kCancel], Pictures[kCancelPressed], kCancelX, kCancelY) == kButtonClicked) {
        main.PlaySound(kSoundButton);
        Bets.fill(0);
    }
}

void T_Gamble_01::RunLight() {
    if (Target == 0 || Light == Target) {
        return;
    }
    if (TickSet(kLampTick)) {
        ++StepCount;
        // Slow at first, faster every four steps, then one step per event
        // up to the end.
        const int32_t done = Light - LightStart;
        const int32_t every = done < 4 ? 8 : done < 8 ? 4 : done < 12 ? 2 : 1;
        if (StepCount % every == 0) {
            GameMain->PlaySound(kSoundLampStep);
            ++Light;
            if (Light >= Target) {
                State = kSettling;
                Light = Target;
            }
        }
    }
    DrawLamp(Light, kRunningLamp);
}

void T_Gamble_01::Settle() {
    if (Light != Target || Light == 0) {
        return;
    }
    const int32_t slot = PayingSlot(Kind);
    Win = slot >= 0 ? Bets[static_cast<size_t>(slot)] * kMoneyPerUnit * SlotKindOdds[Kind] : 0;
    if (Win > 0) {
        GameMain->PlaySound(IsJackpotKind(Kind) ? kSoundJackpotKind : kSoundWin);
    } else {
        // A losing round feeds the jackpot with its units, not their money.
        GameData.Jackpot = ClampedSum(GameData.Jackpot, BetTotal());
        GameMain->PlaySound(kSoundLoss);
    }
    if (IsJackpotKind(Kind) && Win > 0) {
        AllLamps = 255;
        if (GameData.Jackpot >= kJackpotPaysFrom) {
            Win = ClampedSum(Win, int64_t{GameData.Jackpot} * kMoneyPerUnit);
            GameData.Jackpot = kJackpotRestart;
        }
    }
    State = kShowingResult;
}

void T_Gamble_01::ShowResult() {
    if (TickSet(kBlinkTick)) {
        ++Blink;
    }
    if (Win == 0 || Blink > 1) {
        Blink = 0;
    }
    if (AllLamps != 0) {
        for (int32_t cell = 1; cell <= kRingCells; ++cell) {
            DrawLamp(cell, Blink == 0 ? kIdleLamp : kResultLamp);
        }
    }
    const uint32_t colour = Blink == 0 ? kResultLamp : kResultLampLit;
    DrawLamp(Light, colour);
    // The paying slot is marked even when nothing lies on it.
    const int32_t paying = PayingSlot(Kind);
    for (int32_t s = 0; s < kBetSlots; ++s) {
        if (s == paying) {
            GameMain->DrawPic(Pictures[kBetButton], kSlotX + kSlotPitch * s, kSlotY, kModeTinted,
                              static_cast<int32_t>(colour));
        }
        DrawBet(Bets[static_cast<size_t>(s)], kBetDigitsX + kSlotPitch * s, kBetDigitsY);
    }
    GameMain->DrawMouseClick(kMarkerX, kMarkerY);
    // Any release confirms; it is left for the rest of the frame.
    if (GData.LeftUp > 0) {
        GameMain->AddMoney(static_cast<int16_t>(GameData.CurPlayerNo - 1), -(BetTotal() * kMoneyPerUnit));
        Bets.fill(0);
        State = kPayingOut;
        AllLamps = 0;
    }
}

void T_Gamble_01::PayOut() {
    if (Win < 1) {
        State = kBetweenRounds;
        return;
    }
    if (!TickSet(kFastTick)) {
        return;
    }
    GameMain->PlaySound(kSoundPayout);
    const int32_t step = std::min(kPayoutStep, Win);
    Win -= step;
    if (T_PlayerData* player = CurrentPlayer(); player != nullptr) {
        player->Cash = ClampedSum(player->Cash, step);
    }
}

void T_Gamble_01::BetButtons() {
    const int32_t avail = CashUnits() - BetTotal();
    if (Win != 0) {
        return;
    }
    const bool repeat = HoldCount > kHoldBeforeRepeat && TickSet(kFastTick);
    for (int32_t s = 0; s < kBetSlots; ++s) {
        uint8_t& bet = Bets[static_cast<size_t>(s)];
        const uint8_t r = GameMain->HiliteButton(Pictures[kBetButton], nullptr, kSlotX + kSlotPitch * s, kSlotY);
        const bool press = r == kButtonClicked || (r == kButtonHeld && repeat);
        if (press && State == kBetting && avail > 0) {
            bet = static_cast<uint8_t>(bet + 1);
            GameMain->PlaySound(kSoundBet);
        }
        bet = std::min(bet, kMaxBet);
        DrawBet(bet, kBetDigitsX + kSlotPitch * s, kBetDigitsY);
    }
}

void T_Gamble_01::DrawDigit(int digit, int32_t x, int32_t y, uint32_t colour, int32_t mode) {
    const PicRef pic = Pictures[static_cast<size_t>(kDigit0 + digit)];
    if (pic == nullptr) {
        return;
    }
    zo_Show_Picture_By_Number(GData.ScreenW, GData.ScreenH, GData.BackBuffer, pic->Number, x, y, colour, mode, 0);
}

void T_Gamble_01::DrawNumber(int32_t value, int32_t x, int32_t y, int32_t colour) {
    std::string digits = std::to_string(std::max(0, value));
    if (digits.size() < static_cast<size_t>(kMinDigits)) {
        digits.insert(0, static_cast<size_t>(kMinDigits) - digits.size(), '0');
    }
    const int32_t count = static_cast<int32_t>(digits.size());
    const int32_t pitch = count <= kMinDigits ? kDigitPitch : kDigitSpan / (count - 1);
    const int32_t mode = colour == 0 ? kModePlain : kModeTinted;
    for (int32_t k = 0; k < count; ++k) {
        DrawDigit(digits[static_cast<size_t>(k)] - '0', x + pitch * k, y, static_cast<uint32_t>(colour), mode);
    }
}

void T_Gamble_01::DrawBet(int32_t value, int32_t x, int32_t y) {
    const int32_t twoDigits = ((value % 100) + 100) % 100;
    DrawDigit(twoDigits / 10, x, y, 0, kModePlain);
    DrawDigit(twoDigits % 10, x + kDigitPitch, y, 0, kModePlain);
}

void T_Gamble_01::DrawLamp(int32_t lampPos, uint32_t colour) {
    const RingPos& pos = SlotRingPos[static_cast<size_t>(RingCell(lampPos))];
    GameMain->DrawPic(Pictures[kLamp], pos.x, pos.y, kModeTinted, static_cast<int32_t>(colour));
}

// ---- opening and closing ----

void OpenGamble_01() {
    if (Gamble_01 != nullptr) {
        return;
    }
    AddScreen(Gamble_01, std::make_unique<T_Gamble_01>());
    // The screen's first frame, between the fades, opens round 1's banner.
    FadeToTopScreen();
    zo_MMP3_Load(R"(data\music\Gamble01.mp3)");
    if (GameData.SoundOn != 0) {
        zo_MMP3_Play(-1);
    }
}

void CloseGamble_01() {
    if (Gamble_01 == nullptr) {
        return;
    }
    // Leaving while a win is still being counted out pays the rest at once:
    // the player has seen it won.
    if (T_PlayerData* player = CurrentPlayer(); player != nullptr && Gamble_01->Win > 0) {
        player->Cash = ClampedSum(player->Cash, Gamble_01->Win);
    }
    RemoveScreen(Gamble_01);
    PlayBoardMusic();
    EndTurnOnceArrived(kEndPause);
    FadeToTopScreen();
}
