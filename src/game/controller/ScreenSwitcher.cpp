/*
 * Builds every screen once, registers each with the shared screen controller, and turns the screen
 * requests heard on the event bus into changes of screen. setup first copies Main's saves,
 * hireling provider and screen controller. It then creates and registers the screens, shows the
 * first one, and only then subscribes. Requests that give a screen something to show go through
 * change. The personality request goes through keepingCurrentChoices. Either way, a screen that
 * throws leaves the game's current estate and maid as they were.
 */
#include "game/controller/ScreenSwitcher.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/controller/GameStoreReader.h"
#include "game/core/ScreenController.h"
#include "game/dbvos/AgencyRow.h"
#include "game/dbvos/MapRow.h"
#include "game/model/Estate.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/screens/ContinueScreen.h"
#include "game/screens/EstateScreen.h"
#include "game/screens/HiringScreen.h"
#include "game/screens/IntroScreen.h"
#include "game/screens/LoadGameScreen.h"
#include "game/screens/MaidListScreen.h"
#include "game/screens/MapScreen.h"
#include "game/screens/PauseScreen.h"
#include "game/screens/PersonalityScreen.h"
#include "game/screens/SaveGameScreen.h"
#include "game/screens/SelectCharacterScreen.h"
#include "game/screens/SettingsScreen.h"
#include "game/screens/ShieldSelectScreen.h"
#include "game/screens/VariationsScreen.h"
#include "platform/runtime/ProcessExit.h"

#include <stdexcept>
#include <utility>

namespace maid {

namespace {

// Creates the screen from the forwarded constructor arguments and registers it at once, so the
// order of calls in createScreens is the order of registration. The same pointer is returned for
// the caller's field.
template <class T, class... Arguments>
std::shared_ptr<T> registered(ScreenController& controller, Arguments&&... arguments)
{
    auto screen = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    controller.addScreen(screen);
    return screen;
}

// Makes a change of screen; when it is refused, puts back the game's current estate and maid,
// which the new screen may have set before it refused.
void keepingCurrentChoices(const std::shared_ptr<SaveGame>& game, const std::function<void()>& change)
{
    // Copies of the shared pointers, taken before the change runs, so the objects they named can
    // be put back even if the change assigns others. With no game, nothing is kept or restored,
    // but a failure still propagates.
    const auto estate = game ? game->currentEstate : nullptr;
    const auto maid = game ? game->currentMaid : nullptr;
    try {
        change();
    } catch (...) {
        // The restore writes onto the game captured at the start, even if the active game was
        // replaced meanwhile. The bare throw then rethrows the original exception unchanged.
        if (game) {
            game->currentEstate = estate;
            game->currentMaid = maid;
        }
        throw;
    }
}

} // namespace

// The process exits with status EXIT_STATUS (200) straight from the handler, and the payload is
// ignored.
void ScreenSwitcher::onRequestExit(const Dynamic&) { pf::rt::exitProcess(EXIT_STATUS); }

void ScreenSwitcher::onRequestNewGame(const Dynamic& payload)
{
    // The record is replaced before the request goes out, so anything reading saves->activeGame
    // during character selection sees the fresh record. The request's payload is passed on
    // untouched.
    saves->activeGame = std::make_shared<SaveGame>();
    EventBus::requestSelectCharacterScreen.dispatch(payload);
}

void ScreenSwitcher::onActiveGameChanged(const Dynamic&)
{
    // The game in the payload is not read: whichever game became active, the continue hub is
    // shown, then the greeting is requested.
    screenController->showScreen(screenContinue);
    EventBus::requestMessageShow.dispatch("Welcome back master!");
}

void ScreenSwitcher::onRequestIntroScreen(const Dynamic&) { screenController->showScreen(screenIntro); }

void ScreenSwitcher::onRequestContinueScreen(const Dynamic&) { screenController->showScreen(screenContinue); }

void ScreenSwitcher::onRequestVariationScreen(const Dynamic&) { showUnlessShown(screenVariations); }

// The slots these two screens show are the file's: while this run has not read the saves, the
// file is tried again before each of them is shown.
void ScreenSwitcher::onRequestLoadGameScreen(const Dynamic&)
{
    // The read comes before the show, so the screen opens on the slots just read.
    GameStoreReader::readSavesNotYetRead(*saves);
    screenController->showScreen(screenLoadGame);
}

void ScreenSwitcher::onRequestSaveGameScreen(const Dynamic&)
{
    GameStoreReader::readSavesNotYetRead(*saves);
    screenController->showScreen(screenSaveGame);
}

void ScreenSwitcher::onRequestSettingsScreen(const Dynamic&) { screenController->showScreen(screenSettings); }

void ScreenSwitcher::onRequestSelectCharacterScreen(const Dynamic&)
{
    screenController->showScreen(screenSelectCharacter);
}

void ScreenSwitcher::onRequestShieldSelectScreen(const Dynamic&) { screenController->showScreen(screenShieldSelect); }

void ScreenSwitcher::onRequestHiringScreen(const Dynamic& payload)
{
    // The agency is captured by value below, so the lambda carries its own copy of the pointer
    // whenever the controller calls it.
    auto agency = payload.as<AgencyRow>();
    change(screenHiring, [this, agency] { screenHiring->assignAgency(agency); });
}

void ScreenSwitcher::onRequestGamePause(const Dynamic&)
{
    // The freeze request carries this switcher as its payload and goes out before the menu check.
    EventBus::requestFreezeTime.dispatch(shared_from_this());
    showUnlessShown(screenPause);
}

void ScreenSwitcher::onRequestPersonalityScreen(const Dynamic& maid)
{
    // A missing game is refused before anything changes: no maid is set and no screen is shown.
    if (!saves->activeGame)
        throw std::runtime_error("Cannot show a maid's page, no active game has been set.");
    // The payload is captured by reference, which holds because keepingCurrentChoices calls the
    // lambda before it returns.
    keepingCurrentChoices(saves->activeGame, [this, &maid] {
        saves->activeGame->currentMaid = maid.as<Maid>(); // before the show, which opens the page on her
        screenController->showScreen(screenPersonality);
    });
}

void ScreenSwitcher::onRequestEstateScreen(const Dynamic& payload)
{
    auto estate = payload.as<Estate>();
    change(screenEstate, [this, estate] { screenEstate->showEstate(estate); });
}

void ScreenSwitcher::onRequestMapScreen(const Dynamic& payload)
{
    auto map = payload.as<MapRow>();
    change(screenMaps, [this, map] { screenMaps->showMap(map); });
}

void ScreenSwitcher::onRequestMaidListScreen(const Dynamic&) { screenController->showScreen(screenMaidList); }

void ScreenSwitcher::showUnlessShown(const std::shared_ptr<Screen>& screen)
{
    // Compares shared pointers, so only the very object registered as the active screen counts as
    // shown.
    if (screenController->get_activeScreen() != screen)
        screenController->showScreen(screen);
}

void ScreenSwitcher::change(const std::shared_ptr<Screen>& screen, const std::function<void()>& tell)
{
    // The lambda captures by reference because keepingCurrentChoices runs it before returning. The
    // controller receives tell together with the screen.
    keepingCurrentChoices(saves->activeGame, [&] { screenController->showScreen(screen, tell); });
}

void ScreenSwitcher::setup()
{
    // These are copied from Main before createScreens, which hands saves to the load and save
    // screens and hirelingProvider to the hiring screen.
    saves = Main::saves;
    hirelingProvider = Main::hirelingProvider;
    screenController = Main::screenController;
    createScreens();
    // No screen is shown yet, so this shows the first: the title screen.
    screenController->showNextScreen();
    // Subscribing last means no bus request reaches a handler before the screens exist and the
    // title screen is up.
    subscribe();
}

// Registered in this order: title, game menu, load, save, continue hub, character selection,
// agency selection, hiring, variations, settings, personality, estate, map, maid list.
void ScreenSwitcher::createScreens()
{
    screenIntro = registered<IntroScreen>(*screenController);
    screenPause = registered<PauseScreen>(*screenController);
    screenLoadGame = registered<LoadGameScreen>(*screenController, saves);
    screenSaveGame = registered<SaveGameScreen>(*screenController, saves);
    screenContinue = registered<ContinueScreen>(*screenController);
    screenSelectCharacter = registered<SelectCharacterScreen>(*screenController);
    screenShieldSelect = registered<ShieldSelectScreen>(*screenController);
    screenHiring = registered<HiringScreen>(*screenController, hirelingProvider);
    screenVariations = registered<VariationsScreen>(*screenController);
    screenSettings = registered<SettingsScreen>(*screenController);
    screenPersonality = registered<PersonalityScreen>(*screenController);
    screenEstate = registered<EstateScreen>(*screenController);
    screenMaps = registered<MapScreen>(*screenController);
    screenMaidList = registered<MaidListScreen>(*screenController);
}

// Subscribed in this order: new game, active game changed, then the requests for the title,
// continue hub, variations, load, save, settings, character selection, agency selection,
// hiring, pause, exit, personality, estate, map and maid list screens.
void ScreenSwitcher::subscribe()
{
    // shared_from_this requires that this switcher is already owned by a std::shared_ptr;
    // otherwise it throws std::bad_weak_ptr. Every listener below is built from this one pointer.
    auto self = shared_from_this();
    EventBus::requestNewGame.add(Listener::method(self, &ScreenSwitcher::onRequestNewGame));
    EventBus::activeGameChanged.add(Listener::method(self, &ScreenSwitcher::onActiveGameChanged));
    EventBus::requestIntroScreen.add(Listener::method(self, &ScreenSwitcher::onRequestIntroScreen));
    EventBus::requestContinueScreen.add(Listener::method(self, &ScreenSwitcher::onRequestContinueScreen));
    EventBus::requestVariationsScreen.add(Listener::method(self, &ScreenSwitcher::onRequestVariationScreen));
    EventBus::requestLoadGameScreen.add(Listener::method(self, &ScreenSwitcher::onRequestLoadGameScreen));
    EventBus::requestSaveGameScreen.add(Listener::method(self, &ScreenSwitcher::onRequestSaveGameScreen));
    EventBus::requestSettingsScreen.add(Listener::method(self, &ScreenSwitcher::onRequestSettingsScreen));
    EventBus::requestSelectCharacterScreen.add(Listener::method(self, &ScreenSwitcher::onRequestSelectCharacterScreen));
    EventBus::requestShieldSelectScreen.add(Listener::method(self, &ScreenSwitcher::onRequestShieldSelectScreen));
    EventBus::requestHiringScreen.add(Listener::method(self, &ScreenSwitcher::onRequestHiringScreen));
    EventBus::requestGamePause.add(Listener::method(self, &ScreenSwitcher::onRequestGamePause));
    EventBus::requestExit.add(Listener::method(self, &ScreenSwitcher::onRequestExit));
    EventBus::requestPersonalityScreen.add(Listener::method(self, &ScreenSwitcher::onRequestPersonalityScreen));
    EventBus::requestEstateScreen.add(Listener::method(self, &ScreenSwitcher::onRequestEstateScreen));
    EventBus::requestMapScreen.add(Listener::method(self, &ScreenSwitcher::onRequestMapScreen));
    EventBus::requestMaidListScreen.add(Listener::method(self, &ScreenSwitcher::onRequestMaidListScreen));
}

} // namespace maid
