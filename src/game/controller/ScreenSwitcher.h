#pragma once

#include "game/core/Signal.h"
#include "platform/runtime/Object.h"

#include <memory>

namespace maid {

// Turns the screen requests on the event bus into changes of screen; set up last at start-up.
// The fourteen screens and their requests come with the screens themselves: for now it
// carries out the exit request alone.
class ScreenSwitcher : public pf::rt::Object, public std::enable_shared_from_this<ScreenSwitcher> {
public:
    static constexpr int EXIT_STATUS = 200;

    // Ends the process at once; nothing is saved.
    void onRequestExit(const Dynamic& payload);
    void setup();
};

} // namespace maid
