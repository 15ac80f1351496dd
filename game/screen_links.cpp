#include "game/rules/stock_market_model.h"
#include "game/rules/turn_machine.h"
#include "game/screens/game_play.h"
#include "game/screens/my_card.h"
#include "game/vorn_main.h"

// Each screen module that the controller opens hands its routine over here.
void InstallScreenLinks() {
    ControllerLinks.SetUpNewMarket = SetUpNewMarket;
    GamePlayLinks.GameTick = GameTick;
    GamePlayLinks.OpenMyCard = OpenMyCard;
}
