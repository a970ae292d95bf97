// One frame of the estate screen's maids: ten walking figures with their task bubbles on a
// 960 by 540 stage, the frame advanced (animations, tweens) and drawn.
#include "game/Main.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/Maid.h"
#include "game/provider/OutfitProvider.h"
#include "game/ui/MaidUI.h"
#include "platform/app/HeadlessApp.h"
#include "platform/assets/Assets.h"
#include "platform/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace maid;

constexpr int FIGURES = 10;

void BM_FrameOfTenFiguresAtWork(benchmark::State& state)
{
    pf::assets::Assets::setLibrary(std::make_shared<pf::assets::AssetLibrary>(QUENMOOR_ASSET_DIR));
    Main::dbvos = DBVOsModel::create();
    pf::app::HeadlessApp app;
    std::vector<std::shared_ptr<MaidUI>> figures;
    for (int i = 0; i < FIGURES; ++i) {
        auto maid = std::make_shared<Maid>();
        maid->name = "Maid " + std::to_string(i);
        OutfitProvider::assignOutfit(*maid);
        auto figure = MaidUI::create();
        figure->setup(maid);
        figure->move(480 - 30 * (FIGURES - 1) + 60 * i, 490);
        app.stage()->addChild(figure->artwork);
        maid->assignTask(Main::dbvos->ESTATE_TASK->getRowCast(1 + i % 5));
        figures.push_back(figure);
    }
    pf::render::Renderer renderer;
    pf::display::BitmapData frame(960, 540, false);
    app.stepSeconds(1); // every walk frame composed once and the bubbles settled, as after a second of play
    for (auto _ : state) {
        app.step();
        renderer.renderStage(*app.stage(), frame, 0);
    }
    figures.clear();
    Main::dbvos.reset();
    pf::assets::Assets::setLibrary(nullptr);
}
BENCHMARK(BM_FrameOfTenFiguresAtWork)->Unit(benchmark::kMicrosecond);

} // namespace
