// One game year of the rules: 6,720 ticks of the game clock with 5 estates and 60 maids,
// generating, claiming and working off the estates' tasks.
#include "game/Main.h"
#include "game/controller/EstateTaskController.h"
#include "game/controller/EventBus.h"
#include "game/controller/TimeController.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/SkillRow.h"
#include "game/model/Estate.h"
#include "game/model/GameDate.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/provider/EstateProvider.h"
#include "game/provider/MaidProvider.h"

#include <benchmark/benchmark.h>

namespace {

using namespace maid;

// Each timed iteration calls requestAdvance this many times; the game is not reset between
// iterations, so later iterations run later years of the same game.
constexpr int TICKS_PER_YEAR = 6720;
constexpr int MAIDS = 60;
// A House Hold, a Garden Estate, an Office, a Security Firm and an Estate.
constexpr int32_t SITES[] = { 21, 49, 72, 76, 78 };

// Sets the globals in Main that the controllers read, so the saves, data model and providers must
// exist before setup is called; the destructor clears them again so other benchmarks start without
// them.
struct RunningGame {
    std::shared_ptr<TimeController> clock = std::make_shared<TimeController>();
    std::shared_ptr<EstateTaskController> tasks = std::make_shared<EstateTaskController>();
    std::vector<std::shared_ptr<SkillRow>> skills;

    RunningGame()
    {
        Main::saves = std::make_shared<Saves>();
        Main::dbvos = DBVOsModel::create();
        Main::maidProvider = std::make_shared<MaidProvider>();
        Main::estateProvider = std::make_shared<EstateProvider>();
        clock->setup();
        tasks->setup();
        // One skill per task kind, None and Special included.
        for (int32_t kind = 0; kind <= 6; ++kind) {
            auto skill = std::make_shared<SkillRow>(Main::dbvos);
            skill->init(kind, "Skill", 1.5, 0, 0, kind);
            skills.push_back(skill);
        }
        auto game = std::make_shared<SaveGame>();
        Main::saves->activeGame = game;
        for (int32_t site : SITES) {
            auto estate = std::make_shared<Estate>();
            estate->setup(Main::dbvos->MAP_LOCATION->getRowCast(site), nullptr);
            game->estates.push_back(estate);
        }
        for (int i = 0; i < MAIDS; ++i) {
            auto maid = std::make_shared<Maid>();
            maid->name = "Maid " + std::to_string(i);
            maid->assignedLocationId = SITES[i % 5];
            // Maid i gets skills i % 7 and (i / 7) % 7 and site SITES[i % 5]; maid 10 gets skills
            // 3 and 1 at site 21, and maid 0 gets skill 0 twice.
            maid->skills = { skills[static_cast<size_t>(i % 7)], skills[static_cast<size_t>((i / 7) % 7)] };
            game->hiredMaids.push_back(maid);
        }
        // The game is announced only after its estates and maids are in place, so listeners see it
        // whole; time is set running last.
        EventBus::newGameStarted.dispatch(game);
        EventBus::requestNormalTime.dispatch();
    }

    ~RunningGame()
    {
        // Listeners are removed before the globals they may use are reset.
        EventBus::removeAllListeners();
        Main::saves.reset();
        Main::dbvos.reset();
        Main::maidProvider.reset();
        Main::estateProvider.reset();
    }
};

void BM_RulesGameYear(benchmark::State& state)
{
    RunningGame running;
    for (auto _ : state) {
        for (int tick = 0; tick < TICKS_PER_YEAR; ++tick)
            running.clock->requestAdvance();
    }
    // Using the final date keeps the ticks' work from being treated as unused.
    benchmark::DoNotOptimize(running.clock->getDate()->serialize());
}
BENCHMARK(BM_RulesGameYear)->Unit(benchmark::kMillisecond);

} // namespace
