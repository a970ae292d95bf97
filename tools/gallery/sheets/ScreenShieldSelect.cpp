// The agency selection screen with "École des Beaux Lys" chosen: the arrow in place of its
// shield, its name, specialisms and their task kinds on the right.
#include "ScreenSheet.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/tables/MapLocationTable.h"

GALLERY_SHEET("ScreenShieldSelect")
{
    using namespace maid;
    sheet.app.stepSeconds(gallery::NOTICES_GONE_SECONDS);
    EventBus::requestGamePause.dispatch();
    EventBus::requestNewGame.dispatch();
    EventBus::requestPurchaseEstateAt.dispatch(Main::dataModel().MAP_LOCATION->getRowCast(71));
    EventBus::requestShieldSelectScreen.dispatch();
    sheet.showScreens();
    sheet.app.click(220, 85); // the second agency's shield
    sheet.app.stepSeconds(1.3);
}
