// One frame of the estate screen in play: the whole game started headless, a garden estate
// with ten of an agency's recruits hired, time running for some days so that the maids work,
// tasks wait and finished tasks fly to the circles; the frame advanced (clock, rules,
// figures, tweens) and drawn at 960 by 540.
#include "../tests/game/support/TemporaryDataHome.h"

#include "game/ApplicationMain.h"
#include "game/GameControllers.h"
#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/AgencyRow.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/provider/HirelingProvider.h"
#include "game/provider/OutfitProvider.h"
#include "platform/app/HeadlessApp.h"
#include "platform/assets/Assets.h"
#include "platform/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace maid;

constexpr int MAIDS = 10;
constexpr int32_t DAWYCK = 49; // a garden estate of twelve rooms
constexpr double WORKING_DAYS_SECONDS = 2.0 + 4 * 2.0; // the release of time, then four game days

// A new game at the garden estate with its ten maids, shown on the estate screen.
void playGardenEstateWithTenMaids()
{
    EventBus::requestNewGame.dispatch();
    EventBus::requestPurchaseEstateAt.dispatch(Main::dataModel().MAP_LOCATION->getRowCast(DAWYCK));
    EventBus::newGameStarted.dispatch(Main::saves->activeGame);
    auto recruits = *Main::hirelingProvider->getRecruits(Main::dataModel().AGENCY->getRowCast(0));
    for (int i = 0; i < MAIDS; ++i) {
        const auto& maid = recruits.at(size_t(i));
        OutfitProvider::assignOutfit(*maid);
        EventBus::requestGamePause.dispatch(); // hired from elsewhere, as from the hiring screen
        EventBus::requestHireMaid.dispatch(maid);
    }
}

int maidsAtWork()
{
    int working = 0;
    for (const auto& maid : Main::saves->activeGame->hiredMaids)
        working += maid->hasTask() ? 1 : 0;
    return working;
}

void BM_FrameOfTheEstateScreenWithTenMaidsAtWork(benchmark::State& state)
{
    maid::test::TemporaryDataHome home;
    pf::assets::Assets::setLibrary(std::make_shared<pf::assets::AssetLibrary>(QUENMOOR_ASSET_DIR));
    {
        pf::app::HeadlessApp app;
        ApplicationMain::onLoaded(app.stage());
        app.stepSeconds(GameControllers::SAVED_GAMES_DELAY_SECONDS + 0.1);
        playGardenEstateWithTenMaids();
        app.stepSeconds(WORKING_DAYS_SECONDS);

        pf::render::Renderer renderer;
        pf::display::BitmapData frame(960, 540, false);
        int working = 0;
        for (auto _ : state) {
            app.step();
            renderer.renderStage(*app.stage(), frame, 0);
            working += maidsAtWork();
        }
        state.counters["maids_at_work"] = benchmark::Counter(working, benchmark::Counter::kAvgIterations);
        EventBus::removeAllListeners();
    }
    GameControllers::releaseServices();
    pf::assets::Assets::setLibrary(nullptr);
}
BENCHMARK(BM_FrameOfTheEstateScreenWithTenMaidsAtWork)->Unit(benchmark::kMicrosecond);

} // namespace
