/*
 * Handles hire and fire requests against the active game's list of hired maids, and refreshes
 * every agency's recruits when the active game changes, a new game starts or the month changes.
 * Setup runs the base class's setup first and then registers the four listeners. Each request
 * reads the active game from Main again, changes the list and the estate's residents, asks for an
 * auto-save, and then announces the change through the event bus.
 */
#include "game/controller/HiringController.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/Estate.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/provider/EstateProvider.h"
#include "game/provider/HirelingProvider.h"

#include <algorithm>
#include <stdexcept>

namespace maid {

void HiringController::setup()
{
    ActiveGameController::setup();
    // The listeners bind HiringController methods, so the pointer from shared_from_this is cast to
    // this derived type.
    auto self = std::static_pointer_cast<HiringController>(shared_from_this());
    EventBus::newGameStarted.add(Listener::method(self, &HiringController::onNewGameStarted));
    EventBus::requestHireMaid.add(Listener::method(self, &HiringController::onRequestHireMaid));
    EventBus::requestFireMaid.add(Listener::method(self, &HiringController::onRequestFireMaid));
    EventBus::monthChange.add(Listener::method(self, &HiringController::onMonthChange));
}

void HiringController::onActiveGameChanged(const Dynamic& game)
{
    ActiveGameController::onActiveGameChanged(game);
    updateAvailability();
}

void HiringController::updateAvailability()
{
    // Asks the hireling provider for each agency row's recruits; any result is discarded, so the
    // call matters only for its effect on the provider.
    for (const auto& agency : Main::dataModel().AGENCY->get_rowList())
        Main::hirelingProvider->getRecruits(std::static_pointer_cast<AgencyRow>(agency), false, true);
}

void HiringController::onMonthChange(const Dynamic&) { updateAvailability(); }

void HiringController::onNewGameStarted(const Dynamic&) { updateAvailability(); }

void HiringController::onRequestHireMaid(const Dynamic& payload)
{
    // Read again on each request, so a game loaded since the last request is the one that changes.
    activeGame = Main::activeGame();
    auto maid = payload.as<Maid>();
    if (!activeGame || !maid)
        return;
    auto& hired = activeGame->hiredMaids;
    // A maid listed twice would be counted and housed twice.
    if (std::find(hired.begin(), hired.end(), maid) != hired.end())
        return;
    auto estate = activeGame->currentEstate;
    // A missing estate throws to the dispatcher instead of showing a notice.
    if (!estate)
        throw std::runtime_error("Cannot hire " + maid->name + ": no estate is shown to hire her into.");
    // A full estate, with zero or fewer rooms free, leaves every list unchanged and only shows
    // NO_FREE_ROOMS.
    if (estate->roomsFree() <= 0) {
        EventBus::requestMessageShow.dispatch(std::string(NO_FREE_ROOMS));
        return;
    }
    hired.push_back(maid);
    maid->assignedLocationId = estate->getId();
    estate->resetListOfResidentMaids();
    auto self = shared_from_this();
    // The auto-save is requested, with this controller as the sender, before the notice, the
    // estate screen and the change events go out.
    EventBus::requestAutoSave.dispatch(self);
    EventBus::requestMessageShow.dispatch("Congratulations, " + maid->name + " has been hired!");
    EventBus::requestEstateScreen.dispatch(estate);
    EventBus::hiringChanged.dispatch(self);
    EventBus::maidHired.dispatch(maid);
}

void HiringController::onRequestFireMaid(const Dynamic& payload)
{
    activeGame = Main::activeGame();
    auto maid = payload.as<Maid>();
    if (!activeGame || !maid)
        return;
    if (auto home = Main::estateProvider->getEstateByLocation(maid->assignedLocationId))
        home->resetListOfResidentMaids();
    auto& hired = activeGame->hiredMaids;
    // The maid is erased only when she is found; the notices and events still go out when she is
    // not.
    if (auto found = std::find(hired.begin(), hired.end(), maid); found != hired.end())
        hired.erase(found);
    auto self = shared_from_this();
    EventBus::requestAutoSave.dispatch(self);
    EventBus::requestMessageShow.dispatch("Commiserations, " + maid->name + " has been fired.");
    EventBus::hiringChanged.dispatch(self);
    EventBus::maidFired.dispatch(maid);
}

} // namespace maid
