/*
 * Holds one game and converts it to and from a record. readFrom rebuilds the calendar, player,
 * maids and estates from their keys and checks them with SavedGameLimits; serialize writes the
 * same keys, and copy passes a game through both to make an independent one. Money and hearts are
 * kept only in memory, and credit and invoiceFor change money without using their reason.
 */
#include "game/model/SaveGame.h"

#include "game/model/Estate.h"
#include "game/model/GameDate.h"
#include "game/model/Maid.h"
#include "game/model/Player.h"
#include "game/model/SavedGameLimits.h"
#include "game/model/StoredDate.h"
#include "platform/runtime/ValueText.h"

namespace maid {

SaveGame::SaveGame()
    : gameDate(std::make_shared<GameDate>())
    , player(std::make_shared<Player>())
{
}

void SaveGame::credit(double amount, std::string_view) { money += amount; }

void SaveGame::invoiceFor(double amount, std::string_view) { money -= amount; }

namespace {

// The entries of a stored list; anything but a list reads as an empty one.
const pf::rt::Array& storedList(std::string_view key, const Dynamic& record)
{
    // It is static because the returned reference must outlive this call; a non-list value gives a
    // loop over nothing.
    static const pf::rt::Array none;
    const Dynamic& value = record.field(key);
    return value.isArray() ? value.asArray() : none;
}

} // namespace

void SaveGame::readFrom(const Dynamic& record)
{
    // The lists are emptied first so that a reread replaces them; if a later step throws, they
    // hold only what was read up to that point.
    hiredMaids.clear();
    estates.clear();
    Dynamic storedName = read("saveName", record, nullptr);
    saveName = storedName.isNull() ? std::string(DEFAULT_SAVE_NAME) : storedName.describe();
    player->readFrom(read("player", record, pf::rt::Record {}));
    dateCreated = readDate("dateCreated", record, dateCreated);
    dateLastUpdated = readDate("dateLastUpdated", record, dateLastUpdated);
    Dynamic calendar = read("gameDate", record, nullptr);
    gameDate->readFrom(calendar.isNull() ? std::nullopt : std::optional(calendar.describe()));
    for (const Dynamic& entry : storedList("hiredMaids", record)) {
        auto maid = std::make_shared<Maid>();
        maid->readFrom(entry);
        hiredMaids.push_back(std::move(maid));
    }
    for (const Dynamic& entry : storedList("estates", record)) {
        auto estate = std::make_shared<Estate>();
        estate->readFrom(entry);
        // Each estate is checked before it joins the list, so an estate that cannot be placed
        // never enters it.
        SavedGameLimits::requirePlaceable(*estate, entry);
        estates.push_back(std::move(estate));
    }
    // The range check runs once everything is read, because it walks the calendar, the maids and
    // the estates together.
    SavedGameLimits::requireInRange(*this);
    // The stored label is replaced with one made from the calendar and the maid count.
    saveName = describeSaveName();
}

Dynamic SaveGame::serialize()
{
    Dynamic record = pf::rt::Record {};
    write("saveName", record, saveName);
    write("player", record, player->serialize());
    writeDate("dateCreated", record, dateCreated);
    writeDate("dateLastUpdated", record, dateLastUpdated);
    write("gameDate", record, gameDate->serialize());
    pf::rt::Array maidRecords;
    for (const auto& maid : hiredMaids)
        maidRecords.push_back(maid->serialize());
    write("hiredMaids", record, std::move(maidRecords));
    pf::rt::Array estateRecords;
    for (const auto& estate : estates)
        estateRecords.push_back(estate->serialize());
    write("estates", record, std::move(estateRecords));
    // The label is recomputed after it was written, so the record keeps the label from before this
    // call.
    saveName = describeSaveName();
    return record;
}

std::shared_ptr<SaveGame> SaveGame::copy()
{
    auto game = std::make_shared<SaveGame>();
    // The new game starts with money 1200000 and hearts 5, whatever this game holds.
    game->readFrom(serialize());
    return game;
}

std::string SaveGame::describeSaveName() const
{
    return gameDate->toShortDate() + ", " + pf::rt::formatInt(static_cast<int32_t>(hiredMaids.size())) + " maids";
}

} // namespace maid
