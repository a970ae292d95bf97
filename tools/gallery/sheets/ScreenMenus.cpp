// The game menu and the continue hub of a new game at Brides Bay, the hub as a loaded game
// shows it, with its welcome.
#include "ScreenSheet.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"

GALLERY_SHEET("ScreenContinue")
{
    using namespace maid;
    gallery::startNewGameAt(gallery::BRIDES_BAY);
    EventBus::requestLoadSaveGame.dispatch(Main::saves->activeGame);
    sheet.showScreens();
    sheet.app.stepSeconds(2.0); // the welcome slid in
}

GALLERY_SHEET("ScreenPause")
{
    using namespace maid;
    gallery::startNewGameAt(gallery::BRIDES_BAY);
    EventBus::requestGamePause.dispatch();
    gallery::showSettledScreen(sheet);
}
