// Feeds arbitrary bytes to the game as the text of its saves store and reads them into games as
// the load at start-up does. A text may only fail to decode; every game read must show on the
// screens that show a loaded game, write out and read back to the same record, and every slot
// that could not be read must read back from the written store as it was stored.
#include "game/Main.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/Estate.h"
#include "game/model/GameDate.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/provider/EstateProvider.h"
#include "game/provider/MaidProvider.h"
#include "platform/serial/Format.h"
#include "platform/serial/Serializer.h"
#include "platform/serial/Unserializer.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using maid::Main;
using pf::rt::Dynamic;
using pf::serial::Serializer;

// What the continue hub, the estate screens and the maid screens work out for a loaded game.
void showGame(const std::shared_ptr<maid::SaveGame>& game)
{
    Main::saves->activeGame = game;
    game->gameDate->toShortDate();
    game->gameDate->toDisplayDate();
    game->gameDate->toWeeks();
    for (const auto& estate : game->estates) {
        estate->describeRooms();
        estate->describeEfficiency();
        estate->describeIncome();
        estate->describeExpenses();
        estate->calculateValue();
        Main::estateProvider->getEstateByLocation(estate->getId());
    }
    for (const auto& maid : game->hiredMaids) {
        maid->describeAge();
        maid->describeSalary();
    }
    for (int tick = 0; tick < 3; ++tick)
        game->gameDate->advance();
}

void requireSameWhenReadBack(maid::SaveGame& game)
{
    std::string written = Serializer::run(game.serialize());
    if (Serializer::run(game.copy()->serialize()) != written)
        std::abort();
}

// Two decoded values alike; NaN, which equals nothing, counts as alike when both hold it at the
// same place, which their written forms show.
bool sameRecord(const Dynamic& a, const Dynamic& b) { return a == b || Serializer::run(a) == Serializer::run(b); }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Main::dbvos = maid::DBVOsModel::create();
    Main::saves = std::make_shared<maid::Saves>();
    Main::maidProvider = std::make_shared<maid::MaidProvider>();
    Main::estateProvider = std::make_shared<maid::EstateProvider>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Dynamic store;
    try {
        store = pf::serial::Unserializer::run(text);
    } catch (const pf::serial::FormatError&) {
        return 0;
    }
    const Dynamic& stored = store.field("saves");
    maid::Saves saves;
    saves.readFrom(stored);
    const Dynamic& storedSlots = stored.field("slots");
    // The slots as the next start would read them from the file the game writes.
    Dynamic written = pf::serial::Unserializer::run(Serializer::run(saves.serialize()));
    const pf::rt::Array& writtenSlots = written.field("slots").asArray();
    auto& slots = saves.get_saveSlots();
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot]) {
            showGame(slots[slot]);
            requireSameWhenReadBack(*slots[slot]);
        } else if (!sameRecord(writtenSlots.at(slot), storedSlots.asArray().at(slot))) {
            std::abort();
        }
    }
    Main::saves->activeGame.reset();
    return 0;
}
