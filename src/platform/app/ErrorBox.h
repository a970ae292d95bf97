#pragma once

#include <string>

namespace pf::app {

// Shows `text` in the window system's message box, marked as an error, and waits until the
// player closes it. Gives whether a box could be shown: without a display none can.
bool showErrorBox(const std::string& title, const std::string& text);

} // namespace pf::app
