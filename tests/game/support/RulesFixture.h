#pragma once

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/PersonalityTraitRow.h"
#include "game/dbvos/SkillRow.h"
#include "game/dbvos/WorkEthicRow.h"
#include "game/model/Estate.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/provider/EstateProvider.h"
#include "game/provider/MaidProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace maid::test {

// The registry as start-up makes it (data model, saves, maid and estate providers) and a
// quiet event bus; everything is dropped again after the test.
class RulesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        EventBus::removeAllListeners();
        Main::saves = std::make_shared<Saves>();
        Main::dbvos = DBVOsModel::create();
        Main::maidProvider = std::make_shared<MaidProvider>();
        Main::estateProvider = std::make_shared<EstateProvider>();
    }

    void TearDown() override
    {
        EventBus::removeAllListeners();
        Main::estateProvider.reset();
        Main::maidProvider.reset();
        Main::dbvos.reset();
        Main::saves.reset();
    }

    // A new game made the active one.
    std::shared_ptr<SaveGame> startGame()
    {
        Main::saves->activeGame = std::make_shared<SaveGame>();
        return Main::saves->activeGame;
    }

    // An estate bought at the site and added to the active game.
    std::shared_ptr<Estate> buyEstate(int32_t siteId)
    {
        auto estate = std::make_shared<Estate>();
        estate->setup(Main::dbvos->MAP_LOCATION->getRowCast(siteId), nullptr);
        Main::saves->activeGame->estates.push_back(estate);
        return estate;
    }

    // A maid hired into the active game at the site.
    std::shared_ptr<Maid> hireMaid(
        const std::string& name, int32_t siteId, std::vector<std::shared_ptr<SkillRow>> skills = {})
    {
        auto maid = std::make_shared<Maid>();
        maid->name = name;
        maid->assignedLocationId = siteId;
        maid->skills = std::move(skills);
        Main::saves->activeGame->hiredMaids.push_back(maid);
        return maid;
    }

    // Rows of our own making, for qualities whose exact values a case needs.
    std::shared_ptr<SkillRow> skill(const std::string& name, double value, int32_t taskKind)
    {
        auto row = std::make_shared<SkillRow>(Main::dbvos);
        row->init(900, name, value, 0, 0, taskKind);
        return row;
    }
    std::shared_ptr<PersonalityTraitRow> trait(const std::string& name, double efficiency, double warmth = 0)
    {
        auto row = std::make_shared<PersonalityTraitRow>(Main::dbvos);
        row->init(900, name, 0, efficiency, warmth);
        return row;
    }
    std::shared_ptr<WorkEthicRow> workEthic(const std::string& name, double efficiency)
    {
        auto row = std::make_shared<WorkEthicRow>(Main::dbvos);
        row->init(900, name, 0, efficiency, 0);
        return row;
    }
};

// Records the signals it is attached to, in order, as "name" entries.
struct SignalLog {
    std::vector<std::string> entries;
    std::vector<Dynamic> payloads;

    void attach(Signal& signal, std::string name)
    {
        signal.add(Listener([this, name](const Dynamic& payload) {
            entries.push_back(name);
            payloads.push_back(payload);
        }));
    }
    size_t count(const std::string& name) const
    {
        return static_cast<size_t>(std::count(entries.begin(), entries.end(), name));
    }
};

} // namespace maid::test
