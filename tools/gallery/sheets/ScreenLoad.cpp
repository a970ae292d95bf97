// The load screen with the auto-save and slot 1 holding games, slots 2 and 3 empty.
#include "ScreenSheet.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"

namespace {

using namespace maid;

void playAndSave(int maids, int32_t slot)
{
    EventBus::requestGamePause.dispatch(); // a new game is started from the game menu
    EventBus::requestNewGame.dispatch();
    for (int i = 0; i < maids; ++i)
        Main::saves->activeGame->hiredMaids.push_back(std::make_shared<Maid>());
    if (slot == 0)
        EventBus::requestAutoSave.dispatch();
    else
        EventBus::requestSaveInSlot.dispatch(slot);
}

} // namespace

GALLERY_SHEET("ScreenLoad")
{
    EventBus::requestClearAllSaves.dispatch();
    playAndSave(3, 0);
    playAndSave(5, 1);
    EventBus::requestLoadGameScreen.dispatch();
    gallery::showSettledScreen(sheet);
}
