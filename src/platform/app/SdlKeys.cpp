/*
 * Turns an SDL key into the stage's key code and character code. The key code comes from
 * contiguous SDL ranges or a lookup table; the character code comes from the key's own character.
 */
#include "platform/app/SdlKeys.h"

#include "platform/display/Event.h"

#include <utility>

namespace pf::app {
namespace {

namespace Keyboard = display::Keyboard;

int keyCodeOf(SDL_Keycode key)
{
    // SDL's letter, digit, F1 to F12 and keypad 1 to 9 keycodes are each contiguous, so an offset
    // maps them. For example, SDLK_c gives Keyboard::A + 2.
    if (key >= SDLK_a && key <= SDLK_z)
        return Keyboard::A + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return Keyboard::NUMBER_0 + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return Keyboard::F1 + (key - SDLK_F1);
    // Keypad 1 to 9 continue right after keypad 0's code, which is in the table below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return 97 + (key - SDLK_KP_1);
    // The lookup is a linear search. Left and right variants of Shift, Control and Alt, and both
    // Enter keys, share one code.
    static const std::pair<SDL_Keycode, int> named[] = {
        { SDLK_BACKSPACE, Keyboard::BACKSPACE },
        { SDLK_TAB, Keyboard::TAB },
        { SDLK_RETURN, Keyboard::ENTER },
        { SDLK_KP_ENTER, Keyboard::ENTER },
        { SDLK_LSHIFT, Keyboard::SHIFT },
        { SDLK_RSHIFT, Keyboard::SHIFT },
        { SDLK_LCTRL, Keyboard::CONTROL },
        { SDLK_RCTRL, Keyboard::CONTROL },
        { SDLK_LALT, Keyboard::ALTERNATE },
        { SDLK_RALT, Keyboard::ALTERNATE },
        { SDLK_ESCAPE, Keyboard::ESCAPE },
        { SDLK_SPACE, Keyboard::SPACE },
        { SDLK_PAGEUP, Keyboard::PAGE_UP },
        { SDLK_PAGEDOWN, Keyboard::PAGE_DOWN },
        { SDLK_END, Keyboard::END },
        { SDLK_HOME, Keyboard::HOME },
        { SDLK_LEFT, Keyboard::LEFT },
        { SDLK_UP, Keyboard::UP },
        { SDLK_RIGHT, Keyboard::RIGHT },
        { SDLK_DOWN, Keyboard::DOWN },
        { SDLK_INSERT, Keyboard::INSERT },
        { SDLK_DELETE, Keyboard::DELETE },
        { SDLK_KP_0, 96 },
        { SDLK_SEMICOLON, 186 },
        { SDLK_EQUALS, 187 },
        { SDLK_COMMA, 188 },
        { SDLK_MINUS, 189 },
        { SDLK_PERIOD, 190 },
        { SDLK_SLASH, 191 },
        { SDLK_BACKQUOTE, 192 },
        { SDLK_LEFTBRACKET, 219 },
        { SDLK_BACKSLASH, 220 },
        { SDLK_RIGHTBRACKET, 221 },
        { SDLK_QUOTE, 222 },
    };
    for (const auto& [sdlKey, code] : named) {
        if (sdlKey == key)
            return code;
    }
    // Any key not matched above gets key code 0.
    return 0;
}

int charCodeOf(SDL_Keycode key, bool capital)
{
    // Letter keycodes equal their lowercase characters, so lowercase is returned as is. Capital
    // shifts by the same offset, e.g. SDLK_b gives 'B'.
    if (key >= SDLK_a && key <= SDLK_z)
        return capital ? 'A' + (key - SDLK_a) : key;
    // 127 is named here because the printable range below stops just before SDLK_DELETE.
    if (key == SDLK_DELETE)
        return 127;
    // The remaining printable keys and these control keys use their keycode as the character,
    // unaffected by Shift; every other key types nothing.
    if ((key >= SDLK_SPACE && key < SDLK_DELETE) || key == SDLK_BACKSPACE || key == SDLK_TAB || key == SDLK_RETURN
        || key == SDLK_ESCAPE)
        return key;
    return 0;
}

} // namespace

StageKey stageKeyOf(SDL_Keycode key, bool shift, bool capsLock)
{
    // The inequality acts as an exclusive or: Shift alone or Caps Lock alone gives a capital, and
    // both together give lowercase.
    return { keyCodeOf(key), charCodeOf(key, shift != capsLock) };
}

} // namespace pf::app
