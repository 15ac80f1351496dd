/*
 * Connects modules that call through link tables to the routines that do the work.
 * InstallScreenLinks only assigns function pointers and opens nothing itself, so it has to run
 * before anything calls through these entries.
 */
#include "game/rules/stock_market_model.h"
#include "game/rules/turn_machine.h"
#include "game/screens/game_play.h"
#include "game/screens/load_game.h"
#include "game/screens/main_menu.h"
#include "game/screens/my_card.h"
#include "game/screens/option.h"
#include "game/screens/player_info.h"
#include "game/screens/small_map.h"
#include "game/screens/stock.h"
#include "game/story/vorn_talk.h"
#include "game/vorn_main.h"

// Each screen module that the controller opens hands its routine over here.
void InstallScreenLinks() {
    ControllerLinks.StartTalk = StartTalk;
    ControllerLinks.OpenMainMenu = OpenMainMenu;
    ControllerLinks.OpenOption = OpenOption;
    ControllerLinks.SetUpNewMarket = SetUpNewMarket;
    MainMenuLinks.OpenLoadGame = OpenLoadGame;
    // The rules tick is linked like a screen opener, though it is called for its work on the game
    // record.
    GamePlayLinks.GameTick = GameTick;
    GamePlayLinks.OpenMyCard = OpenMyCard;
    GamePlayLinks.OpenStock = OpenStock;
    GamePlayLinks.OpenPlayerInfo = OpenPlayerInfo;
    GamePlayLinks.OpenSmallMAP = OpenSmallMAP;
}
