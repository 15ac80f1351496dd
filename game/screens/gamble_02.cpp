/*
 * Runs a betting table over three reels as a state machine stepped by Run: bets, spin, result,
 * payout, a short pause, then the next round. Chips stay in one shared list from the click that
 * buys them until they are refunded or paid out, and leaving is offered while that list is empty.
 * The reel values are kept once the reels stop, and the win sound, the blinking fields and the
 * payout evaluate those same values, so the three agree. Cash lives in GameData and changes when a
 * chip is bought, refunded or wins. Closing frees the screen object, so nothing may touch it
 * afterwards.
 */
#include "game/screens/gamble_02.h"

#include <algorithm>
#include <string>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/random.h"
#include "frame/screen_protocol.h"
#include "frame/text.h"
#include "game/record/game_state.h"
#include "game/rules/rules_basics.h"
#include "game/screens/casino_common.h"
#include "game/screens/help.h"
#include "game/screens/round.h"
#include "game/screens/screen_pictures.h"

T_Gamble_02* Gamble_02 = nullptr;

// Long odds on the rare sums and the triples, even money on big and small.
const std::array<int32_t, kGambleFields + 1> TableOdds = {
    0, 20, 12, 8, 4, 4, 4, 4, 4, 4, 8, 12, 40, 40, 40, 40, 40, 2, 2,
};

// A row holds X, Y, W, H and the label position, and its index is the field number, so the order
// must match TableOdds. The same rectangle takes the clicks, limits where a chip may lie and is
// filled when the field wins.
const std::array<T_GambleField, kGambleFields + 1> TableFields = {{
    {0, 0, 0, 0, 0, 0},
    {585, 103, 91, 63, 637, 145},  // sum 1
    {686, 103, 91, 63, 737, 145},
    {585, 176, 91, 63, 637, 217},
    {686, 176, 91, 63, 737, 217},
    {585, 249, 91, 63, 637, 291},
    {686, 249, 91, 63, 737, 291},  // sum 6
    {383, 103, 91, 63, 437, 145},  // sum 7
    {484, 103, 91, 63, 537, 145},
    {383, 176, 91, 63, 437, 217},
    {484, 176, 91, 63, 537, 217},
    {383, 249, 91, 63, 437, 291},
    {484, 249, 91, 63, 537, 291},  // sum 12
    {383, 322, 91, 63, 437, 363},  // three 1s
    {484, 322, 91, 63, 537, 363},
    {585, 322, 91, 63, 637, 363},
    {686, 322, 91, 63, 737, 363},  // three 4s
    {383, 29, 189, 61, 533, 69},   // big
    {587, 29, 189, 61, 737, 69},   // small
}};

// Reels 2, 2, 2 give sum 6, triple field 14 and small, since big starts at 7. Reels 0, 3, 4 give
// sum 7, no triple and big. Reel 3 starts at 1, so the sum is at least 1 and three zeros cannot
// arise.
T_GambleResult EvaluateReels(uint8_t reel1, uint8_t reel2, uint8_t reel3) {
    T_GambleResult result;
    result.Sum = static_cast<uint8_t>(reel1 + reel2 + reel3);
    result.Triple = reel1 == reel2 && reel2 == reel3 ? static_cast<uint8_t>(reel1 + 12) : 0;
    result.Side = result.Sum > 6 ? kBigField : kSmallField;
    return result;
}

namespace {

constexpr const char* kPackage = R"(data\Ani\Gamble_02.Ani)";
constexpr const char* kProbe = "拉霸_01.tga";
constexpr const char* kMusic = R"(data\music\Gamble02.mp3)";

constexpr int kMediumPortrait = 8;  // + role
constexpr int32_t kSeatPanelX = 96;
constexpr int32_t kSeatPitch = 144;
constexpr int32_t kChipSampleX = 8;
constexpr int32_t kChipSampleY = 8;
constexpr int32_t kCashX = 32;
constexpr int32_t kCashY = 56;
constexpr int32_t kCashRight = 146;  // two pixels short of the portrait's frame
constexpr int32_t kTableX = 374;
constexpr int32_t kTableY = 20;
constexpr int32_t kPriceX = 390;
constexpr int32_t kPriceY = 550;
constexpr int32_t kReelsX = 374;
constexpr int32_t kReelsY = 400;
constexpr int32_t kStartX = 640;
constexpr int32_t kStartY = 410;
constexpr int32_t kCancelX = 640;
constexpr int32_t kCancelY = 460;
constexpr int32_t kResultMarkX = 622;
constexpr int32_t kResultMarkY = 392;
constexpr int32_t kHelpX = 244;
constexpr int32_t kHelpY = 0;
constexpr int32_t kQuitX = 0;
constexpr int32_t kQuitY = 544;
constexpr uint8_t kHelpPage = 2;
constexpr uint8_t kLastRound = 10;
constexpr uint8_t kFirstBannerStep = 10;
constexpr uint8_t kLaterBannerStep = 35;
// The chip hangs from the pointer a little left of and above its centre.
constexpr int16_t kChipGripX = 24;
constexpr int16_t kChipGripY = 16;
// How far a chip may hang below the bottom of its field.
constexpr int16_t kChipOverhang = 10;

constexpr int kSpinTick = 9;
constexpr int kSpinFrameTick = 6;
constexpr int kBlinkTick = 12;
constexpr int kPauseTick = 8;
// Counted in ticks from the start of the spin, not as gaps: reel 2 stops four ticks after reel 1,
// and reel 3 four ticks after reel 2.
constexpr std::array<uint8_t, 4> kReelStops = {0, 16, 20, 24};  // reels 1..3
// A stopped reel holds 0..4, so the two turning pictures 5 and 6 cannot be mistaken for a result.
constexpr std::array<uint8_t, 8> ReelSpinFace = {5, 6, 5, 6, 5, 6, 5, 6};
constexpr uint8_t kPayoutPause = 12;

constexpr int32_t kStartSound = 46;
constexpr int32_t kStartSound2 = 52;
constexpr int32_t kWinSound = 47;
constexpr int32_t kChipSound = 48;
constexpr int32_t kLossSound = 49;
constexpr int32_t kCancelSound = 50;

constexpr int32_t kWhite = 0xFFFFFF;

bool TickSet(int flag) { return zo_Get_Tick_Data()[flag] != 0; }

// Guards the arrays reached through a seat: Colours is indexed by the seat itself, Players by seat
// - 1, and 0 stands for no seat.
bool ValidSeat(int seat) { return seat >= 1 && seat <= kSeatCount; }

// Seats a person held at set-up that are still in the game take part.
bool SeatBets(int seat) {
    if (seat < 1 || seat > SeatCount()) {
        return false;
    }
    // Seats count from 1 but Status from 0, so the range test has to come before this index.
    const T_PlayerStatus& status = GameData.Status[seat - 1];
    return status.Bankrupt == 0 && status.ComputerSeat == 0;
}

// The win is gross, because the price already left the owner's cash when the chip was dropped: on
// big or small, odds of 2 bring 2000, a net gain of 1000. After reels 2, 2, 2 a chip on field 14
// brings 40 * 1000 = 40000 and one on field 6 brings 4000.
int32_t ChipWin(const T_GambleChip& chip, uint8_t sum, uint8_t triple, uint8_t side) {
    if (chip.Owner <= 0) {
        return 0;
    }
    const int field = chip.Field;
    // The three values are matched within their own ranges of fields: 1..12, 13..16 and 17..18.
    // Triple is 0 when the reels differ, and the lower bound keeps that 0 from counting as a hit.
    const bool hit = (field == sum && sum >= 1 && sum < kFirstTripleField) ||
                     (field == triple && triple >= kFirstTripleField && triple < kBigField) ||
                     (field == side && (side == kBigField || side == kSmallField));
    return hit ? TableOdds[static_cast<size_t>(field)] * kChipPrice : 0;
}

void FillField(int field) {
    // Field 0 returns without drawing, which lets ShowResult pass Triple on unchecked when the
    // reels differ.
    if (field < 1 || field > kGambleFields) {
        return;
    }
    const T_GambleField& f = TableFields[static_cast<size_t>(field)];
    zo_Clipper_Alpha_Fill(GData.ScreenW, GData.ScreenH, GData.BackBuffer, GData.ScreenW * 2, f.X, f.Y, f.W, f.H,
                          zo_ARGB(85, 255, 255, 255), 0);
}

}  // namespace

T_Gamble_02::T_Gamble_02() {
    LoadPackageUnlessKnown(kProbe, kPackage);
    TablePic = ScreenPicture(kProbe);
    // The index equals the reel value, so DrawReels can use a value directly. Entry 0 stays null
    // because a reel at 0 shows no picture.
    for (size_t face = 1; face < ReelPics.size(); ++face) {
        ReelPics[face] = ScreenPicture("拉霸_number_0" + std::to_string(face) + ".tga");
    }
    ChipPic = ScreenPicture("拉霸_piece.tga");
    StartPic = ScreenPicture("拉霸_start_01.tga");
    StartPressedPic = ScreenPicture("拉霸_start_02.tga");
    CancelPic = ScreenPicture("拉霸_cancel_01.tga");
    CancelPressedPic = ScreenPicture("拉霸_cancel_02.tga");

    // The lowest seat that may bet holds the chips until a portrait is clicked. If there is none,
    // Bettor stays 0 and PlaceChip refuses.
    for (int seat = 1; seat <= SeatCount(); ++seat) {
        if (SeatBets(seat)) {
            Bettor = static_cast<int16_t>(seat);
            break;
        }
    }
    Colours = {0, zo_ARGB(175, 255, 247, 92), zo_ARGB(175, 255, 97, 112), zo_ARGB(175, 117, 215, 255),
               zo_ARGB(175, 179, 252, 119)};
}

T_Gamble_02::~T_Gamble_02() {
    // Cleared only if it still points here, so destroying another instance would leave an open
    // table's pointer alone.
    if (Gamble_02 == this) {
        Gamble_02 = nullptr;
    }
}

void T_Gamble_02::Run() {
    if (QuitFlag != 0) {
        return;
    }
    // RoundNo is raised as a round opens, so it reads 2 during round 1 and 11 during round 10.
    // After the tenth pause it becomes 12, and this test then closes the table.
    if (RoundNo > kLastRound + 1) {
        CloseGamble_02();  // frees this screen
        return;
    }
    GameMain->DrawBackground();
    // Comes before the state's handler, so a click on a portrait changes Bettor before BetPhase
    // uses it in the same frame.
    DrawSeats();
    GameMain->DrawPic(TablePic, kTableX, kTableY, 0, 0);
    DrawOdds();
    GameMain->DrawNumber(kChipPrice, kPriceX, kPriceY);
    switch (State) {
        case gsBetting: BetPhase(); break;
        case gsSpinning: Spin(); break;
        case gsResult: ShowResult(); break;
        case gsPaying: PayOut(); break;
        case gsPause: CountPause(); break;
        default: break;
    }
    if (GameMain->DarkCasinoButton(kHelpX, kHelpY) == kButtonClicked) {
        OpenHelp(kHelpPage);
    }
    // Chips on the table are cash already spent, so the way out waits until they are refunded or
    // settled. The test follows the switch, so a cancel in this frame already counts.
    if (Chips.empty() && GameMain->QuitButton(kQuitX, kQuitY) == kButtonClicked) {
        CloseGamble_02();  // frees this screen
        return;
    }
    // A new screen starts in this state, so the first Run opens round 1. Later CountPause sets it,
    // and the next round opens in that same frame.
    if (State == gsBetweenRounds) {
        // The call after the last round opens no banner; the next frame
        // closes the table.
        OpenRound(RoundNo, RoundNo == 1 ? kFirstBannerStep : kLaterBannerStep);
        ++RoundNo;
        State = gsBetting;
    }
}

// Text up to 114 pixels wide starts at 32. A width of 130 gives 146 - 130 = 16, so longer amounts
// grow to the left and keep their right end at 146.
int32_t SeatCashX(const std::string& cash) { return std::min(kCashX, kCashRight - TText::Width24(cash)); }

void T_Gamble_02::DrawSeats() {
    for (int seat = 1; seat <= SeatCount(); ++seat) {
        if (!SeatBets(seat)) {
            continue;
        }
        const T_PlayerData& player = GameData.Players[seat - 1];
        const int role = std::clamp<int>(player.Role, 0, kRoleCount - 1);
        const int32_t top = kSeatPitch * (seat - 1);
        PicRef portrait = GameMain->PicTable[static_cast<size_t>(kMediumPortrait + role)];
        // Portraits react in every state, even while the reels turn. Chips already placed keep the
        // Owner they were bought with.
        if (GameMain->GlowButton(portrait, portrait, kSeatPanelX, top) == kButtonClicked) {
            Bettor = static_cast<int16_t>(seat);
        }
        DrawPicExactly(ChipPic, kChipSampleX, kChipSampleY + top, 7, Colours[static_cast<size_t>(seat)]);
        if (TextObj != nullptr) {
            const std::string cash = std::to_string(player.Cash);
            TextObj->ShowText24(cash, SeatCashX(cash), kCashY + top, kWhite);
        }
    }
}

void T_Gamble_02::DrawOdds() {
    if (TextObj == nullptr) {
        return;
    }
    const auto yellow = static_cast<int32_t>(zo_ARGB(0, 255, 255, 0));
    for (int field = 1; field <= kGambleFields; ++field) {
        const T_GambleField& f = TableFields[static_cast<size_t>(field)];
        TextObj->ShowText18("x" + std::to_string(TableOdds[static_cast<size_t>(field)]), f.LabelX, f.LabelY, yellow);
    }
}

// The checks come before any change, so a refused chip costs nothing and makes no sound. With the
// mouse at 590, 110 on field 1 (left 585, top 103) the grip gives 566, 94, which the left and top
// limits raise to 585, 103.
void T_Gamble_02::PlaceChip(int16_t seat, int16_t field, int16_t mouseX, int16_t mouseY, int16_t left, int16_t top,
                            int16_t width, int16_t height) {
    if (!ValidSeat(seat) || field < 1 || field > kGambleFields) {
        return;
    }
    T_PlayerData& player = GameData.Players[seat - 1];
    if (player.Cash < kChipPrice) {
        return;
    }
    GameMain->PlaySound(kChipSound);
    player.Cash -= kChipPrice;
    const int32_t w = ChipPic != nullptr ? ChipPic->Width : 0;
    const int32_t h = ChipPic != nullptr ? ChipPic->Height : 0;
    int32_t x = mouseX - kChipGripX;
    int32_t y = mouseY - kChipGripY;
    if (x < left) {
        x = left;
    }
    if (y < top) {
        y = top;
    }
    if (x + w > left + width) {
        x = left + width - w;
    }
    // Ten pixels of the chip's height are left out of the test, so on field 1, which ends at 103 +
    // 63 = 166, a chip may reach down to 176.
    if (y + h - kChipOverhang > top + height) {
        y = top + height - (h - kChipOverhang);
    }
    Chips.push_back({field, static_cast<int16_t>(x), static_cast<int16_t>(y), seat});
}

void T_Gamble_02::DrawChips() {
    // Drawn in the order of placing, so a newer chip lies over an older one.
    for (const T_GambleChip& chip : Chips) {
        const uint32_t colour = ValidSeat(chip.Owner) ? Colours[static_cast<size_t>(chip.Owner)] : 0;
        DrawPicExactly(ChipPic, chip.X, chip.Y, 7, colour);
    }
}

void T_Gamble_02::FreeChips() { Chips.clear(); }

// Gives back the same constant that PlaceChip took, so a cancel leaves the cash as it was before
// the bets. The list is cleared afterwards, or the same chips could be refunded again.
void T_Gamble_02::RefundChips() {
    for (const T_GambleChip& chip : Chips) {
        if (ValidSeat(chip.Owner)) {
            T_PlayerData& owner = GameData.Players[chip.Owner - 1];
            owner.Cash = ClampedSum(owner.Cash, kChipPrice);
        }
    }
    FreeChips();
}

// Adds up the wins of all seats together. Spin asks only whether the total is above 0, so one
// winning chip of any seat brings the win sound.
int32_t T_Gamble_02::WinTotal(uint8_t sum, uint8_t triple, uint8_t side) const {
    int32_t total = 0;
    for (const T_GambleChip& chip : Chips) {
        total = ClampedSum(total, ChipWin(chip, sum, triple, side));
    }
    return total;
}

// Losing chips need no charge here, as their price was taken when they were dropped. Clearing the
// list keeps the hit ones from being paid twice.
void T_Gamble_02::PayChips(uint8_t sum, uint8_t triple, uint8_t side) {
    for (const T_GambleChip& chip : Chips) {
        const int32_t win = ChipWin(chip, sum, triple, side);
        if (win > 0 && ValidSeat(chip.Owner)) {
            T_PlayerData& owner = GameData.Players[chip.Owner - 1];
            owner.Cash = ClampedSum(owner.Cash, win);
        }
    }
    FreeChips();
}

void T_Gamble_02::DrawReels(uint8_t reel1, uint8_t reel2, uint8_t reel3, uint8_t spinFace, int32_t x, int32_t y) {
    const uint8_t values[kReels] = {reel1, reel2, reel3};
    const int32_t columns[kReels] = {24, 98, 176};
    for (int k = 0; k < kReels; ++k) {
        uint8_t face = values[k];
        // A value above 4 marks a reel still turning and takes the shared moving face. A stopped 0
        // fails the next test and leaves its column blank.
        if (face > 4) {
            face = spinFace;
        }
        if (face >= 1 && face < ReelPics.size()) {
            DrawPicExactly(ReelPics[face], x + columns[k], y + 16, 0, 0);
        }
    }
}

void T_Gamble_02::BetPhase() {
    // Both buttons exist only with a chip on the table, so an empty table cannot be spun.
    if (!Chips.empty()) {
        if (GameMain->HiliteButton(StartPic, StartPressedPic, kStartX, kStartY) == kButtonClicked) {
            GameMain->PlaySound(kStartSound);
            GameMain->PlaySound(kStartSound2);
            // Spin draws a number only for a reel that reads kSpinning, so without this reset the
            // last throw would stand.
            ReelTicks = {0, 0, 0, 0};
            Reels = {0, kSpinning, kSpinning, kSpinning};
            State = gsSpinning;
        }
        if (GameMain->HiliteButton(CancelPic, CancelPressedPic, kCancelX, kCancelY) == kButtonClicked) {
            GameMain->PlaySound(kCancelSound);
            RefundChips();
        }
    }
    for (int field = 1; field <= kGambleFields; ++field) {
        const T_GambleField& f = TableFields[static_cast<size_t>(field)];
        if (GameMain->RectButton(f.X, f.Y, f.W, f.H) == kButtonClicked) {
            PlaceChip(Bettor, static_cast<int16_t>(field), static_cast<int16_t>(GData.MouseX),
                      static_cast<int16_t>(GData.MouseY), f.X, f.Y, f.W, f.H);
        }
    }
    DrawChips();
    const uint32_t cursorColour = ValidSeat(Bettor) ? Colours[static_cast<size_t>(Bettor)] : 0;
    // Uses the same grip as PlaceChip, so a dropped chip lands where it is shown unless the limits
    // of the field shift it.
    DrawPicExactly(ChipPic, GData.MouseX - kChipGripX, GData.MouseY - kChipGripY, 7, cursorColour);
}

void T_Gamble_02::Spin() {
    if (TickSet(kSpinTick)) {
        for (int k = 1; k <= kReels; ++k) {
            // Capped at the stop, so the equality tests below still hold for a reel that stopped
            // earlier.
            ReelTicks[k] = std::min<uint8_t>(static_cast<uint8_t>(ReelTicks[k] + 1), kReelStops[k]);
        }
        // The counter rests at its stop on later ticks, so it is the kSpinning test that makes the
        // number be drawn once.
        if (ReelTicks[1] == kReelStops[1] && Reels[1] == kSpinning) {
            Reels[1] = static_cast<uint8_t>(RandomPlusTick(1000, 5));
        }
        if (ReelTicks[2] == kReelStops[2] && Reels[2] == kSpinning) {
            Reels[2] = static_cast<uint8_t>(RandomPlusTick(1000, 5));
        }
        if (ReelTicks[3] == kReelStops[3] && Reels[3] == kSpinning) {
            // Shifted up by one to give 1..4, which keeps the sum on a real field.
            Reels[3] = static_cast<uint8_t>(RandomPlusTick(1000, 4) + 1);
        }
        // Holds first on tick 24, the same tick on which reel 3 gets its value, so the result is
        // complete when it is evaluated.
        if (ReelTicks[1] == kReelStops[1] && ReelTicks[2] == kReelStops[2] && ReelTicks[3] == kReelStops[3]) {
            const T_GambleResult result = Result();
            const bool won = WinTotal(result.Sum, result.Triple, result.Side) > 0;
            GameMain->PlaySound(won ? kWinSound : kLossSound);
            State = gsResult;
        }
    }
    if (TickSet(kSpinFrameTick)) {
        SpinFrame = static_cast<uint8_t>((SpinFrame + 1) % ReelSpinFace.size());
    }
    DrawReels(Reels[1], Reels[2], Reels[3], ReelSpinFace[SpinFrame % ReelSpinFace.size()], kReelsX, kReelsY);
    DrawChips();
}

void T_Gamble_02::ShowResult() {
    if (TickSet(kBlinkTick)) {
        Blink = Blink >= 1 ? 0 : 1;
    }
    if (Blink == 1) {
        const T_GambleResult result = Result();
        FillField(result.Sum);
        FillField(result.Triple);
        FillField(result.Side);
    }
    DrawReels(Reels[1], Reels[2], Reels[3], ReelSpinFace[SpinFrame % ReelSpinFace.size()], kReelsX, kReelsY);
    DrawChips();
    GameMain->DrawMouseClick(kResultMarkX, kResultMarkY);
    // A release of the left button moves on wherever the pointer is; until then the result keeps
    // blinking.
    if (GData.LeftUp > 0) {
        State = gsPaying;
    }
}

// Takes a single frame: the state changes in the same call that pays, and the chips are gone
// before the pause begins.
void T_Gamble_02::PayOut() {
    const T_GambleResult result = Result();
    PayChips(result.Sum, result.Triple, result.Side);
    Pause = kPayoutPause;
    State = gsPause;
}

void T_Gamble_02::CountPause() {
    // Twelve ticks of this flag pass before the next round; frames without a tick leave the count
    // alone.
    if (TickSet(kPauseTick) && Pause > 0) {
        --Pause;
    }
    if (Pause == 0) {
        State = gsBetweenRounds;
    }
}

void OpenGamble_02() {
    if (Gamble_02 != nullptr) {
        return;
    }
    // Added before the fade, so that the fade leads to this table and not to the screen below it.
    AddScreen(Gamble_02, std::make_unique<T_Gamble_02>());
    FadeToTopScreen();
    PlayCasinoMusic(kMusic);
}

void CloseGamble_02() {
    if (Gamble_02 != nullptr) {
        LeaveCasino(Gamble_02);
    }
}
