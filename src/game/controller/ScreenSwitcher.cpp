#include "game/controller/ScreenSwitcher.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/core/ScreenController.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "platform/runtime/ProcessExit.h"

namespace maid {

void ScreenSwitcher::onRequestExit(const Dynamic&) { pf::rt::exitProcess(EXIT_STATUS); }

void ScreenSwitcher::onRequestNewGame(const Dynamic& payload)
{
    saves->activeGame = std::make_shared<SaveGame>();
    EventBus::requestSelectCharacterScreen.dispatch(payload);
}

void ScreenSwitcher::setup()
{
    saves = Main::saves;
    hirelingProvider = Main::hirelingProvider;
    screenController = Main::screenController;
    createScreens();
    subscribe();
}

// Registered in this order: title, game menu, load, save, continue hub, character selection,
// agency selection, hiring, variations, settings, personality, estate, map, maid list.
void ScreenSwitcher::createScreens() { }

// Subscribed in this order: new game, active game changed, then the requests for the title,
// continue hub, variations, load, save, settings, character selection, agency selection,
// hiring, pause, exit, personality, estate, map and maid list screens.
void ScreenSwitcher::subscribe()
{
    auto self = shared_from_this();
    EventBus::requestNewGame.add(Listener::method(self, &ScreenSwitcher::onRequestNewGame));
    EventBus::requestExit.add(Listener::method(self, &ScreenSwitcher::onRequestExit));
}

} // namespace maid
