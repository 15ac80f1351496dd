#pragma once
// T_VornTalk: the screen object that plays a story scene script on top of
// every other screen. It owns the one interpreter (SpriteLangeage), runs it
// once per frame, paints what lies under the scene through OnBackground, and
// when the script reaches End or the player presses Escape it closes itself
// and calls OnEnd. Scenes start only through StartTalk and stop only through
// EndTalk.

#include <string>

#include "frame/ui_manage.h"

class T_VornTalk : public T_UI_Obj {
public:
    // Frees any interpreter left over and makes a new one.
    T_VornTalk();
    // Clears VornTalk; the interpreter is left to EndTalk (or the next talk).
    ~T_VornTalk() override;

    void Run() override;
    // Paints the screen under the scene; the interpreter calls it at the
    // start of every redraw.
    void DrawBackground();

    T_UI_Event OnBackground;
    T_UI_Event OnEnd;
};

// The open talk, or null.
extern T_VornTalk* VornTalk;

// Opens a talk for a script file (a game path such as "data\dat\start01.txt")
// on top of the screen objects; it runs from the next frame. True when the
// talk opened. No talk opens, and neither callback is ever called, when the
// file does not exist, cannot be read or never comes to End (the last two
// show the error box naming the file), or while a talk is open: the caller
// goes on the same way whichever it was.
bool StartTalk(const std::string& fileName, T_UI_Event onBackground, T_UI_Event onEnd);

// Closes the open talk, if any, without calling its callbacks.
void EndTalk();
