// Runs random token lists through the scene-script interpreter for a bounded
// number of frames on the headless backend. Tokens come from the script
// language's own words (every command, numbers at the edges, quoted and
// broken texts) mixed with raw byte strings, so truncated commands, bad
// numbers, strange tick indices and waits of every kind all come up. Any
// token list must leave the interpreter inside its lists.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "game/story/sprite_langeage.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

constexpr int kScreenW = 32;
constexpr int kScreenH = 24;
constexpr int kFrames = 48;
constexpr size_t kMaxTokens = 256;

const std::array<const char*, 48> kWords = {
    "ReDraw", "LoadAni", "PlayMovie", "PlaySound", "PlayMusic", "ShowON", "LightOFF", "LightON",
    "LightOFF2", "LightON2", "End", "Talk", "TalkStop", "SetText", "ShowPicture", "ClearShowPicture",
    "Delay", "WaitKeyDown", "WaitKeyDownOrTime", "ShowScroll",
    "0", "1", "6", "8", "24", "-1", "-7", "255", "256", "300", "2147483647", "-2147483648",
    "99999999999", "-", "abc",
    "\"\"", "\"a\"", "\"ab\"", "\"\xA4\xA4\xA4\xE5\"", "\"\xA4\"", "\"open", "x\"",
    "\"data\\sound\\none.wav\"", "\"data\\Ani\\none.Ani\"", "\"data\\movie\\none.mov\"",
    "story_panel.tga", "\"story_panel.tga\"", "\"\xA4",
};

// A token from the input: most bytes pick a word; a byte with the top bit set
// takes the next few bytes as a raw token (never a quoted one, so no real
// file outside the data folder is ever opened).
std::vector<std::string> TokensFrom(const uint8_t* data, size_t size, size_t& used) {
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < size && tokens.size() < kMaxTokens) {
        const uint8_t byte = data[i++];
        if (byte == 0xFF) {
            break;  // the rest drives the input of the frames
        }
        if ((byte & 0x80) == 0) {
            tokens.emplace_back(kWords[byte % kWords.size()]);
            continue;
        }
        const size_t length = std::min<size_t>(byte & 0x0F, size - i);
        std::string raw(reinterpret_cast<const char*>(data + i), length);
        i += length;
        if (!raw.empty() && raw.front() == '"') {
            raw.insert(raw.begin(), 'x');
        }
        tokens.push_back(raw);
    }
    used = i;
    return tokens;
}

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

void CheckInvariants(const T_SpriteLangeage& script) {
    Check(script.PC >= 0 && static_cast<size_t>(script.PC) <= script.Tokens.size());
    Check(script.PicCount >= 0 && script.PicCount <= T_SpriteLangeage::kMaxPics);
    Check(script.CurLine >= 0 && static_cast<size_t>(script.CurLine) <= script.Lines.size());
    Check(static_cast<size_t>(script.TypedCount) <= script.TypedText.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    platform::UseHeadlessBackend();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<uint16_t> backBuffer(static_cast<size_t>(kScreenW) * kScreenH);
    GData.BackBuffer = backBuffer.data();
    GData.ScreenW = kScreenW;
    GData.ScreenH = kScreenH;

    size_t used = 0;
    T_SpriteLangeage& script = CreateSpriteLangeage();
    script.Tokens = TokensFrom(data, size, used);
    script.Start();
    platform::HeadlessBackend* headless = platform::CurrentHeadless();

    for (int frame = 0; frame < kFrames && script.Running != 0; ++frame) {
        // Clicks and keys from the bytes after the tokens.
        const uint8_t input = used + static_cast<size_t>(frame) < size ? data[used + static_cast<size_t>(frame)] : 0;
        GData.LeftUp = input & 1;
        GData.KeyCode = (input & 2) != 0 ? 27 : 0;
        zo_Make_Tick_Data();
        try {
            script.Run();
        } catch (const std::runtime_error&) {
            // Truncated commands and bad numbers raise the game's errors;
            // the game reports them and goes on, and so does this loop.
        }
        zo_Tick_Data_Clear();
        CheckInvariants(script);
        headless->AdvanceClock(20);
    }
    FreeSpriteLangeage();
    return 0;
}
