// The estate screen of a new game at Brides Bay with three of an agency's recruits hired, after a few game days:
// the name, the value lines, the date, the waiting tasks, the monthly task circles and the
// maids at work along the bottom.
#include "ScreenSheet.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/AgencyRow.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/provider/HirelingProvider.h"
#include "game/provider/OutfitProvider.h"

GALLERY_SHEET("ScreenEstate")
{
    using namespace maid;
    gallery::startNewGameAt(gallery::BRIDES_BAY);
    auto recruits = *Main::hirelingProvider->getRecruits(Main::dataModel().AGENCY->getRowCast(0));
    for (size_t i = 0; i < 3; ++i) {
        const auto& maid = recruits.at(i);
        OutfitProvider::assignOutfit(*maid);
        EventBus::requestGamePause.dispatch(); // hired from elsewhere, as from the hiring screen
        EventBus::requestHireMaid.dispatch(maid);
    }
    sheet.showScreens();
    sheet.app.stepSeconds(2.0 + 3 * 2.0 + 0.5); // the release of time, then three game days
}
