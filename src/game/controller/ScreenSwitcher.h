#pragma once

#include "game/core/Signal.h"
#include "platform/runtime/Object.h"

#include <memory>

namespace maid {

class HirelingProvider;
class Saves;
class ScreenController;

// The one place that knows every screen: creates each once at start-up, registers them with
// the screen controller in their fixed order (which is also the order "next screen" walks),
// shows the first, and turns the screen requests on the event bus into changes of screen.
// Set up last at start-up.
class ScreenSwitcher : public pf::rt::Object, public std::enable_shared_from_this<ScreenSwitcher> {
public:
    static constexpr int EXIT_STATUS = 200;

    // Ends the process at once; nothing is saved.
    void onRequestExit(const Dynamic& payload);
    // A fresh game record replaces the one played until now, then the character is chosen.
    void onRequestNewGame(const Dynamic& payload);
    void setup();

    std::shared_ptr<Saves> saves;
    std::shared_ptr<HirelingProvider> hirelingProvider;
    std::shared_ptr<ScreenController> screenController;

private:
    void createScreens();
    void subscribe();
};

} // namespace maid
