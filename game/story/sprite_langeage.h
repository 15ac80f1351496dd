#pragma once
// T_SpriteLangeage: the interpreter of the story scene scripts. A script is a
// list of words: commands with their arguments, and quoted texts typed into
// the talk area one character at a time with a click. Commands place
// pictures, scroll them, fade the screen, play music, sounds and movies, and
// wait for time, a click or a key. The talk screen (vorn_talk.h) owns it,
// fills Tokens and calls Run once per frame; nothing else drives it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct T_ScriptPic {
    int32_t PicNo;   // the engine's picture number
    int32_t X;       // screen position before the scroll offset
    int32_t Y;
    uint16_t Mode;   // the engine's draw mode
    int32_t Colour;  // packed engine colour
};

class T_SpriteLangeage {
public:
    static constexpr int32_t kMaxPics = 100;

    // Every counter 0, every flag off, texts and lists empty.
    T_SpriteLangeage() = default;
    T_SpriteLangeage(const T_SpriteLangeage&) = delete;
    T_SpriteLangeage& operator=(const T_SpriteLangeage&) = delete;
    // Ends the script (Reset) and clears SpriteLangeage when it is this one.
    ~T_SpriteLangeage();

    // Runs the script from its first token.
    void Start();
    // One frame: every command up to the next text, wait or End. Throws
    // platform::ListIndexError when a command's arguments run past the last
    // token (the script then stands still as if its tokens had run out) and
    // platform::ConvertError for a number that is no 32-bit integer (the
    // script goes on with the next command in the next frame).
    void Run();
    // The command End: stops the script and clears the left-button events.
    void Reset();
    // Draws the scene: the talk's background, the pictures, the text lines.
    void ReDraw();

    int32_t CurLine = 0;  // display line (from 1) being typed; 0 when none
    std::vector<std::string> Lines;
    uint8_t TalkOn = 0;
    int32_t OriginX = 0;
    int32_t OriginY = 0;
    int32_t PenX = 0;  // left end of the line below the last one drawn
    int32_t PenY = 0;
    int32_t TextColour = 0;
    int32_t TypedCount = 0;
    std::string TypedText;
    int32_t FontSize = 0;  // 24: the 24-pixel style; otherwise the 12-pixel one
    int32_t TypeTick = 0;
    uint8_t WaitKey = 0;
    uint8_t WaitKeyOrTime = 0;
    uint8_t Scrolling = 0;
    int32_t ScrollStep = 0;
    int32_t ScrollTick = 0;
    int32_t ScrollDX = 0;
    int32_t ScrollDY = 0;
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
    uint8_t Delaying = 0;
    uint32_t WakeTime = 0;
    int32_t PicCount = 0;
    std::array<T_ScriptPic, kMaxPics> Pics{};
    uint8_t Running = 0;
    int32_t PC = 0;  // index of the next token
    std::vector<std::string> Tokens;

private:
    // Checks that the command at PC has `count` arguments and moves PC past
    // them; returns the index of the first.
    size_t TakeArgs(int32_t count);
    // Runs the command or text at PC. False when the frame ends with it.
    bool Step();

    void SetText();
    void LoadAni();
    void ShowPicture();
    void ClearShowPicture();
    void ShowON();
    void PlayMusic();
    void PlayMovie();
    void PlaySound();
    void TypeText(const std::string& token);
    void DoDelay();
    void DoWaitKey();
    void DoWaitKeyOrTime();
    void DoScroll();
    // The click marker below the last line, unless the pen is at 0.
    void DrawClickMarker();
    // Uses up a click or key and clears the lines; true when there was one.
    bool TakeClickOrKey();
};

// The one interpreter, or null.
extern T_SpriteLangeage* SpriteLangeage;

// Frees the interpreter there is, if any, and makes a new one into
// SpriteLangeage.
T_SpriteLangeage& CreateSpriteLangeage();
// Frees the interpreter; SpriteLangeage becomes null.
void FreeSpriteLangeage();

// Whether a script's words, run command by command with their arguments,
// come to an End: a script that never does would hold the scene forever
// (a damaged or foreign file, or one cut short).
bool ScriptCanEnd(const std::vector<std::string>& tokens);
