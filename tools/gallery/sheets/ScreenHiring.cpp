// The hiring screen on the first of the sixteen recruits of "École d'écarlate Rose", for a new
// game's household at Brides Bay.
#include "ScreenSheet.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/tables/AgencyTable.h"
#include "game/tables/MapLocationTable.h"

GALLERY_SHEET("ScreenHiring")
{
    using namespace maid;
    sheet.app.stepSeconds(gallery::NOTICES_GONE_SECONDS);
    gallery::startNewGameAt(gallery::BRIDES_BAY); // the agencies fill their lists
    EventBus::requestHiringScreen.dispatch(Main::dataModel().AGENCY->getRowCast(0));
    sheet.showScreens();
    sheet.app.stepSeconds(1.3);
}
