#pragma once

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
#include "game/screens/EstateScreen.h"
#include "game/screens/RequestLog.h"
#include "game/support/ContentIds.h"
#include "game/support/GameFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace maid::test {

// A game being played, with estates bought and maids living at them, for the screens that
// show the staff.
class StaffFixture : public GameFixture {
protected:
    // A new game owning the estates at these sites, bought in this order; the estate screen
    // shows the last, which is the estate looked at.
    std::shared_ptr<SaveGame> newGame(std::initializer_list<int32_t> sites)
    {
        EventBus::requestNewGame.dispatch();
        auto game = Main::saves->activeGame;
        for (int32_t site : sites) {
            if (shown<EstateScreen>())
                EventBus::requestGamePause.dispatch();
            EventBus::requestPurchaseEstateAt.dispatch(Main::dataModel().MAP_LOCATION->getRowCast(site));
        }
        EventBus::newGameStarted.dispatch(game);
        return game;
    }
    static std::shared_ptr<Estate> estateAt(int32_t site) { return Main::estateProvider->getEstateByLocation(site); }
    // Maids dressed and living at the site, in the game's hiring order, as the hiring rules
    // leave them but without their notices and with no care for free rooms.
    static std::vector<std::shared_ptr<Maid>> employ(const std::vector<std::string>& names, int32_t site)
    {
        std::vector<std::shared_ptr<Maid>> maids;
        for (const auto& name : names) {
            auto maid = Main::hirelingProvider->makeHirelingByName(name);
            OutfitProvider::assignOutfit(*maid);
            maid->assignedLocationId = site;
            Main::saves->activeGame->hiredMaids.push_back(maid);
            maids.push_back(maid);
        }
        estateAt(site)->resetListOfResidentMaids();
        return maids;
    }
    static std::vector<std::string> namesOf(const std::vector<std::shared_ptr<Maid>>& maids)
    {
        std::vector<std::string> names;
        for (const auto& maid : maids)
            names.push_back(maid->name);
        return names;
    }
    void watchRequests()
    {
        log.watch("requestFireMaid", EventBus::requestFireMaid);
        log.watch("requestAutoSave", EventBus::requestAutoSave);
        log.watch("requestMessageShow", EventBus::requestMessageShow);
        log.watch("hiringChanged", EventBus::hiringChanged);
        log.watch("maidFired", EventBus::maidFired);
        log.watch("requestEstateScreen", EventBus::requestEstateScreen);
        log.watch("requestPersonalityScreen", EventBus::requestPersonalityScreen);
        log.watch("requestTransferMaidToCurrentEstate", EventBus::requestTransferMaidToCurrentEstate);
    }

    RequestLog log;
};

} // namespace maid::test
