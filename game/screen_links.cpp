#include "game/rules/stock_market_model.h"
#include "game/rules/turn_machine.h"
#include "game/screens/game_play.h"
#include "game/screens/stock.h"
#include "game/story/vorn_talk.h"
#include "game/vorn_main.h"

// Each screen module that the controller opens hands its routine over here.
void InstallScreenLinks() {
    ControllerLinks.StartTalk = StartTalk;
    ControllerLinks.SetUpNewMarket = SetUpNewMarket;
    GamePlayLinks.GameTick = GameTick;
    GamePlayLinks.OpenStock = OpenStock;
}
