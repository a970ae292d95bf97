// Writing and reading a full saves store: 4 slots of 60 maids each.
#include "platform/runtime/Dynamic.h"
#include "platform/serial/Serializer.h"
#include "platform/serial/Unserializer.h"
#include "platform/store/SharedObject.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using pf::rt::Array;
using pf::rt::Dynamic;
using pf::rt::Record;

Dynamic maidRecord(int number)
{
    // Eight skill values, each between 1 and 40; number 3, skill 2 gives (21 + 6) % 40 + 1 = 28.
    Array skills(8);
    for (int skill = 0; skill < 8; ++skill)
        skills[skill] = (number * 7 + skill * 3) % 40 + 1;
    return Record {
        { "name", "Maid " + std::to_string(number) + " Ashworth" },
        { "birthDateInWeeks", 900 + number * 13 },
        { "assignedLocationId", number % 5 + 1 },
        { "outfitType", number % 2 + 1 },
        { "outfitColour", number % 5 },
        { "ugc", (number + 2) % 5 },
        { "hairType", number % 6 },
        { "hairColour", number % 7 },
        { "hairAccessory", number % 3 ? "RIBBON" : "NONE" },
        { "accessory", number % 4 ? "GLASSES" : "NONE" },
        { "trait1", number % 11 + 1 },
        { "trait2", number % 13 + 1 },
        { "workEthic1", number % 9 + 1 },
        { "workEthic2", number % 8 + 1 },
        { "skills", skills },
        { "taskInProgress", Record { { "task", number % 25 }, { "remaining", 100.0 - number * 0.75 } } },
    };
}

Dynamic estateRecord(int number)
{
    Record tasks { { "sv", number }, { "ck", 1 }, { "ga", 0 }, { "fn", 2 }, { "se", 3 } };
    return Record { { "name", "Estate " + std::to_string(number) }, { "location", number + 3 },
        { "type", number % 4 + 1 }, { "tasks", tasks } };
}

Dynamic savedGame(int slot)
{
    Array maids;
    // Maid numbers are slot × 60 + number, so each slot holds distinct maids; slot 2 holds 120 to
    // 179.
    for (int number = 0; number < 60; ++number)
        maids.push_back(maidRecord(slot * 60 + number));
    Array estates;
    for (int number = 0; number < 5; ++number)
        estates.push_back(estateRecord(number));
    return Record {
        { "saveName", "Slot " + std::to_string(slot) + " - Year 3, Month 4" },
        { "player", Record { { "playerName", "Lady Quenmoor" }, { "character", 2 } } },
        { "dateCreated", "2026-12-14 05:45:33" },
        { "dateLastUpdated", "2026-12-14 06:45:33" },
        { "gameDate", "3:4:2:5:17" },
        { "hiredMaids", maids },
        { "estates", estates },
    };
}

Dynamic savesStore()
{
    Array slots;
    for (int slot = 0; slot < 4; ++slot)
        slots.push_back(savedGame(slot));
    // The slots sit under a saves record, next to the store's own dates.
    return Record { { "saves",
        Record { { "saveSlots", slots }, { "dateCreated", "2026-12-01 10:00:00" },
            { "dateLastUpdated", "2026-12-14 06:45:33" } } } };
}

void serialiseSaves(benchmark::State& state)
{
    // The store is built once, so only the Serializer runs inside the timed loop.
    Dynamic data = savesStore();
    for (auto _ : state)
        benchmark::DoNotOptimize(pf::serial::Serializer::run(data));
    // One extra untimed run reports the size of the written text in bytes.
    state.counters["bytes"] = static_cast<double>(pf::serial::Serializer::run(data).size());
}
BENCHMARK(serialiseSaves)->Unit(benchmark::kMillisecond);

void unserialiseSaves(benchmark::State& state)
{
    // The text is written once, and every iteration parses that same text.
    std::string text = pf::serial::Serializer::run(savesStore());
    for (auto _ : state)
        benchmark::DoNotOptimize(pf::serial::Unserializer::run(text));
}
BENCHMARK(unserialiseSaves)->Unit(benchmark::kMillisecond);

// The whole store through its file, in a data folder of its own.
class StoreFolder {
public:
    StoreFolder()
    {
        char pattern[] = "/tmp/quenmoor-bench-XXXXXX";
        // mkdtemp replaces the X's with a new folder name; pointing XDG_DATA_HOME there keeps the
        // stores out of the user's own data folder. The application name is set before the folder
        // is claimed.
        m_root = mkdtemp(pattern);
        setenv("XDG_DATA_HOME", m_root.c_str(), 1);
        pf::store::SharedObject::setApplication("vorrelt games", "Quenmoor");
        m_claim = pf::store::SharedObject::claimFolder();
    }
    ~StoreFolder()
    {
        // The claim is dropped first, then the folder is deleted with everything written into it.
        m_claim.reset();
        std::filesystem::remove_all(m_root);
    }

private:
    std::filesystem::path m_root;
    std::shared_ptr<pf::store::FolderLock> m_claim; // the stores are written only while held
};

void flushSavesStore(benchmark::State& state)
{
    StoreFolder folder;
    auto store = pf::store::SharedObject::getLocal("net.vorrelt.games.maid.saves");
    store->data = savesStore();
    // Every iteration writes the same unchanged data to the store again.
    for (auto _ : state)
        store->flush();
}
BENCHMARK(flushSavesStore)->Unit(benchmark::kMillisecond);

void openSavesStore(benchmark::State& state)
{
    StoreFolder folder;
    auto store = pf::store::SharedObject::getLocal("net.vorrelt.games.maid.saves");
    store->data = savesStore();
    // One untimed flush writes the file, then each iteration asks for the store by name again.
    store->flush();
    for (auto _ : state)
        benchmark::DoNotOptimize(pf::store::SharedObject::getLocal("net.vorrelt.games.maid.saves"));
}
BENCHMARK(openSavesStore)->Unit(benchmark::kMillisecond);

} // namespace
