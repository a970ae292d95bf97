// The personality page of a new game at Brides Bay with three maids hired, opened on the
// second: her figure, name, age, salary, skills as text and circles, character, meters, and
// the estate's name and statistics.
#include "ScreenSheet.h"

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
    const auto& skills = *Main::dataModel().SKILL;
    gallery::startNewGameAt(gallery::BRIDES_BAY);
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
