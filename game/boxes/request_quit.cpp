/*
 * Sets the flag that makes a box's Run return before drawing.
 */
#include "game/boxes/request_quit.h"

#include "frame/quit_flag.h"

void RequestQuit() { QuitFlag = 0xFF; }
