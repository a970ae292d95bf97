// The hiring screen on the first of the sixteen recruits of "École d'écarlate Rose", for a new
// game's household at Brides Bay.
#include "Gallery.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/tables/AgencyTable.h"
#include "game/tables/MapLocationTable.h"

namespace {
// Long enough for the notices of earlier sheets, six waiting at most, to have gone.
constexpr double NOTICES_GONE_SECONDS = 32;
} // namespace

GALLERY_SHEET("ScreenHiring")
{
    using namespace maid;
    sheet.app.stepSeconds(NOTICES_GONE_SECONDS);
    EventBus::requestGamePause.dispatch();
    EventBus::requestNewGame.dispatch();
    EventBus::requestPurchaseEstateAt.dispatch(Main::dataModel().MAP_LOCATION->getRowCast(71));
    EventBus::newGameStarted.dispatch(Main::saves->activeGame); // the agencies fill their lists
    EventBus::requestHiringScreen.dispatch(Main::dataModel().AGENCY->getRowCast(0));
    sheet.showScreens();
    sheet.app.stepSeconds(1.3);
}
