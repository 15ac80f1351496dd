#pragma once
// T_MyCard: the current player's twelve card slots on the card album.
// Pointing at a card shows its help text; clicking it uses the card and
// closes the album, whether the card took effect or not.

#include "frame/ui_manage.h"
#include "game/vorn_main.h"

class T_MyCard : public T_UI_Obj {
public:
    T_MyCard();
    ~T_MyCard() override;
    void Run() override;

    PicRef MapPic = nullptr;
    PicRef TitlePic = nullptr;
};

// The open album, or null.
extern T_MyCard* MyCard;

// Does nothing while the album is open or when the current seat was the
// computer's at set-up. No fade.
void OpenMyCard();
// Removes the album and puts the current player's cards in order.
void CloseMyCard();
