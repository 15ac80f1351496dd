/*
 * Turns an SDL key event into one numeric code by trying a chain of lookups until one matches.
 * Letter, digit and function-key ranges are tested on the layout's symbol first, then the keypad
 * table, then the named keys, and only then the physical position. The helpers return 0 for "no
 * match", which sends control on to the next step, so no table entry may itself be 0.
 */
#include "platform/sdl_keys.h"

namespace platform {

namespace {

// Lies outside the codes the lookups give, whose highest is 222, so it cannot be mistaken for a
// known key.
constexpr uint16_t kUnknownKey = 0xFF;

// Keypad keys follow Num Lock: digits (96..105) while it is on, the
// navigation keys printed beside them while it is off.
uint16_t KeypadCode(SDL_Keycode code, bool numLock) {
    struct KeypadKey {
        SDL_Keycode code;
        uint16_t digit;
        uint16_t navigation;
    };
    // The navigation codes equal those NamedKeyCode gives the separate keys: keypad 7 without Num
    // Lock yields 36, as Home does. Keypad Enter and the operators ignore Num Lock and so are
    // listed there instead.
    static constexpr KeypadKey kKeys[] = {
        {SDLK_KP_0, 96, 45},  {SDLK_KP_1, 97, 35},  {SDLK_KP_2, 98, 40},  {SDLK_KP_3, 99, 34},
        {SDLK_KP_4, 100, 37}, {SDLK_KP_5, 101, 12}, {SDLK_KP_6, 102, 39}, {SDLK_KP_7, 103, 36},
        {SDLK_KP_8, 104, 38}, {SDLK_KP_9, 105, 33}, {SDLK_KP_PERIOD, 110, 46},
    };
    for (const KeypadKey& key : kKeys) {
        if (key.code == code) {
            return numLock ? key.digit : key.navigation;
        }
    }
    return 0;
}

uint16_t NamedKeyCode(SDL_Keycode code) {
    // Left and right Shift, Ctrl and Alt share one code per pair, so callers cannot tell the sides
    // apart; the two GUI keys stay distinct.
    switch (code) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_CLEAR: return 12;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return 13;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return 17;
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_MODE: return 18;
    case SDLK_PAUSE: return 19;
    case SDLK_CAPSLOCK: return 20;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_PRINTSCREEN: return 44;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return 46;
    case SDLK_HELP: return 47;
    case SDLK_LGUI: return 91;
    case SDLK_RGUI: return 92;
    case SDLK_APPLICATION: return 93;
    case SDLK_SLEEP: return 95;
    case SDLK_KP_MULTIPLY: return 106;
    case SDLK_KP_PLUS: return 107;
    case SDLK_KP_MINUS: return 109;
    case SDLK_KP_DIVIDE: return 111;
    case SDLK_NUMLOCKCLEAR: return 144;
    case SDLK_SCROLLLOCK: return 145;
    case SDLK_MUTE: return 173;
    case SDLK_VOLUMEDOWN: return 174;
    case SDLK_VOLUMEUP: return 175;
    case SDLK_AUDIONEXT: return 176;
    case SDLK_AUDIOPREV: return 177;
    case SDLK_AUDIOSTOP: return 178;
    case SDLK_AUDIOPLAY: return 179;
    case SDLK_SEMICOLON: return 186;
    case SDLK_EQUALS:
    case SDLK_PLUS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS: return 189;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_BACKQUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_QUOTE: return 222;
    default: return 0;
    }
}

// Letters and digits by their position, for layouts whose keys carry other
// symbols (Cyrillic, Greek, ...): such a key gives the letter or digit of
// its place on a US keyboard.
uint16_t CodeByPosition(SDL_Scancode scancode) {
    // A Cyrillic key in the Q place has scancode offset 16 from A, giving 'A' + 16 = 81, 'Q'.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return static_cast<uint16_t>('A' + (scancode - SDL_SCANCODE_A));
    }
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return static_cast<uint16_t>('1' + (scancode - SDL_SCANCODE_1));
    }
    // SDL numbers 0 after 9, so it cannot join the range above.
    if (scancode == SDL_SCANCODE_0) {
        return '0';
    }
    return 0;
}

}  // namespace

uint16_t GameKeyCode(const SDL_Keysym& key) {
    const SDL_Keycode code = key.sym;
    // SDL reports letters as lower-case symbols even with Shift held; 'c' becomes 'A' + 2 = 67.
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<uint16_t>('A' + (code - SDLK_a));
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return static_cast<uint16_t>(code);
    }
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        return static_cast<uint16_t>(112 + (code - SDLK_F1));
    }
    // SDL's F13 does not follow F12 directly, hence a second range; the results still join up, F12
    // giving 123 and F13 124.
    if (code >= SDLK_F13 && code <= SDLK_F24) {
        return static_cast<uint16_t>(124 + (code - SDLK_F13));
    }
    if (const uint16_t keypad = KeypadCode(code, (key.mod & KMOD_NUM) != 0)) {
        return keypad;
    }
    if (const uint16_t named = NamedKeyCode(code)) {
        return named;
    }
    // Comes last so that the layout wins: the key that types A on a French keyboard gives 'A',
    // though it sits in the Q place.
    if (const uint16_t positional = CodeByPosition(key.scancode)) {
        return positional;
    }
    return kUnknownKey;
}

}  // namespace platform
