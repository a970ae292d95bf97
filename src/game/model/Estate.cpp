/*
 * Computes an estate's figures and keeps its resident list and its saved form. Efficiency comes
 * from the waiting tasks in its EstateTasks, and income from efficiency and the estate type's base
 * income. Expenses are the residents' salaries plus any negative income, and value comes from the
 * type, the map of its site and a seed from the site's name. Methods that need a type or a site
 * throw a runtime_error naming the estate when it is missing.
 */
#include "game/model/Estate.h"

#include "game/Main.h"
#include "game/dbvos/EstateTypeRow.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/dbvos/MapRow.h"
#include "game/model/Maid.h"
#include "game/model/MoneyText.h"
#include "game/model/SaveGame.h"
#include "game/model/SavedValues.h"
#include "game/provider/MaidProvider.h"
#include "platform/runtime/ValueText.h"

#include <algorithm>
#include <stdexcept>

namespace maid {

using pf::rt::formatInt;

// Throws with a message built from purpose, so callers read as "Cannot work out the income of the
// estate X, it has no estate type."
const EstateTypeRow& Estate::requireType(std::string_view purpose) const
{
    if (!m_type)
        throw std::runtime_error(
            "Cannot " + std::string(purpose) + " of the estate " + m_name + ", it has no estate type.");
    return *m_type;
}

const MapLocationRow& Estate::requireLocation(std::string_view purpose) const
{
    if (!m_location)
        throw std::runtime_error(
            "Cannot " + std::string(purpose) + " of the estate " + m_name + ", it has no location.");
    return *m_location;
}

// Finds this estate in the active game's estates by pointer identity, not by name; gives -1 when
// it is not in the list and throws when no game is active.
int32_t Estate::getIndex() const
{
    auto game = Main::activeGame();
    if (!game)
        throw std::runtime_error("Cannot find the position of the estate " + m_name + ", no active game has been set.");
    auto found = std::find_if(
        game->estates.begin(), game->estates.end(), [this](const auto& estate) { return estate.get() == this; });
    return found == game->estates.end() ? -1 : static_cast<int32_t>(found - game->estates.begin());
}

double Estate::calculateEfficiency()
{
    // Each record holds at most MAX_UNCLAIMED waiting tasks, so slots is the most that can wait at
    // once: 5 records at a cap of 5 give 25.
    double slots = EstateTaskRecord::MAX_UNCLAIMED * static_cast<double>(m_tasks->getTaskRecords().size());
    // With 5 of 25 slots waiting, efficiency is 1 - 5/25 = 0.8.
    efficiency = 1 - m_tasks->totalUnclaimedTasks() / slots;
    return efficiency;
}

double Estate::calculateIncome()
{
    // Efficiency 0.5 breaks even; 1 gives +baseIncome and 0 gives -baseIncome. Efficiency 0.8 on a
    // base of 1000 gives 0.3 * 1000 * 2 = 600.
    return (calculateEfficiency() - 0.5) * requireType("work out the income").baseIncome * 2;
}

double Estate::calculateExpenses()
{
    double salaries = 0;
    // May build the resident list on first use, which fires changed.
    for (const auto& maid : getListOfResidentMaids())
        salaries += maid->calculateSalary();
    // A loss counts as an expense: salaries of 300 with income -200 give 300 - (-200) = 500, while
    // a positive income leaves the salaries alone.
    expenses = salaries - std::min(0.0, calculateIncome());
    return expenses;
}

double Estate::calculateValue() const
{
    const auto& type = requireType("work out the value");
    const auto& location = requireLocation("work out the value");
    // The map comes through the site's own reference; when it is not found this throws rather than
    // read a null map.
    auto map = location.get_map();
    if (!map)
        throw std::runtime_error("Cannot work out the value of the estate " + m_name + ", its site lies on no map.");
    int32_t seed = Maid::generateSeed(location.name);
    // nameShare is seed / 17.0 passed through roundToInt; only its remainder mod 5 sets how many
    // times the seed is added to baseValue times the map's valueModifier.
    int32_t nameShare = pf::rt::roundToInt(seed / 17.0);
    return type.baseValue * map->valueModifier + seed * (nameShare % 5);
}

int32_t Estate::roomsTotal() const { return requireType("count the rooms").rooms; }

// Counting the residents may fetch the list from the maid provider on first use and fire changed.
int32_t Estate::roomsOccupied() { return static_cast<int32_t>(getListOfResidentMaids().size()); }

int32_t Estate::roomsFree()
{
    // roomsTotal runs first, so an estate with no type throws before any resident list is fetched;
    // nothing clamps the result, so more residents than rooms gives a negative count.
    int32_t total = roomsTotal();
    return total - roomsOccupied();
}

// Recomputes and stores efficiency, then shows it rounded as a percentage: 0.8 reads "80%".
std::string Estate::describeEfficiency() { return formatInt(pf::rt::roundToInt(calculateEfficiency() * 100)) + "%"; }

std::string Estate::describeRooms()
{
    // Reads as occupied / total, such as "3 / 8"; occupied comes first, so a missing site throws
    // before a missing type.
    int32_t occupied = roomsOccupied();
    return formatInt(occupied) + " / " + formatInt(roomsTotal());
}

std::string Estate::describeExpenses() { return dollars(calculateExpenses()) + " / wk"; }

// Losses are clamped to 0 here; they show in describeExpenses instead.
std::string Estate::describeIncome() { return dollars(std::max(0.0, calculateIncome())) + " / wk"; }

// The estate's id is its site's row id, so two estates on one site share an id; with no site it is
// 0.
int32_t Estate::getId() const { return m_location ? m_location->get_id() : 0; }

// Needs a site and the maid provider and throws without either. Replaces the cached list with the
// provider's maids for the site id and fires changed with this estate, so the estate must be held
// by a shared_ptr for shared_from_this.
void Estate::updateListOfMaids()
{
    int32_t siteId = requireLocation("list the resident maids").get_id();
    if (!Main::maidProvider)
        throw std::runtime_error("Cannot list resident maids before the maid provider exists.");
    m_maids = Main::maidProvider->getMaidByLocation(siteId);
    changed.dispatch(shared_from_this());
}

const Estate::MaidList& Estate::getListOfResidentMaids()
{
    // Checks the site here so that a missing site fails with this message before any fetch.
    if (!m_location)
        throw std::runtime_error("Cannot list resident maids, this estate has no location to search against.");
    // Only a missing list triggers a fetch: an empty list from the provider is kept and not
    // fetched again until resetListOfResidentMaids.
    if (!m_maids)
        updateListOfMaids();
    return *m_maids;
}

void Estate::setLocation(std::shared_ptr<MapLocationRow> location)
{
    if (!location)
        throw std::runtime_error("Cannot set up an estate with a null location.");
    // The name is copied before the pointer is moved out of location, which leaves location null;
    // it overwrites any name set by changeName.
    m_name = location->name;
    m_location = std::move(location);
}

void Estate::setup(std::shared_ptr<MapLocationRow> location, std::shared_ptr<EstateTypeRow> type)
{
    // The site is set first because a null type falls back to m_location's own estate type, which
    // needs the site in place.
    setLocation(std::move(location));
    m_type = type ? std::move(type) : m_location->get_estate();
}

void Estate::readFrom(const Dynamic& record)
{
    // Restores name, site, type and waiting counts; a missing tasks entry reads as an empty
    // Record, so every count becomes 0. The cached resident list is left as it was.
    m_name = readText("name", record, "Unnamed Estate");
    m_location = readRow<MapLocationRow>("location", record);
    m_type = readRow<EstateTypeRow>("type", record);
    m_tasks->readFrom(read("tasks", record, pf::rt::Record {}));
}

Dynamic Estate::serialize() const
{
    // Writes the same four keys readFrom reads. expenses and efficiency are not saved; the next
    // calculation sets them again.
    Dynamic record = pf::rt::Record {};
    write("name", record, m_name);
    writeDBVO("location", record, m_location);
    writeDBVO("type", record, m_type);
    write("tasks", record, m_tasks->serialize());
    return record;
}

} // namespace maid
