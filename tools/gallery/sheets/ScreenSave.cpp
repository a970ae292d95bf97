// The save screen while a game of four maids is played: the auto-save and slot 2 hold games,
// slots 1 and 3 are empty.
#include "ScreenSheet.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"

GALLERY_SHEET("ScreenSave")
{
    using namespace maid;
    EventBus::requestClearAllSaves.dispatch();
    EventBus::requestGamePause.dispatch(); // a new game is started from the game menu
    EventBus::requestNewGame.dispatch();
    for (int i = 0; i < 4; ++i)
        Main::saves->activeGame->hiredMaids.push_back(std::make_shared<Maid>());
    EventBus::requestAutoSave.dispatch();
    EventBus::requestSaveInSlot.dispatch(2);
    EventBus::requestSaveGameScreen.dispatch();
    gallery::showSettledScreen(sheet);
}
