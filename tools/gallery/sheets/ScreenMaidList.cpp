// The maid list of a new game owning Cardiff and Brides Bay, seen from Cardiff: its four maids
// first, white, then Brides Bay's three in blue with their Transfer buttons; the first row
// selected and its maid standing beside the list.
#include "Gallery.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/Estate.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/provider/EstateProvider.h"
#include "game/provider/HirelingProvider.h"
#include "game/provider/OutfitProvider.h"

#include <string>
#include <vector>

namespace {

// Hired into the estate at the site, from the game menu, as from the hiring screen.
void hireAt(int32_t site, const std::vector<std::string>& names)
{
    using namespace maid;
    const auto& skills = *Main::dataModel().SKILL;
    auto estate = Main::estateProvider->getEstateByLocation(site);
    EventBus::requestGamePause.dispatch();
    EventBus::requestEstateScreen.dispatch(estate);
    const int32_t skillIds[] = { 2, 4, 5, 6, 9, 12, 13 };
    for (size_t i = 0; i < names.size(); ++i) {
        auto maid = Main::hirelingProvider->makeHirelingByName(names[i]);
        OutfitProvider::assignOutfit(*maid);
        maid->skills = { skills.getRowCast(skillIds[i % 7]), skills.getRowCast(skillIds[(i + 3) % 7]) };
        EventBus::requestGamePause.dispatch();
        EventBus::requestHireMaid.dispatch(maid);
    }
}

} // namespace

GALLERY_SHEET("ScreenMaidList")
{
    using namespace maid;
    constexpr int32_t BRIDES_BAY = 71;
    constexpr int32_t CARDIFF = 72;
    EventBus::requestGamePause.dispatch();
    EventBus::requestNewGame.dispatch();
    for (int32_t site : { BRIDES_BAY, CARDIFF }) {
        EventBus::requestGamePause.dispatch();
        EventBus::requestPurchaseEstateAt.dispatch(Main::dataModel().MAP_LOCATION->getRowCast(site));
    }
    EventBus::newGameStarted.dispatch(Main::saves->activeGame);
    hireAt(BRIDES_BAY, { "Hazel", "Ada", "Edith" });
    hireAt(CARDIFF, { "Cora", "Beatrice", "Florence", "Grace" });
    EventBus::requestMaidListScreen.dispatch();
    sheet.showScreens();
    sheet.app.stepSeconds(1.5); // the fade-in and the meters' slides
}
