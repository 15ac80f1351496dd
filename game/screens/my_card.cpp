/*
 * Draws the current player's cards as a grid of buttons and turns a click on one into UseItemCard.
 * Run scans all the slots first, then shows the help for the pointed card and acts on a click, so
 * at most one card is used before the album closes. Closing goes through CloseMyCard, which also
 * sorts the hand; after that call Run must not touch a member.
 */
#include "game/rules/rules_basics.h"
#include "game/screens/my_card.h"

#include <memory>

#include "engine/vx.h"
#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "frame/text.h"
#include "frame/vx_graphics.h"
#include "game/record/game_state.h"
#include "game/record/game_tables.h"
#include "game/rules/item_cards.h"
#include "game/screens/screen_pictures.h"

T_MyCard* MyCard = nullptr;

namespace {

constexpr int kColumns = 6;
constexpr int32_t kFirstX = 128;
constexpr int32_t kFirstY = 192;
constexpr int32_t kColumnPitch = 96;
constexpr int32_t kRowPitch = 128;
constexpr int32_t kHelpX = 322;
constexpr int32_t kHelpY = 322;

}  // namespace

T_MyCard::T_MyCard() {
    LoadPackageUnlessKnown("地圖.tga", "data\\Ani\\MapInfo.Ani");
    MapPic = ScreenPicture("地圖.tga");
    TitlePic = ScreenPicture("我的卡片.TGA");
}

T_MyCard::~T_MyCard() {
    if (MyCard == this) {
        MyCard = nullptr;
    }
}

void T_MyCard::Run() {
    if (QuitFlag != 0) {
        return;
    }
    GameMain->DrawBackground();
    GameMain->DrawPic(MapPic, 0, 0, 0, 0);
    GameMain->DrawPic(TitlePic, 265, 30, 0, 0);
    const int p = CurrentSeatIndex();
    if (p >= 0) {
        const T_PlayerData& player = GameData.Players[p];
        int pointed = 0;
        bool clicked = false;
        for (int s = 1; s <= kCardSlots; ++s) {
            // Slots count from 1 along the rows: slot 8 is column 1, row 1, at (224, 320).
            const int32_t x = kFirstX + kColumnPitch * ((s - 1) % kColumns);
            const int32_t y = kFirstY + kRowPitch * ((s - 1) / kColumns);
            const uint8_t result = GameMain->CardButton(player.Cards[s - 1], x, y);
            if (result != kButtonNone) {
                pointed = s;
            }
            clicked = clicked || result == kButtonClicked;
        }
        // The low byte of a slot is the card's kind; kind 0 shows no help and ignores a click.
        const uint8_t kind = pointed > 0 ? static_cast<uint8_t>(player.Cards[pointed - 1] & 0xFF) : 0;
        if (kind >= 1 && kind <= kCardSlots && TextObj != nullptr) {
            TextObj->ShowText18(CardHelpText()[kind - 1], kHelpX, kHelpY,
                                static_cast<int32_t>(zo_ARGB(0, 74, 48, 33)));
        }
        if (kind > 0 && clicked) {
            // The card is used before the album closes because closing sorts the hand, after which
            // `pointed` could name a different card.
            UseItemCard(p, kind, static_cast<uint8_t>(pointed));
            CloseMyCard();  // frees this screen
            return;
        }
    }
    if (GameMain->QuitButton(0, 544) == kButtonClicked) {
        CloseMyCard();  // frees this screen
    }
}

void OpenMyCard() {
    const int p = CurrentSeatIndex();
    if (MyCard != nullptr || p < 0 || GameData.Status[p].ComputerSeat == 1) {
        return;
    }
    AddScreen(MyCard, std::make_unique<T_MyCard>());
}

void CloseMyCard() {
    if (MyCard == nullptr) {
        return;
    }
    RemoveScreen(MyCard);
    const int p = CurrentSeatIndex();
    if (p >= 0) {
        GameMain->SortCards(static_cast<int16_t>(p));
    }
}
