// The personality page of a new game at Brides Bay with three maids hired, opened on the
// second: her figure, name, age, salary, skills as text and circles, character, meters, and
// the estate's name and statistics.
#include "Gallery.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/provider/HirelingProvider.h"
#include "game/provider/OutfitProvider.h"

GALLERY_SHEET("ScreenPersonality")
{
    using namespace maid;
    constexpr int32_t BRIDES_BAY = 71;
    const auto& skills = *Main::dataModel().SKILL;
    EventBus::requestGamePause.dispatch();
    EventBus::requestNewGame.dispatch();
    EventBus::requestPurchaseEstateAt.dispatch(Main::dataModel().MAP_LOCATION->getRowCast(BRIDES_BAY));
    EventBus::newGameStarted.dispatch(Main::saves->activeGame);
    for (const char* name : { "Ada", "Beatrice", "Cora" }) {
        auto maid = Main::hirelingProvider->makeHirelingByName(name);
        OutfitProvider::assignOutfit(*maid);
        maid->skills = { skills.getRowCast(2), skills.getRowCast(6), skills.getRowCast(12) };
        EventBus::requestGamePause.dispatch(); // hired from elsewhere, as from the hiring screen
        EventBus::requestHireMaid.dispatch(maid);
    }
    EventBus::requestPersonalityScreen.dispatch(Main::saves->activeGame->hiredMaids.at(1));
    sheet.showScreens();
    sheet.app.stepSeconds(1.5); // the figure's fade and the meters' slides
}
