// One game year of the rules with the monthly auto-saves written to a real store, and the
// saves store (4 slots of 60 maids each) written and read whole.
#include "game/model/Saves.h"
#include "game/GameControllers.h"
#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/controller/LoadController.h"
#include "game/controller/SaveController.h"
#include "game/controller/TimeController.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/Estate.h"
#include "game/model/GameDate.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/provider/HirelingProvider.h"
#include "platform/store/SharedObject.h"
#include "platform/tween/Tweener.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

using namespace maid;

constexpr int TICKS_PER_YEAR = 6720;
constexpr int MAIDS = 60;
constexpr int AGENCY_COUNT_USED = 5;
// A House Hold, a Garden Estate, an Office, a Security Firm and an Estate.
constexpr int32_t SITES[] = { 21, 49, 72, 76, 78 };

// Start-up's controllers on stores in a temporary data folder, with a game of five estates and
// sixty recruits hired across them, its time running.
struct RunningGame {
    std::filesystem::path dataHome;
    std::shared_ptr<pf::store::FolderLock> storesClaim; // the stores are written only while held
    std::unique_ptr<GameControllers> controllers;
    std::shared_ptr<SaveGame> game;

    RunningGame()
    {
        char pattern[] = "/tmp/quenmoor-bench-XXXXXX";
        if (!mkdtemp(pattern))
            throw std::runtime_error("Cannot make a temporary data folder");
        dataHome = pattern;
        setenv("XDG_DATA_HOME", pattern, 1);
        pf::store::SharedObject::setApplication("vorrelt games", "Quenmoor");
        storesClaim = pf::store::SharedObject::claimFolder();
        GameControllers::createServices();
        controllers = std::make_unique<GameControllers>();
        controllers->setupStorage();
        controllers->setupRules();
        game = std::make_shared<SaveGame>();
        Main::saves->activeGame = game;
        for (int32_t site : SITES) {
            auto estate = std::make_shared<Estate>();
            estate->setup(Main::dbvos->MAP_LOCATION->getRowCast(site), nullptr);
            game->estates.push_back(estate);
        }
        EventBus::newGameStarted.dispatch(game);
        for (int i = 0; i < MAIDS; ++i) {
            auto agency = Main::dbvos->AGENCY->get_rowList().at(static_cast<size_t>(i % AGENCY_COUNT_USED));
            auto recruits = Main::hirelingProvider->getRecruits(std::static_pointer_cast<AgencyRow>(agency));
            auto maid = recruits->at(static_cast<size_t>(i / AGENCY_COUNT_USED));
            maid->assignedLocationId = SITES[i % 5];
            game->hiredMaids.push_back(maid);
        }
        EventBus::requestNormalTime.dispatch();
    }

    ~RunningGame()
    {
        EventBus::removeAllListeners();
        pf::tween::Tweener::shared().clear();
        GameControllers::releaseServices();
        std::filesystem::remove_all(dataHome);
    }
};

void BM_GameYearWithAutoSaves(benchmark::State& state)
{
    RunningGame running;
    for (auto _ : state) {
        for (int tick = 0; tick < TICKS_PER_YEAR; ++tick)
            running.controllers->timeController->requestAdvance();
    }
    benchmark::DoNotOptimize(Main::saves->get_autosave());
}
BENCHMARK(BM_GameYearWithAutoSaves)->Unit(benchmark::kMillisecond);

// Four slots, each a copy of the game of sixty maids.
void fillFourSlots()
{
    EventBus::requestAutoSave.dispatch();
    for (int slot = 1; slot <= 3; ++slot)
        EventBus::requestSaveInSlot.dispatch(slot);
}

void BM_WriteSavesStore(benchmark::State& state)
{
    RunningGame running;
    fillFourSlots();
    for (auto _ : state)
        running.controllers->saveController->saveGames();
}
BENCHMARK(BM_WriteSavesStore)->Unit(benchmark::kMillisecond);

void BM_ReadSavesStore(benchmark::State& state)
{
    RunningGame running;
    fillFourSlots();
    for (auto _ : state)
        running.controllers->loadController->loadGames();
    benchmark::DoNotOptimize(Main::saves->get_saveSlots());
}
BENCHMARK(BM_ReadSavesStore)->Unit(benchmark::kMillisecond);

} // namespace
