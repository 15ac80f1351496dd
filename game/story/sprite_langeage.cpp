/*
 * Plays a scene script: a list of words, Tokens, that PC walks through. Run repeats Step until one
 * returns false, which ends the script's work for this frame. Quick commands follow each other
 * within a frame, while delays, waits, scrolls and typed text hold the script, redraw the scene
 * and go on in the next frame. Commands mostly change stored state, such as pictures, offsets and
 * text lines, from which ReDraw builds the whole picture anew. Start must come before the first
 * Run, and End resets the state and clears Running.
 */
#include "game/story/sprite_langeage.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/vx.h"
#include "frame/fades.h"
#include "frame/global_data.h"
#include "frame/text.h"
#include "frame/tokenizer.h"
#include "frame/vx_graphics.h"
#include "game/record/game_state.h"
#include "game/story/vorn_talk.h"
#include "game/vorn_main.h"
#include "platform/errors.h"
#include "platform/platform.h"

// Points at the interpreter owned below and is null while there is none; it must not be deleted
// through this pointer.
T_SpriteLangeage* SpriteLangeage = nullptr;

namespace {

std::unique_ptr<T_SpriteLangeage>& OwnedInterpreter() {
    static std::unique_ptr<T_SpriteLangeage> owned;
    return owned;
}

constexpr int32_t kTypingSound = 55;
constexpr uint8_t kLightStep = 7;
constexpr uint8_t kDissolveStep = 20;
constexpr int32_t kLargeFont = 24;
// Delay 150 therefore waits 1500 ms.
constexpr uint32_t kMsPerDelayUnit = 10;
// Flags are set to this value but compared only with 0.
constexpr uint8_t kOn = 0xFF;

enum class Command {
    None, ReDraw, LoadAni, PlayMovie, PlaySound, PlayMusic, ShowON, LightOFF, LightON,
    LightOFF2, LightON2, End, Talk, TalkStop, SetText, ShowPicture, ClearShowPicture,
    Delay, WaitKeyDown, WaitKeyDownOrTime, ShowScroll,
};

// args must equal the count the command passes to TakeArgs, or ScriptCanEnd steps through a script
// differently from Step.
struct CommandName {
    std::string_view name;
    Command command;
    int32_t args;  // the words that follow it
};

// Commands match byte for byte, case included.
constexpr CommandName kCommands[] = {
    {"ReDraw", Command::ReDraw, 0},
    {"LoadAni", Command::LoadAni, 1},
    {"PlayMovie", Command::PlayMovie, 1},
    {"PlaySound", Command::PlaySound, 1},
    {"PlayMusic", Command::PlayMusic, 1},
    {"ShowON", Command::ShowON, 0},
    {"LightOFF", Command::LightOFF, 0},
    {"LightON", Command::LightON, 0},
    {"LightOFF2", Command::LightOFF2, 0},
    {"LightON2", Command::LightON2, 0},
    {"End", Command::End, 0},
    {"Talk", Command::Talk, 0},
    {"TalkStop", Command::TalkStop, 0},
    {"SetText", Command::SetText, 7},
    {"ShowPicture", Command::ShowPicture, 8},
    {"ClearShowPicture", Command::ClearShowPicture, 0},
    {"Delay", Command::Delay, 1},
    {"WaitKeyDown", Command::WaitKeyDown, 0},
    {"WaitKeyDownOrTime", Command::WaitKeyDownOrTime, 1},
    {"ShowScroll", Command::ShowScroll, 4},
};

// Returns a pointer into the constant table, or null for a word that is no command. Quotation
// marks count as part of the word, so a quoted "End" is text and not the command.
const CommandName* FindCommand(std::string_view token) {
    for (const CommandName& entry : kCommands) {
        if (entry.name == token) {
            return &entry;
        }
    }
    return nullptr;
}

Command CommandOf(std::string_view token) {
    const CommandName* entry = FindCommand(token);
    return entry != nullptr ? entry->command : Command::None;
}

bool IsQuotedText(std::string_view token) {
    // More than two characters are required, so a pair of marks with nothing between them is not a
    // text. TypeText relies on this, as it reads an empty text as no text under way.
    return token.size() > 2 && token.front() == '"' && token.back() == '"';
}

// A file argument is a quoted text; anything else makes its command do nothing.
std::optional<std::string> FileArg(std::string_view token) {
    if (!IsQuotedText(token)) {
        return std::nullopt;
    }
    return std::string(token.substr(1, token.size() - 2));
}

// A picture name may also be written bare; a token that has a quotation mark
// at one end only is a broken quoted name.
std::optional<std::string> NameArg(std::string_view token) {
    if (token.empty() || (token.front() != '"' && token.back() != '"')) {
        return std::string(token);
    }
    return FileArg(token);
}

// Only the low eight bits stay: 300 becomes 44 and -1 becomes 255.
uint8_t ByteArg(const std::string& token) { return static_cast<uint8_t>(StrToIntOrZero(token)); }

// Positions and offsets wrap on overflow rather than trap: a script may ask
// for anything.
int32_t WrapAdd(int32_t a, int32_t b) {
    // Signed overflow is undefined in C++, so the sum is formed unsigned: 2147483647 plus 1 gives
    // -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// Widened to 64 bits because the positive counterpart of the lowest int32_t does not fit in 32.
int64_t Magnitude(int32_t value) { return value < 0 ? -static_cast<int64_t>(value) : value; }

// A script names tick flags by number; a number outside the engine's flags is
// a flag that never comes round.
bool TickSet(int32_t index) {
    return index >= 0 && index < kTickFlagCount && zo_Get_Tick_Data()[index] != 0;
}

// The sum is taken modulo 2^32, so -1 unit normally gives a time 10 ms in the past and the wait
// ends at its first test.
uint32_t WakeTimeAfter(int32_t units) {
    return platform::GetTickCount() + kMsPerDelayUnit * static_cast<uint32_t>(units);
}

// A plain unsigned comparison of 32-bit times: a wake time that wraps past
// 2^32 counts as reached at once.
bool TimeReached(uint32_t wakeTime) { return platform::GetTickCount() >= wakeTime; }

}  // namespace

// Tells whether walking the words in order meets an End command. The arguments of each command are
// skipped as Step would skip them, so in PlaySound End the second word is an argument and does not
// count. Words that are no command are passed over one at a time.
bool ScriptCanEnd(const std::vector<std::string>& tokens) {
    for (size_t pc = 0; pc < tokens.size(); ++pc) {
        const CommandName* entry = FindCommand(tokens[pc]);
        if (entry == nullptr) {
            continue;
        }
        if (entry->command == Command::End) {
            return true;
        }
        pc += static_cast<size_t>(entry->args);
    }
    return false;
}

T_SpriteLangeage& CreateSpriteLangeage() {
    // The old interpreter goes first: its destructor resets the mouse state and clears the global
    // pointer, which is then set to the new one.
    FreeSpriteLangeage();
    OwnedInterpreter() = std::make_unique<T_SpriteLangeage>();
    SpriteLangeage = OwnedInterpreter().get();
    return *SpriteLangeage;
}

void FreeSpriteLangeage() { OwnedInterpreter().reset(); }

T_SpriteLangeage::~T_SpriteLangeage() {
    // Reset also clears the left button state in GData, so freeing the interpreter drops a click
    // still waiting there.
    Reset();
    if (SpriteLangeage == this) {
        SpriteLangeage = nullptr;
    }
}

// Goes back to the first word with no text lines. Tokens, the picture list, the scroll offsets and
// the text settings are left as they are.
void T_SpriteLangeage::Start() {
    Running = kOn;
    PC = 0;
    CurLine = 0;
    Lines.clear();
}

// Ends the script and forgets its pictures and text. Clearing the mouse state keeps the click that
// ended a scene from also hitting whatever is tested next.
void T_SpriteLangeage::Reset() {
    Running = 0;
    TalkOn = 0;
    WaitKey = 0;
    Delaying = 0;
    Lines.clear();
    CurLine = 0;
    PC = 0;
    TypedCount = 0;
    PicCount = 0;
    TypedText.clear();
    GData.LeftHeld = 0;
    GData.LeftDown = 0;
    GData.LeftUp = 0;
}

void T_SpriteLangeage::Run() {
    // Running is not tested here. End puts PC back to 0, so a further call would play the script
    // again; the caller has to look at Running first.
    while (Step()) {
    }
}

// Claims the count words after the command at PC, moves PC past them and returns the index of the
// first. With PC 5 and count 4 the arguments are words 6 to 9, PC becomes 10 and 6 is returned.
// The script must have at least 10 words for that, else it throws.
size_t T_SpriteLangeage::TakeArgs(int32_t count) {
    const size_t first = static_cast<size_t>(PC) + 1;
    const size_t last = static_cast<size_t>(PC) + static_cast<size_t>(count);
    if (last >= Tokens.size()) {
        const std::string message = "Scene script cut short: a command wants word " + std::to_string(last + 1) +
                                    " of a script of " + std::to_string(Tokens.size()) + " words";
        // Nothing after a truncated command can run: stand still at the end,
        // as a script whose tokens ran out, instead of failing every frame.
        PC = static_cast<int32_t>(Tokens.size());
        throw platform::ListIndexError(message);
    }
    PC = static_cast<int32_t>(last + 1);
    return first;
}

bool T_SpriteLangeage::Step() {
    if (PC < 0 || static_cast<size_t>(PC) >= Tokens.size()) {
        return false;
    }
    // At most one of these four holds is on at a time, since each is switched on by a command and
    // no command runs while one is on. The frame in which a hold ends still returns false, so the
    // next command waits for the following frame.
    if (Delaying != 0) {
        DoDelay();
        return false;
    }
    if (WaitKey != 0) {
        DoWaitKey();
        return false;
    }
    if (WaitKeyOrTime != 0) {
        DoWaitKeyOrTime();
        return false;
    }
    if (Scrolling != 0) {
        DoScroll();
        return false;
    }

    // Commands are looked up before text, so a bare command word is obeyed even between Talk and
    // TalkStop.
    const std::string token = Tokens[static_cast<size_t>(PC)];
    switch (CommandOf(token)) {
    case Command::ReDraw:
        // Here and in the other commands PC moves on before the work is done, so a command that
        // throws is not repeated in the next frame.
        ++PC;
        ReDraw();
        break;
    case Command::LoadAni:
        LoadAni();
        break;
    case Command::PlayMovie:
        PlayMovie();
        break;
    case Command::PlaySound:
        PlaySound();
        break;
    case Command::PlayMusic:
        PlayMusic();
        break;
    case Command::ShowON:
        ++PC;
        ShowON();
        break;
    case Command::LightOFF:
        ++PC;
        FadeOut(kLightStep);
        break;
    case Command::LightON:
        ++PC;
        FadeIn(kLightStep);
        break;
    case Command::LightOFF2:
        ++PC;
        FadeOut2(kLightStep);
        break;
    case Command::LightON2:
        ++PC;
        FadeIn2(kLightStep);
        break;
    case Command::End:
        Reset();
        // PC is 0 again after Reset; returning true would make Run start the script over at once.
        return false;
    case Command::Talk:
        ++PC;
        TalkOn = kOn;
        break;
    case Command::TalkStop:
        ++PC;
        TalkOn = 0;
        break;
    case Command::SetText:
        SetText();
        break;
    case Command::ShowPicture:
        ShowPicture();
        break;
    case Command::ClearShowPicture:
        ++PC;
        ClearShowPicture();
        break;
    case Command::Delay: {
        const size_t arg = TakeArgs(1);
        const int32_t units = StrToIntOrZero(Tokens[arg]);
        Delaying = kOn;
        // The wake time is fixed once, when the command is read; the frames that follow only
        // compare against it.
        WakeTime = WakeTimeAfter(units);
        break;
    }
    case Command::WaitKeyDown:
        ++PC;
        WaitKey = kOn;
        break;
    case Command::WaitKeyDownOrTime: {
        const size_t arg = TakeArgs(1);
        const int32_t units = StrToIntOrZero(Tokens[arg]);
        WaitKeyOrTime = kOn;
        WakeTime = WakeTimeAfter(units);
        break;
    }
    case Command::ShowScroll: {
        const size_t arg = TakeArgs(4);
        const int32_t step = StrToIntOrZero(Tokens[arg]);
        const int32_t tick = StrToIntOrZero(Tokens[arg + 1]);
        const int32_t dx = StrToIntOrZero(Tokens[arg + 2]);
        const int32_t dy = StrToIntOrZero(Tokens[arg + 3]);
        Scrolling = kOn;
        ScrollStep = step;
        ScrollTick = tick;
        ScrollDX = dx;
        ScrollDY = dy;
        break;
    }
    case Command::None:
        // Outside Talk an unknown word is skipped without costing a frame. Inside it the word is
        // text: PC stays on it, one TypeText call per frame, until it is fully typed.
        if (TalkOn == 0) {
            ++PC;
            break;
        }
        TypeText(token);
        ReDraw();
        return false;
    }
    return true;
}

void T_SpriteLangeage::SetText() {
    // The words are x, y, red, green, blue, font size and the number of the tick flag that paces
    // the typing. ReDraw uses these settings for all lines, so a change also moves and recolours
    // text already shown.
    const size_t arg = TakeArgs(7);
    const int32_t x = StrToIntOrZero(Tokens[arg]);
    const int32_t y = StrToIntOrZero(Tokens[arg + 1]);
    const uint8_t r = ByteArg(Tokens[arg + 2]);
    const uint8_t g = ByteArg(Tokens[arg + 3]);
    const uint8_t b = ByteArg(Tokens[arg + 4]);
    const int32_t size = StrToIntOrZero(Tokens[arg + 5]);
    const int32_t tick = StrToIntOrZero(Tokens[arg + 6]);
    OriginX = x;
    OriginY = y;
    TextColour = static_cast<int32_t>(zo_ARGB(0, r, g, b));
    FontSize = size;
    TypeTick = tick;
}

void T_SpriteLangeage::LoadAni() {
    const size_t arg = TakeArgs(1);
    if (const auto file = FileArg(Tokens[arg])) {
        LoadAniToUI(file->c_str());
    }
}

void T_SpriteLangeage::ShowPicture() {
    // All eight words are taken before the name is judged, so a bad name costs only this picture
    // and the script stays in step.
    const size_t arg = TakeArgs(8);
    const std::optional<std::string> name = NameArg(Tokens[arg]);
    const int32_t x = StrToIntOrZero(Tokens[arg + 1]);
    const int32_t y = StrToIntOrZero(Tokens[arg + 2]);
    const auto mode = static_cast<uint16_t>(StrToIntOrZero(Tokens[arg + 3]));
    const uint8_t a = ByteArg(Tokens[arg + 4]);
    const uint8_t r = ByteArg(Tokens[arg + 5]);
    const uint8_t g = ByteArg(Tokens[arg + 6]);
    const uint8_t b = ByteArg(Tokens[arg + 7]);
    if (!name) {
        return;
    }
    // The name is resolved once and only the number is kept, so the picture has to be known by the
    // time this command runs.
    const PictureRecord* picture = GetPictureData(name->c_str());
    // A full list keeps its pictures; the extra one is left out.
    if (picture == nullptr || PicCount >= kMaxPics) {
        return;
    }
    Pics[static_cast<size_t>(PicCount)] =
        T_ScriptPic{picture->Number, x, y, mode, static_cast<int32_t>(zo_ARGB(a, r, g, b))};
    ++PicCount;
}

// Only the count drops; old entries are overwritten by later pictures. The screen keeps showing
// them until the next redraw.
void T_SpriteLangeage::ClearShowPicture() { PicCount = 0; }

void T_SpriteLangeage::ShowON() {
    // Negative sizes count as 0, since converted to size_t they would ask for a huge buffer.
    const size_t pixels = static_cast<size_t>(std::max(GData.ScreenW, 0)) *
                          static_cast<size_t>(std::max(GData.ScreenH, 0));
    // The old screen has to be copied before ReDraw paints over it, because the dissolve starts
    // from it. Without a back buffer it stays all zero. The copy lives only until this method
    // returns.
    std::vector<uint16_t> oldScreen(pixels, 0);
    if (GData.BackBuffer != nullptr) {
        std::copy_n(GData.BackBuffer, pixels, oldScreen.begin());
    }
    // The first pass of the dissolve then draws at once.
    zo_Tick_Data_Full();
    ReDraw();
    FadeIn(kDissolveStep, oldScreen.data());
}

void T_SpriteLangeage::PlayMusic() {
    const size_t arg = TakeArgs(1);
    if (const auto file = FileArg(Tokens[arg])) {
        // The file is loaded even with the sound off; only the start of playing depends on the
        // setting.
        zo_MMP3_Load(file->c_str());
        if (GameData.SoundOn != 0) {
            zo_MMP3_Play(-1);
        }
    }
}

void T_SpriteLangeage::PlayMovie() {
    const size_t arg = TakeArgs(1);
    if (const auto file = FileArg(Tokens[arg])) {
        // The screen mode must not change under a playing movie.
        GData.NoModeSwitch = -1;
        zo_MMP3_Stop();
        zo_DShow_Play_Movie_Not_Scale(file->c_str());
        // The frame routine stops the music again when the sound is off.
        zo_MMP3_Play(-1);
        GData.NoModeSwitch = 0;
    }
}

void T_SpriteLangeage::PlaySound() {
    // The argument is taken before the sound setting is looked at, so a muted game still steps
    // over the file name.
    const size_t arg = TakeArgs(1);
    if (const auto file = FileArg(Tokens[arg]); file && GameData.SoundOn != 0) {
        zo_Play_Sound(file->c_str());
    }
}

void T_SpriteLangeage::TypeText(const std::string& token) {
    // A word that is not a proper quoted text becomes a visible error line, and the script moves
    // on instead of stopping.
    if (token.size() < 3 || token.front() != '"' || token.back() != '"') {
        Lines.push_back("[ " + token + " ] string error!");
        ++PC;
        return;
    }
    // An empty TypedText means that no text is under way, so this word opens a new line. CurLine
    // counts from 1, and 0 stands for no line.
    if (TypedText.empty()) {
        TypedText = token.substr(1, token.size() - 2);
        TypedCount = 0;
        Lines.emplace_back();
        CurLine = static_cast<int32_t>(Lines.size());
    }
    if (CurLine >= 1 && static_cast<size_t>(CurLine) <= Lines.size()) {
        // The line is rewritten from the full text each frame, before the count grows, so a new
        // character appears one frame after its tick.
        Lines[static_cast<size_t>(CurLine) - 1] =
            TypedText.substr(0, std::min(static_cast<size_t>(TypedCount), TypedText.size()));
    }
    if (TickSet(TypeTick)) {
        if (GameMain != nullptr) {
            GameMain->PlaySound(kTypingSound);
        }
        ++TypedCount;
        // A Big5 lead byte brings its trail byte, so a character shows whole.
        const size_t added = static_cast<size_t>(TypedCount) - 1;
        if (added < TypedText.size() && static_cast<uint8_t>(TypedText[added]) > 0x7F) {
            ++TypedCount;
        }
    }
    // The count must pass the length, not just reach it, so the full text is shown before the word
    // ends. For AB it goes 0, 1, 2 and 3: AB is written with the count at 2, and the tick that
    // makes it 3 finishes the word.
    if (static_cast<size_t>(TypedCount) > TypedText.size()) {
        TypedCount = 0;
        TypedText.clear();
        CurLine = 0;
        ++PC;
    }
}

void T_SpriteLangeage::ReDraw() {
    // Background, pictures in list order, then text: each is painted over the one before. The
    // scroll offsets move the pictures only.
    if (VornTalk != nullptr) {
        VornTalk->DrawBackground();
    }
    const bool canDraw = GData.BackBuffer != nullptr;
    if (canDraw) {
        for (int32_t i = 0; i < PicCount; ++i) {
            const T_ScriptPic& pic = Pics[static_cast<size_t>(i)];
            PictureParam = TPictureParam{GData.ScreenW,
                                         GData.ScreenH,
                                         GData.BackBuffer,
                                         pic.PicNo,
                                         WrapAdd(pic.X, OffsetX),
                                         WrapAdd(pic.Y, OffsetY),
                                         static_cast<uint32_t>(pic.Colour),
                                         pic.Mode,
                                         0};
            ShowPictureByNumber();
        }
    }
    // The pen moves down by the font size plus 1 for each line, even when nothing can be drawn,
    // and ends below the last one, where the click marker goes. From 400 with size 24, two lines
    // stand at 400 and 425 and the pen stops at 450.
    PenX = OriginX;
    PenY = OriginY;
    for (const std::string& line : Lines) {
        if (canDraw && TextObj != nullptr) {
            // Any size other than 24 uses the small font, though the line spacing still follows
            // the size given.
            if (FontSize == kLargeFont) {
                TextObj->ShowText24(line, PenX, PenY, TextColour);
            } else {
                TextObj->ShowText12(line, PenX, PenY, TextColour);
            }
        }
        PenY = WrapAdd(PenY, WrapAdd(FontSize, 1));
    }
}

// Unlike the two key waits, a delay leaves the text lines standing when it ends.
void T_SpriteLangeage::DoDelay() {
    ReDraw();
    if (TimeReached(WakeTime)) {
        Delaying = 0;
    }
}

void T_SpriteLangeage::DrawClickMarker() {
    // Has to follow ReDraw, which sets the pen. A pen at 0 on either axis shows no marker.
    if (PenX != 0 && PenY != 0 && GameMain != nullptr) {
        GameMain->DrawMouseClick(PenX, PenY);
    }
}

bool T_SpriteLangeage::TakeClickOrKey() {
    if (GData.LeftUp > 0 || GData.KeyCode != 0) {
        // The click or key is used up: Escape here only ends the wait.
        GData.LeftUp = 0;
        GData.KeyCode = 0;
        // The text that was waited on goes with the click, so the next talk starts again at the
        // top line.
        Lines.clear();
        return true;
    }
    return false;
}

void T_SpriteLangeage::DoWaitKey() {
    ReDraw();
    DrawClickMarker();
    if (TakeClickOrKey()) {
        WaitKey = 0;
    }
}

void T_SpriteLangeage::DoWaitKeyOrTime() {
    ReDraw();
    DrawClickMarker();
    if (TimeReached(WakeTime)) {
        // Time out wins: a key pressed in this frame is left for others.
        Lines.clear();
        WaitKeyOrTime = 0;
    } else if (TakeClickOrKey()) {
        WaitKeyOrTime = 0;
    }
}

void T_SpriteLangeage::DoScroll() {
    // A negative tick number ends the scroll at once without moving anything.
    if (ScrollTick < 0) {
        Scrolling = 0;
        return;
    }
    ReDraw();
    if (!TickSet(ScrollTick)) {
        return;
    }
    // The sign of ScrollDX and ScrollDY picks only the direction, while the distance per tick is
    // ScrollStep. An axis given 0 stays where it is.
    if (ScrollDX > 0) {
        OffsetX = WrapAdd(OffsetX, ScrollStep);
    } else if (ScrollDX < 0) {
        OffsetX = WrapSub(OffsetX, ScrollStep);
    }
    if (ScrollDY > 0) {
        OffsetY = WrapAdd(OffsetY, ScrollStep);
    } else if (ScrollDY < 0) {
        OffsetY = WrapSub(OffsetY, ScrollStep);
    }
    // The offsets are measured from zero, not from where this scroll began, and are not cut to the
    // target. From 0 with step 8, dx -20 and dy 0, X goes to -8, -16 and -24 and stops there; Y,
    // with a target of 0, counts as arrived from the start.
    if (Magnitude(OffsetX) >= Magnitude(ScrollDX) && Magnitude(OffsetY) >= Magnitude(ScrollDY)) {
        Scrolling = 0;
    }
}
