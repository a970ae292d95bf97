/*
 * Handles requests to buy an estate at a map location for the active game. A missing location or
 * game throws, and a location already owned shows a notice. Otherwise a new estate is set up
 * there, invoiced at its calculated value, added to the game's estates and shown.
 */
#include "game/controller/PurchaseController.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/model/Estate.h"
#include "game/model/SaveGame.h"

#include <algorithm>
#include <stdexcept>

namespace maid {

void PurchaseController::setup()
{
    EventBus::requestPurchaseEstateAt.add(
        Listener::method(shared_from_this(), &PurchaseController::onRequestPurchaseEstateAt));
}

void PurchaseController::onRequestPurchaseEstateAt(const Dynamic& payload)
{
    activeGame = Main::activeGame();
    auto location = payload.as<MapLocationRow>();
    if (!location)
        throw std::runtime_error("Cannot purchase an estate at a null location.");
    if (!activeGame)
        throw std::runtime_error("Cannot purchase an estate, no active game has been set.");
    // Ownership is decided by an estate id equal to the location's id.
    bool owned = std::any_of(activeGame->estates.begin(), activeGame->estates.end(),
        [&](const std::shared_ptr<Estate>& estate) { return estate->getId() == location->get_id(); });
    if (owned) {
        EventBus::requestMessageShow.dispatch(std::string(ALREADY_OWNED));
        return;
    }
    auto estate = std::make_shared<Estate>();
    estate->setup(location, nullptr);
    // The value and the name on the invoice come from the estate's setup, so the setup must run
    // first.
    double value = estate->calculateValue();
    activeGame->invoiceFor(value, "Purchased " + estate->getName());
    activeGame->estates.push_back(estate);
    EventBus::requestEstateScreen.dispatch(estate);
}

} // namespace maid
