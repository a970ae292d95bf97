#include "platform/app/ErrorBox.h"

#include <SDL2/SDL.h>

namespace pf::app {

bool showErrorBox(const std::string& title, const std::string& text)
{
    // Needs no window of ours: the box opens its own link to the display, or fails at once.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

} // namespace pf::app
