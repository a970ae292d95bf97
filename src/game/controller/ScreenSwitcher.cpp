#include "game/controller/ScreenSwitcher.h"

#include "game/controller/EventBus.h"
#include "platform/runtime/ProcessExit.h"

namespace maid {

void ScreenSwitcher::onRequestExit(const Dynamic&) { pf::rt::exitProcess(EXIT_STATUS); }

void ScreenSwitcher::setup()
{
    auto self = shared_from_this();
    EventBus::requestExit.add(Listener::method(self, &ScreenSwitcher::onRequestExit));
}

} // namespace maid
