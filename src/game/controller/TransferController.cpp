/*
 * Handles requests to move a maid to the active game's current estate by rewriting her location id
 * and refreshing both estates' lists of maids.
 */
#include "game/controller/TransferController.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/model/Estate.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/provider/EstateProvider.h"

#include <stdexcept>

namespace maid {

void TransferController::setup()
{
    auto self = std::static_pointer_cast<TransferController>(shared_from_this());
    EventBus::requestTransferMaidToCurrentEstate.add(
        Listener::method(self, &TransferController::onRequestTransferMaidToCurrentEstate));
}

void TransferController::onRequestTransferMaidToCurrentEstate(const Dynamic& payload)
{
    activeGame = Main::activeGame();
    auto maid = payload.as<Maid>();
    // A missing game or maid ends the request quietly, but a game without a current estate is an
    // error.
    if (!activeGame || !maid)
        return;
    auto estate = activeGame->currentEstate;
    if (!estate)
        throw std::runtime_error("No estate set to transfer to.");
    // Her old home is looked up by the id she still holds, so this must come before the id is
    // overwritten.
    if (auto home = Main::estateProvider->getEstateByLocation(maid->assignedLocationId))
        home->resetListOfResidentMaids();
    maid->assignedLocationId = estate->getId();
    estate->updateListOfMaids();
    EventBus::hiringChanged.dispatch(shared_from_this());
}

} // namespace maid
