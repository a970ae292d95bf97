/*
 * Checks that stageKeyOf turns an SDL key code, together with the Shift and Caps Lock states, into
 * the StageKey that the display side receives. That StageKey holds a keyCode that ignores letter
 * case and a charCode for the character typed, with 0 for keys that type nothing.
 */
#include "platform/app/SdlKeys.h"
#include "platform/display/Event.h"

#include <gtest/gtest.h>

namespace pf::app {
namespace {

namespace Keyboard = display::Keyboard;

TEST(SdlKeys, KeyCodesAndTheCharactersTheKeysType)
{
    struct Case {
        SDL_Keycode key;
        bool shift;
        bool capsLock;
        int keyCode;
        int charCode;
    };
    const Case cases[] = {
        { SDLK_v, false, false, 86, 'v' },
        { SDLK_v, true, false, 86, 'V' },
        { SDLK_v, false, true, 86, 'V' },
        { SDLK_v, true, true, 86, 'v' }, // Shift undoes Caps Lock
        { SDLK_p, false, false, 80, 'p' },
        { SDLK_1, false, false, 49, '1' },
        { SDLK_SPACE, true, false, Keyboard::SPACE, ' ' },
        { SDLK_ESCAPE, false, false, Keyboard::ESCAPE, 27 },
        { SDLK_BACKSPACE, false, false, Keyboard::BACKSPACE, 8 },
        { SDLK_DELETE, false, false, Keyboard::DELETE, 127 },
        { SDLK_END, false, false, Keyboard::END, 0 },
        { SDLK_UP, true, false, Keyboard::UP, 0 },
        { SDLK_F1, false, false, Keyboard::F1, 0 },
        { SDLK_LSHIFT, true, false, Keyboard::SHIFT, 0 },
    };
    // Each case checks both fields. The charCode message also prints the modifier states, because
    // letters differ only there: v gives 'v', 'V', 'V' and 'v' across the four pairs of Shift and
    // Caps Lock.
    for (const auto& c : cases) {
        StageKey key = stageKeyOf(c.key, c.shift, c.capsLock);
        EXPECT_EQ(key.keyCode, c.keyCode) << "key " << c.key;
        EXPECT_EQ(key.charCode, c.charCode) << "key " << c.key << " shift " << c.shift << " caps " << c.capsLock;
    }
}

} // namespace
} // namespace pf::app
