/*
 * Plays one two-card duel in which the best hand takes a stake from every other seat still in the
 * game, then closes itself. Opening the screen shuffles a forty-card deck and fixes the stakes;
 * Run then goes through first cards, second cards, scoring, outcome and a countdown. A card leaves
 * the shared deck when its entry is set to 0, so it cannot be dealt twice. DealSeat carries the
 * turn through both deals. The stakes move between the records in GameData once, in the call that
 * shows the outcome.
 */
#include "game/screens/gamble_03.h"

#include <algorithm>
#include <memory>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/random.h"
#include "frame/screen_protocol.h"
#include "frame/text.h"
#include "game/boxes/msg_box.h"
#include "game/record/game_state.h"
#include "game/record/game_tables.h"
#include "game/rules/notices.h"
#include "game/rules/rules_basics.h"
#include "game/rules/rules_text.h"
#include "game/screens/casino_common.h"
#include "game/screens/help.h"
#include "game/screens/screen_pictures.h"
#include "platform/platform.h"

T_Gamble_03* Gamble_03 = nullptr;

// A pair decides first, then the last digit of the sum, then the higher single card. Cards 3 and
// 15 give 251 + 8 * 10000 = 80251. Cards 7 and 17 are a pair and give 491 + 4 * 10000 + 7 * 100000
// = 740491.
int32_t HandScore(uint8_t first, uint8_t second) {
    // A ten counts highest of the single cards; c / 10 parts cards of one
    // rank, so no two cards score alike.
    const auto single = [](int card) {
        const int value = card % 10;
        return (value == 0 ? 900 : 10 * value * value) + card / 10;
    };
    // The single-card part is at most 904, so it cannot outweigh one step of 10000. Two hands from
    // one deck cannot tie, since an equal single part would need the same card in both.
    int32_t score = std::max(single(first), single(second)) + (first + second) % 10 * 10000;
    // The lowest pair, two ones, scores over 120000 and so beats the best unpaired hand of 90904.
    // Tens have value 0 and need their own amount to rank above a pair of nines.
    if (first % 10 == second % 10) {
        const int value = first % 10;
        score += value == 0 ? 1000000 : value * 100000;
    }
    return score;
}

namespace {

constexpr const char* kTablePackage = R"(data\Ani\Gamble_03.Ani)";
constexpr const char* kTableProbe = "暗黑賭場_01.TGA";
constexpr const char* kCardPackage = R"(data\Ani\Card.Ani)";
constexpr const char* kCardProbe = "樸克牌背面.TGA";
constexpr const char* kMusic = R"(data\music\Gamble03.mp3)";
constexpr const char* kSuits[] = {"梅花", "方塊", "紅心", "黑桃"};

constexpr int kBackground = 31;
constexpr int kMediumPortrait = 8;  // + role
constexpr int32_t kTableX = 224;
constexpr int32_t kTableY = 0;
constexpr int32_t kDeckX = 54;
constexpr int32_t kDeckStep = 15;
constexpr int32_t kDeckY = 480;
constexpr int32_t kSecondCardShift = 20;
constexpr int32_t kPromptX = 232;
constexpr int32_t kPromptY = 262;
constexpr int32_t kHelpX = 244;
constexpr int32_t kHelpY = 0;
constexpr uint8_t kHelpPage = 3;
constexpr int32_t kResultBoxY = 196;
constexpr uint8_t kEndingPeriods = 6;
// CountDown compares only with 0, so what matters is that this is not 0.
constexpr uint8_t kDrawnAsBackground = 255;
constexpr int32_t kWhite = 0xFFFFFF;

constexpr int kDealTick = 14;
constexpr int kCountdownTick = 8;

constexpr int32_t kResultSound = 41;
constexpr int32_t kPickSound = 43;
constexpr int32_t kDealSound = 44;
constexpr int32_t kScoreSound = 45;

struct SeatPlaces {
    int32_t portraitX, portraitY;
    int32_t plateX, plateY;
    int32_t nameX, nameY;
    int32_t stakeX, stakeY;
    int32_t handX, handY;
};

// Seats 1 and 3 on the left, 2 and 4 on the right; entry 0 unused.
constexpr std::array<SeatPlaces, kSeatCount + 1> kSeats = {{
    {},
    {-48, 32, 32, 176, 48, 184, 48, 224, 232, 120},
    {528, 32, 608, 176, 624, 184, 624, 224, 456, 120},
    {-48, 256, 32, 400, 48, 408, 48, 448, 232, 336},
    {528, 256, 608, 400, 624, 408, 624, 448, 456, 336},
}};

bool TickSet(int flag) { return zo_Get_Tick_Data()[flag] != 0; }

// Seat 1..PlayerCount that has not gone out of the game.
bool InGame(int seat) { return seat >= 1 && seat <= SeatCount() && GameData.Status[seat - 1].Bankrupt == 0; }

// ChooseStake uses this test in both of its loops, so other kinds of land are neither counted nor
// staked.
bool IsPlot(const T_LandData& land) { return land.LandType == ltGoldLot || land.LandType == ltLot; }

// Keeps loops and index checks inside the Lands array whatever LandCount holds.
int LandLimit() { return std::clamp<int>(GameData.LandCount, 0, kMaxLands); }

// Seats out of the game up to PlayerCount are passed over.
void SkipSeatsOutOfGame(uint8_t& seat) {
    // May leave the seat one past the last when the remaining seats are out, so callers test
    // InGame again before dealing.
    while (seat <= SeatCount() && !InGame(seat)) {
        ++seat;
    }
}

std::string FaceName(int card) {
    // Taking 1 off first keeps a ten in its own suit: card 10 gives rank 10 of suit 0, card 11
    // rank 1 of suit 1, card 40 rank 10 of suit 3.
    const int rank = (card - 1) % 10 + 1;
    return std::string(kSuits[(card - 1) / 10]) + (rank < 10 ? "0" : "") + std::to_string(rank) + ".TGA";
}

}  // namespace

T_Gamble_03::T_Gamble_03() {
    LoadPackageUnlessKnown(kTableProbe, kTablePackage);
    LoadPackageUnlessKnown(kCardProbe, kCardPackage);
    TablePic = ScreenPicture(kTableProbe);
    OverlayPic = ScreenPicture("暗黑賭場_02.TGA");
    NamePlatePic = ScreenPicture("暗黑賭場_04.TGA");
    BackPic = ScreenPicture(kCardProbe);
    for (int card = 1; card <= kDeckSize; ++card) {
        FacePics[static_cast<size_t>(card)] = ScreenPicture(FaceName(card));
    }
    Shuffle(Deck);
    // Stakes are fixed at opening, so the text beside a portrait and the amount settled later are
    // the same.
    for (int seat = 1; seat <= SeatCount(); ++seat) {
        if (InGame(seat)) {
            ChooseStake(seat);
        }
    }
}

T_Gamble_03::~T_Gamble_03() {
    if (Gamble_03 == this) {
        Gamble_03 = nullptr;
    }
}

// Puts each id from 1 to 40 into the deck once. If index 39 is drawn and taken, the search goes on
// at 0. At most 39 ids are taken at any draw, so the inner loop ends.
void T_Gamble_03::Shuffle(std::array<uint8_t, kDeckSize>& deck) {
    std::array<bool, kDeckSize> taken{};
    for (uint8_t& entry : deck) {
        // The next free id at or above the drawn one, wrapping past the top.
        auto s = static_cast<size_t>(RandomPlusTick(kDeckSize, kDeckSize));
        while (taken[s]) {
            s = (s + 1) % kDeckSize;
        }
        taken[s] = true;
        // Ids start at 1 because 0 marks an entry whose card has been dealt.
        entry = static_cast<uint8_t>(s + 1);
    }
}

void T_Gamble_03::ChooseStake(int seat) {
    if (seat < 1 || seat > kSeatCount) {
        return;
    }
    const size_t i = static_cast<size_t>(seat);
    int plots = 0;
    for (int k = 0; k < LandLimit(); ++k) {
        plots += IsPlot(GameData.Lands[k]) && GameData.Lands[k].Owner == seat ? 1 : 0;
    }
    // Settle chooses between land and money by this flag, and StakeLand counts only while it is
    // set.
    StakesLand[i] = false;
    StakeLand[i] = 0;
    if (plots > 0) {
        // Counted among built plots only: with few built plots the draw often
        // passes them all and the seat stakes money.
        const int wanted = Random(1000) % plots + 1;
        // With five plots of which two are built, wanted lies in 1..5: 1 and 2 find a building,
        // while 3, 4 and 5 run through the loop without a match and leave the flag false.
        int built = 0;
        for (int k = 0; k < LandLimit(); ++k) {
            const T_LandData& land = GameData.Lands[k];
            if (IsPlot(land) && land.Owner == seat && land.Level > 0 && ++built == wanted) {
                StakesLand[i] = true;
                // An index into Lands, counted from 0, while Owner holds a seat number counted
                // from 1.
                StakeLand[i] = k;
                StakeText[i] = FieldText(land.LandName);
                break;
            }
        }
    }
    // The money stake is a fifth of cash and deposit together: 12000 and 8000 give 4000. The sum
    // is formed in 64 bits before it is divided.
    if (!StakesLand[i]) {
        const T_PlayerData& player = GameData.Players[seat - 1];
        // A seat in debt has nothing to stake: a negative stake would make
        // the winner pay the loser.
        StakeMoney[i] = static_cast<int32_t>(std::max<int64_t>(int64_t{player.Cash} + player.Deposit, 0) / 5);
        StakeText[i] = std::to_string(StakeMoney[i]);
    }
}

void T_Gamble_03::Run() {
    if (QuitFlag != 0) {
        return;
    }
    GameMain->DrawPic(GameMain->PicTable[kBackground], 0, 0, 0, 0);
    GameMain->DrawPic(TablePic, kTableX, kTableY, 0, 0);
    GameMain->DrawPic(OverlayPic, kTableX, kTableY, 0, 0);
    // Drawn before the phase is handled, so a card dealt in this frame shows in its hand from the
    // next one.
    DrawSeats();
    switch (Phase) {
        case dpFirstCards: DealFirst(); break;
        case dpSecondCards: DrawSecond(); break;
        case dpScoring: Score(); break;
        case dpResult: ShowOutcome(); break;
        case dpEnding:
            DrawDeck(-1, true);
            CountDown();
            // The count is not lowered while the table is drawn as a background, so this does not
            // free the screen in the middle of DrawAsBackground.
            if (Countdown == 0) {
                CloseGamble_03();  // frees this screen
                return;
            }
            break;
        default: break;
    }
    if (GameMain->DarkCasinoButton(kHelpX, kHelpY) == kButtonClicked) {
        OpenHelp(kHelpPage);
    }
}

void T_Gamble_03::DrawSeats() {
    for (int seat = 1; seat <= SeatCount(); ++seat) {
        if (!InGame(seat)) {
            continue;
        }
        const SeatPlaces& at = kSeats[static_cast<size_t>(seat)];
        const T_PlayerData& player = GameData.Players[seat - 1];
        const int role = std::clamp<int>(player.Role, 0, kRoleCount - 1);
        GameMain->DrawPic(GameMain->PicTable[static_cast<size_t>(kMediumPortrait + role)], at.portraitX, at.portraitY,
                          0, 0);
        DrawPicExactly(NamePlatePic, at.plateX, at.plateY, 0, 0);
        if (TextObj != nullptr) {
            TextObj->ShowText18(FieldText(player.Name), at.nameX, at.nameY, kWhite);
            TextObj->ShowText18(StakeText[static_cast<size_t>(seat)], at.stakeX, at.stakeY, kWhite);
        }
        const auto& hand = Hands[static_cast<size_t>(seat)];
        DrawHand(hand[0], hand[1], at.handX, at.handY);
    }
}

// A card of 0 has not been dealt yet and draws nothing, so the hands can be drawn in every phase.
void T_Gamble_03::DrawHand(int32_t first, int32_t second, int32_t x, int32_t y) {
    if (first >= 1 && first <= kDeckSize) {
        DrawPicExactly(FacePics[static_cast<size_t>(first)], x, y, 0, 0);
    }
    if (second >= 1 && second <= kDeckSize) {
        DrawPicExactly(FacePics[static_cast<size_t>(second)], x + kSecondCardShift, y, 0, 0);
    }
}

// The place comes from the index, so a dealt card leaves a gap: index 10 stays at 54 + 15 * 10 =
// 204. A highlighted value of -1 matches no index and lights nothing.
void T_Gamble_03::DrawDeck(int highlighted, bool faceUp) {
    for (int j = 0; j < kDeckSize; ++j) {
        const uint8_t card = Deck[static_cast<size_t>(j)];
        if (card == 0 || card > kDeckSize) {
            continue;
        }
        PicRef pic = faceUp ? FacePics[card] : BackPic;
        const bool lit = j == highlighted;
        DrawPicExactly(pic, kDeckX + kDeckStep * j, kDeckY, lit ? 7 : 0, lit ? zo_ARGB(155, 255, 255, 0) : 0);
    }
}

// Lowest means the first position still filled, not the lowest card: the deck is shuffled, so this
// is a random card. Returns 0 once the deck is empty.
uint8_t T_Gamble_03::TakeLowestCard() {
    for (uint8_t& entry : Deck) {
        if (entry != 0) {
            const uint8_t card = entry;
            entry = 0;
            return card;
        }
    }
    return 0;
}

// One seat gets its card per tick. With seat 2 of four out of the game, three ticks serve seats 1,
// 3 and 4.
void T_Gamble_03::DealFirst() {
    if (TickSet(kDealTick)) {
        GameMain->PlaySound(kDealSound);
        SkipSeatsOutOfGame(DealSeat);
        if (InGame(DealSeat)) {
            Hands[DealSeat][0] = TakeLowestCard();
        }
        ++DealSeat;
        if (DealSeat > SeatCount()) {
            // The second deal uses the same counter, so it has to start again at 1.
            DealSeat = 1;
            Phase = dpSecondCards;
        }
    }
    DrawDeck(-1, false);
}

void T_Gamble_03::DrawSecond() {
    // A pick raises DealSeat inside the loop below; the copy keeps the card going to the seat
    // whose turn it was.
    const uint8_t seat = DealSeat;
    if (InGame(seat) && GameData.Players[seat - 1].Computer == 0) {
        if (TextObj != nullptr) {
            const std::string prompt = DuelPrompt(FieldText(GameData.Players[seat - 1].Name));
            const bool bright = platform::GetTickCount() % 1000 <= 500;
            TextObj->ShowText18(prompt, kPromptX, kPromptY,
                                bright ? kWhite : static_cast<int32_t>(zo_ARGB(0, 255, 255, 80)));
        }
        int hovered = -1;
        // DrawDeck paints from left to right, so where cards overlap the right one is on top.
        // Testing from the right lets the visible card answer first, and the break on a hover
        // keeps the ones beneath it from lighting up too.
        for (int j = kDeckSize - 1; j >= 0; --j) {
            uint8_t& entry = Deck[static_cast<size_t>(j)];
            if (entry == 0) {
                continue;
            }
            const uint8_t result = GameMain->HiliteButton(BackPic, nullptr, kDeckX + kDeckStep * j, kDeckY);
            if (result == kButtonClicked) {
                GameMain->PlaySound(kPickSound);
                Hands[seat][1] = entry;
                entry = 0;
                ++DealSeat;
            } else if (result == kButtonHover) {
                hovered = j;
                break;
            }
        }
        DrawDeck(hovered, false);
    } else {
        // Computer seats draw at the pace of the deal, and seats out of the game are passed over
        // here as well.
        if (TickSet(kDealTick)) {
            GameMain->PlaySound(kDealSound);
            SkipSeatsOutOfGame(DealSeat);
            // A person reached here picks from the next frame on.
            if (InGame(DealSeat) && GameData.Players[DealSeat - 1].Computer != 0) {
                Hands[DealSeat][1] = TakeLowestCard();
                ++DealSeat;
            }
        }
        DrawDeck(-1, false);
    }
    // Also reached without a card being taken, when the skip runs past the last seat.
    if (DealSeat > SeatCount()) {
        Phase = dpScoring;
    }
}

void T_Gamble_03::Score() {
    GameMain->PlaySound(kScoreSound);
    // Seats out of the game keep 0, while a dealt hand scores at least 10, so an absent seat
    // cannot win.
    Scores = {};
    for (int seat = 1; seat <= SeatCount(); ++seat) {
        if (InGame(seat)) {
            const auto& hand = Hands[static_cast<size_t>(seat)];
            Scores[static_cast<size_t>(seat)] = HandScore(hand[0], hand[1]);
        }
    }
    // A winner must be strictly above every other entry. If nobody is in the game, all four are 0
    // and Winner stays 0.
    Winner = 0;
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        bool best = true;
        for (int other = 1; other <= kSeatCount; ++other) {
            best = best && (other == seat || Scores[static_cast<size_t>(seat)] > Scores[static_cast<size_t>(other)]);
        }
        if (best) {
            Winner = static_cast<uint8_t>(seat);
        }
    }
    Phase = dpResult;
}

void T_Gamble_03::ShowOutcome() {
    GameMain->PlaySound(kResultSound);
    DrawDeck(-1, true);
    // With Winner at 0 there is no box and no settlement, and the countdown simply follows.
    if (InGame(Winner)) {
        std::string text = DuelWinnerHeading(FieldText(GameData.Players[Winner - 1].Name));
        for (int seat = 1; seat <= SeatCount(); ++seat) {
            if (seat != Winner && InGame(seat)) {
                text += DuelStakeLine(StakeText[static_cast<size_t>(seat)]);
            }
        }
        ShowMsgBoxTime(text, MsgBoxTimeLong, 0, kResultBoxY, T_UI_Event::Bind(this, &T_Gamble_03::DrawAsBackground));
        Settle();
    }
    // Leaving the phase in the same call keeps the sound, the box and the settlement from coming
    // again on the next frame.
    Phase = dpEnding;
    Countdown = kEndingPeriods;
}

// The winner's own stake is left alone. If one loser staked 4000 and another a plot, the winner
// gains 4000 and that plot.
void T_Gamble_03::Settle() {
    const int winner = Winner;
    for (int seat = 1; seat <= SeatCount(); ++seat) {
        if (seat == winner || !InGame(seat)) {
            continue;
        }
        const size_t i = static_cast<size_t>(seat);
        if (!StakesLand[i]) {
            // AddMoney is given the player index, counted from 0, hence the - 1 on both seats. The
            // same amount is added and taken, so no money appears or vanishes.
            GameMain->AddMoney(static_cast<int16_t>(winner - 1), StakeMoney[i]);
            GameMain->AddMoney(static_cast<int16_t>(seat - 1), -StakeMoney[i]);
            continue;
        }
        if (StakeLand[i] < 0 || StakeLand[i] >= LandLimit()) {
            continue;
        }
        // The building goes with the plot; only the owner changes.
        T_LandData& land = GameData.Lands[StakeLand[i]];
        // Owner, both LandsOwned counts and the building's frame have to change together, or the
        // counts and the board would disagree with the land table.
        land.Owner = winner;
        --GameData.Players[seat - 1].LandsOwned;
        ++GameData.Players[winner - 1].LandsOwned;
        GameMain->SetBuildingFrame(land.GroundNo, static_cast<int16_t>(winner), -1);
    }
}

void T_Gamble_03::CountDown() {
    if (TickSet(kCountdownTick)) {
        // A table drawn behind a box since the last tick skips this step, so the six periods do
        // not run down beneath the box.
        if (AsBackground == 0 && Countdown > 0) {
            --Countdown;
        }
        // Cleared on each tick and set again by the next background drawing, so the countdown
        // resumes by itself once those drawings stop.
        AsBackground = 0;
    }
}

// Runs the normal frame with input hidden, so the table beneath a box is redrawn without reacting
// to clicks meant for the box.
void T_Gamble_03::DrawAsBackground() {
    DrawWithInputHidden([this] {
        AsBackground = kDrawnAsBackground;
        Run();
    });
}

void OpenGamble_03() {
    // A second screen would shuffle again and choose new stakes, so a duel in progress is left as
    // it is.
    if (Gamble_03 != nullptr) {
        return;
    }
    AddScreen(Gamble_03, std::make_unique<T_Gamble_03>());
    FadeToTopScreen();
    PlayCasinoMusic(kMusic);
}

void CloseGamble_03() {
    if (Gamble_03 != nullptr) {
        LeaveCasino(Gamble_03);
    }
}
