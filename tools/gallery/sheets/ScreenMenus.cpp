// The game menu and the continue hub of a new game at Brides Bay, the hub as a loaded game
// shows it, with its welcome.
#include "ScreenSheet.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"

namespace {

using namespace maid;

void newGameAtBridesBay()
{
    constexpr int32_t BRIDES_BAY = 71;
    EventBus::requestGamePause.dispatch();
    EventBus::requestNewGame.dispatch();
    EventBus::requestPurchaseEstateAt.dispatch(Main::dataModel().MAP_LOCATION->getRowCast(BRIDES_BAY));
    EventBus::newGameStarted.dispatch(Main::saves->activeGame);
}

} // namespace

GALLERY_SHEET("ScreenContinue")
{
    newGameAtBridesBay();
    EventBus::requestLoadSaveGame.dispatch(Main::saves->activeGame);
    sheet.showScreens();
    sheet.app.stepSeconds(2.0); // the welcome slid in
}

GALLERY_SHEET("ScreenPause")
{
    newGameAtBridesBay();
    EventBus::requestGamePause.dispatch();
    gallery::showSettledScreen(sheet);
}
