#pragma once

#include <SDL2/SDL_keycode.h>

namespace pf::app {

// A key as the stage's keyboard events give it: the framework's key code (A is 65) and the
// character code the key types (0 for keys that type none).
struct StageKey {
    int keyCode = 0;
    int charCode = 0;
};

// A letter types its capital with Shift or with Caps Lock, but not with both.
StageKey stageKeyOf(SDL_Keycode key, bool shift, bool capsLock);

} // namespace pf::app
