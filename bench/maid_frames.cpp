// Composing one maid's frames from the packaged layer sheets: her 16 walk frames and 4 pose
// frames composed afresh (cold), and the same frames handed out again by the frame cache.
#include "game/Main.h"
#include "game/animation/AnimationFrameCache.h"
#include "game/animation/MaidFramePoseRenderer.h"
#include "game/animation/MaidFrameWalkRenderer.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/Maid.h"
#include "platform/assets/Assets.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace maid;

// Walk frames are indexed 0 to 15 and pose frames 0 to 3; the same count also scales the items
// reported, so each benchmark's rate is per frame rather than per iteration.
constexpr int32_t WALK_FRAMES = 16;
constexpr int32_t POSE_FRAMES = 4;

// Every layer drawn: a long blue dress, short light brown hair, a maid cap and glasses.
std::shared_ptr<Maid> dressedMaid()
{
    // Each call swaps in a fresh asset library and data model and empties the frame cache, so
    // every benchmark starts with no composed frames, whatever ran before. The data model must be
    // set before the rows below are looked up.
    pf::assets::Assets::setLibrary(std::make_shared<pf::assets::AssetLibrary>(QUENMOOR_ASSET_DIR));
    Main::dbvos = DBVOsModel::create();
    AnimationFrameCache::get_singleton().clear();
    auto maid = std::make_shared<Maid>();
    maid->outfitType = Main::dbvos->OUTFIT_TYPE->getRowCast(1);
    maid->outfitColour = Main::dbvos->OUTFIT_COLOUR->getRowCast(0);
    maid->hairType = Main::dbvos->HAIR_TYPE->getRowCast(0);
    maid->hairColour = Main::dbvos->HAIR_COLOUR->getRowCast(0);
    maid->hairAccessory = HairAccessoryEnum::MaidCap;
    maid->accessory = AccessoryEnum::Glasses;
    return maid;
}

// The cache was just emptied by dressedMaid, and every timed iteration asks renderFrame for each
// index from 0 to frames - 1.
void composeCold(benchmark::State& state, MaidFrameRenderer& renderer, int32_t frames)
{
    auto maid = dressedMaid();
    for (auto _ : state) {
        for (int32_t frame = 0; frame < frames; ++frame)
            benchmark::DoNotOptimize(renderer.renderFrame(*maid, frame));
    }
    // With 100 iterations of the walk, for example, 100 × 16 = 1,600 items are recorded.
    state.SetItemsProcessed(state.iterations() * frames);
}

void fromCache(benchmark::State& state, MaidFrameRenderer& renderer, int32_t frames)
{
    auto maid = dressedMaid();
    // This untimed pass puts every frame in the cache, so no timed getFrame below pays for
    // composing; without it the first iteration would carry the cold cost.
    for (int32_t frame = 0; frame < frames; ++frame)
        renderer.getFrame(*maid, frame);
    for (auto _ : state) {
        for (int32_t frame = 0; frame < frames; ++frame)
            benchmark::DoNotOptimize(renderer.getFrame(*maid, frame));
    }
    state.SetItemsProcessed(state.iterations() * frames);
}

void BM_WalkFramesCold(benchmark::State& state)
{
    // The renderers are singletons shared by all four benchmarks; only the cache clearing in
    // dressedMaid keeps their runs apart.
    composeCold(state, MaidFrameWalkRenderer::get_singleton(), WALK_FRAMES);
}
void BM_PoseFramesCold(benchmark::State& state)
{
    composeCold(state, MaidFramePoseRenderer::get_singleton(), POSE_FRAMES);
}
void BM_WalkFramesFromCache(benchmark::State& state)
{
    fromCache(state, MaidFrameWalkRenderer::get_singleton(), WALK_FRAMES);
}
void BM_PoseFramesFromCache(benchmark::State& state)
{
    fromCache(state, MaidFramePoseRenderer::get_singleton(), POSE_FRAMES);
}

// Cold composing is reported in milliseconds and cache hits in microseconds, matching their very
// different costs.
BENCHMARK(BM_WalkFramesCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PoseFramesCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkFramesFromCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PoseFramesFromCache)->Unit(benchmark::kMicrosecond);

} // namespace
