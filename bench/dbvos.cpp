#include "game/dbvos/DBVOsModel.h"

#include <benchmark/benchmark.h>

// Building the data model: all 24 tables with every row, as start-up does.
static void BM_BuildDataModel(benchmark::State& state)
{
    for (auto _ : state) {
        auto model = maid::DBVOsModel::create();
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(BM_BuildDataModel)->Unit(benchmark::kMicrosecond);
