// The map screen twice: the World map as the continue hub opens it, and South Wales, where the
// first estate stands, with the panel of Cardiff, a site for sale, open.
#include "ScreenSheet.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/dbvos/MapRow.h"
#include "game/tables/MapLocationTable.h"
#include "game/tables/MapTable.h"

namespace {

using namespace maid;

constexpr int32_t BRIDES_BAY = 71;
constexpr int32_t SOUTH_WALES = 11;

// A new game owning the household at Brides Bay, started from the game menu once the
// notices of earlier sheets have gone.
void newGameWithAnEstate(gallery::Sheet& sheet)
{
    sheet.app.stepSeconds(gallery::NOTICES_GONE_SECONDS);
    EventBus::requestGamePause.dispatch();
    EventBus::requestNewGame.dispatch();
    EventBus::requestPurchaseEstateAt.dispatch(Main::dataModel().MAP_LOCATION->getRowCast(BRIDES_BAY));
}

} // namespace

GALLERY_SHEET("ScreenMapRegion")
{
    newGameWithAnEstate(sheet);
    EventBus::requestMapScreen.dispatch(Main::dataModel().MAP->getRowCast(SOUTH_WALES));
    sheet.showScreens();
    constexpr int32_t CARDIFF = 72;
    auto cardiff = Main::dataModel().MAP_LOCATION->getRowCast(CARDIFF);
    sheet.app.click(cardiff->x, cardiff->y);
    sheet.app.stepSeconds(0.6);
}

GALLERY_SHEET("ScreenMapWorld")
{
    newGameWithAnEstate(sheet);
    EventBus::requestMapScreen.dispatch();
    sheet.showScreens();
    sheet.app.stepSeconds(0.6);
}
