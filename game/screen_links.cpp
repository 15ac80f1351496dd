#include "game/story/vorn_talk.h"
#include "game/vorn_main.h"

// Each screen module that the controller opens hands its routine over here.
void InstallScreenLinks() {
    ControllerLinks.StartTalk = StartTalk;
}
