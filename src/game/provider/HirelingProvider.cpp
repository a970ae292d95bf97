/*
 * Builds recruit maids from the data model's tables. Only the given and family names are drawn at
 * random; age, traits, work ethics and skills follow from the name's seed, so the same name with
 * the same limits gives the same maid. setup must run first, because it stores the model and the
 * three calendar constants that assignAge reads. getRecruits keeps one list per agency in
 * recruitmentMap and refills or tops it up on request, drawing skills from the agency's three
 * specialisms. The helpers cast row lists, wrap an index onto a list, and throw when a filter
 * leaves nothing to pick.
 */
#include "game/provider/HirelingProvider.h"

#include "game/Main.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/GameDate.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/ValueText.h"

#include <algorithm>
#include <stdexcept>

namespace maid {

namespace {

// static_pointer_cast does no type check, so every row of the list must really be a Row.
template <class Row> std::vector<std::shared_ptr<Row>> rowsOf(const std::vector<std::shared_ptr<IDBVORow>>& rowList)
{
    std::vector<std::shared_ptr<Row>> rows;
    rows.reserve(rowList.size());
    for (const auto& row : rowList)
        rows.push_back(std::static_pointer_cast<Row>(row));
    return rows;
}

// The entry at `index` mod the list's size (a remainder with the sign of the index); null
// for a negative position. The list must not be empty.
template <class Row> std::shared_ptr<Row> entryAt(const std::vector<std::shared_ptr<Row>>& list, int64_t index)
{
    // The remainder keeps the index's sign; e.g. -3 % 4 is -3, which gives null instead of
    // wrapping.
    int64_t position = index % static_cast<int64_t>(list.size());
    return position < 0 ? nullptr : list[static_cast<size_t>(position)];
}

// floor(n × r + 0.5), so that every position of n has the probability 1/n once wrapped.
int64_t drawnIndex(size_t count, double draw) { return pf::rt::roundToInt(static_cast<double>(count) * draw); }

template <class Row> void requireEntries(const std::vector<std::shared_ptr<Row>>& list, const std::string& what)
{
    if (list.empty())
        throw std::runtime_error("Cannot choose " + what + ": there is none to choose from.");
}

// Two rows of a table: the first by the seed's last two digits, the second by the seed among
// the rows of another line (a personality group, a line of virtue).
template <class Row, class LineOf>
std::array<std::shared_ptr<Row>, 2> pickPair(
    const std::vector<std::shared_ptr<IDBVORow>>& rowList, int32_t seed, LineOf lineOf, const std::string& what)
{
    auto rows = rowsOf<Row>(rowList);
    requireEntries(rows, what);
    // The seed's last two digits act as a share of the list; e.g. seed 1234 with 10 rows gives
    // round(10 × 0.34) = 3. A negative seed makes first null, and the pool below then keeps only
    // rows whose line is not null.
    auto first = entryAt(rows, pf::rt::roundToInt(static_cast<double>(rows.size()) * ((seed % 100) / 100.0)));
    auto firstLine = first ? lineOf(*first) : nullptr;
    std::vector<std::shared_ptr<Row>> pool;
    // Rows that share the first row's line are dropped, so the two picks come from different
    // lines.
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(pool),
        [&](const std::shared_ptr<Row>& row) { return lineOf(*row) != firstLine; });
    requireEntries(pool, "a second " + what + " of another line than the first");
    // The second pick uses the whole seed; e.g. seed 1234 over a pool of 7 takes entry 1234 % 7 =
    // 2.
    return { first, entryAt(pool, seed) };
}

std::string describeLevels(int32_t minLevel, int32_t maxLevel)
{
    return "levels " + pf::rt::formatInt(minLevel) + " to " + pf::rt::formatInt(maxLevel);
}

} // namespace

void HirelingProvider::setup(std::shared_ptr<DBVOsModel> model)
{
    // Each constant row is fetched by a fixed id and cached here; a missing row throws, and setup
    // fails with it.
    BaseProvider::setup(std::move(model));
    minimumAgeInYears = requireConstant(7);
    weeksPerMonth = requireConstant(2);
    monthsPerYear = requireConstant(4);
}

std::shared_ptr<ConstantRow> HirelingProvider::requireConstant(int32_t id) const
{
    auto row = requireModel().CONSTANT->getRowCast(id);
    if (!row)
        throw std::runtime_error("The constant table has no row " + pf::rt::formatInt(id) + ".");
    return row;
}

std::array<std::shared_ptr<NameRow>, 2> HirelingProvider::generateName(
    Maid* maid, const std::shared_ptr<RegionRow>& region, int32_t minLevel, int32_t maxLevel)
{
    auto pool = rowsOf<NameRow>(requireModel().NAME->get_rowList());
    std::erase_if(pool, [&](const std::shared_ptr<NameRow>& row) {
        // A null region, or the catch-all region id, keeps the names of every region.
        bool outsideRegion = region && region->get_id() != ANY_REGION_ID && row->get_region() != region;
        bool belowLevel = minLevel != 0 && row->level < minLevel;
        bool aboveLevel = maxLevel != 0 && row->level > maxLevel;
        return outsideRegion || belowLevel || aboveLevel;
    });
    if (pool.empty()) {
        std::string regionText = region ? "region " + pf::rt::formatInt(region->get_id()) : "any region";
        throw std::runtime_error(
            "Cannot generate a name: no name of " + regionText + " and " + describeLevels(minLevel, maxLevel) + ".");
    }
    // This is the first of the two random draws per maid; the second picks the family name.
    auto given = entryAt(pool, drawnIndex(pool.size(), pf::rt::random()));
    auto givenRegion = given->get_region();
    // The given row itself belongs to its region, so the pool can't be empty here and both halves
    // share a region.
    std::erase_if(pool, [&](const std::shared_ptr<NameRow>& row) { return row->get_region() != givenRegion; });
    auto family = entryAt(pool, drawnIndex(pool.size(), pf::rt::random()));
    if (maid)
        maid->name = given->name + " " + family->family;
    return { given, family };
}

std::array<std::shared_ptr<PersonalityTraitRow>, 2> HirelingProvider::assignTraits(Maid* maid, int32_t seed)
{
    auto traits = pickPair<PersonalityTraitRow>(
        requireModel().PERSONALITY_TRAIT->get_rowList(), seed,
        [](const PersonalityTraitRow& row) { return row.get_group(); }, "a personality trait");
    if (maid) {
        maid->trait1 = traits[0];
        maid->trait2 = traits[1];
    }
    return traits;
}

std::array<std::shared_ptr<WorkEthicRow>, 2> HirelingProvider::assignWorkEthic(Maid* maid, int32_t seed)
{
    auto ethics = pickPair<WorkEthicRow>(
        requireModel().WORK_ETHIC->get_rowList(), seed, [](const WorkEthicRow& row) { return row.get_virtue(); },
        "a work ethic");
    if (maid) {
        maid->workEthic1 = ethics[0];
        maid->workEthic2 = ethics[1];
    }
    return ethics;
}

int32_t HirelingProvider::assignAge(Maid* maid, int32_t seed, int32_t minAge, int32_t maxAge)
{
    // setup sets monthsPerYear last, so when it is set the other two constants are set as well.
    if (!monthsPerYear)
        throw std::runtime_error("The hireling provider is not set up with the data model yet.");
    double share = (seed % 100) / 100.0;
    double lowest = minAge != 0 ? minAge : pf::rt::truncToInt(minimumAgeInYears->value);
    double highest = maxAge != 0 ? maxAge : MAXIMUM_AGE_IN_YEARS;
    double lowestWeeks = lowest * monthsPerYear->value * weeksPerMonth->value;
    double highestWeeks = highest * monthsPerYear->value * weeksPerMonth->value;
    // The seed's last two digits place the age between the limits. With, say, 12 months of 4
    // weeks, limits of 10 and 20 years give 480 to 960 weeks, and seed 1250 (share 0.5) gives 720
    // weeks.
    int32_t weeks = pf::rt::roundToInt((highestWeeks - lowestWeeks) * share + lowestWeeks);
    if (maid) {
        auto game = Main::activeGame();
        // The active game's current week is added, or 0 when no game is active.
        maid->birthDateInWeeks = weeks + (game ? game->gameDate->toWeeks() : 0);
    }
    return weeks;
}

std::shared_ptr<SkillRow> HirelingProvider::pickSkill(
    const SkillList& pool, const SkillList& exclusions, int32_t seed) const
{
    SkillList candidates;
    // Exclusion compares row pointers, so only the very same row objects are excluded.
    std::copy_if(pool.begin(), pool.end(), std::back_inserter(candidates), [&](const std::shared_ptr<SkillRow>& skill) {
        return std::find(exclusions.begin(), exclusions.end(), skill) == exclusions.end();
    });
    // The same seed lands on the same position each time, so repeated picks differ only because
    // earlier picks are now excluded.
    return candidates.empty() ? nullptr : entryAt(candidates, seed);
}

void HirelingProvider::selectSkillsForMaid(const SkillList& pool, Maid& maid, int32_t seed) const
{
    // The skill count comes from the seed. It is 4 when seed % 50 is 49, else 3 when seed % 25 is
    // 24, else 1 when seed % 5 is 4, else 2; e.g. 99 gives 4, 74 gives 3, 9 gives 1, and a
    // negative seed always gives 2.
    int count = seed % 50 == 49 ? 4 : seed % 25 == 24 ? 3 : seed % 5 == 4 ? 1 : 2;
    for (int i = 0; i < count; ++i) {
        // Once every pool skill is held, pickSkill returns null, so fewer skills than the count
        // can be added.
        if (auto skill = pickSkill(pool, maid.skills, seed))
            maid.skills.push_back(std::move(skill));
    }
}

std::shared_ptr<Maid> HirelingProvider::makeHireling(
    const std::shared_ptr<RegionRow>& region, int32_t minLevel, int32_t maxLevel, int32_t minAge, int32_t maxAge)
{
    auto maid = std::make_shared<Maid>();
    generateName(maid.get(), region, minLevel, maxLevel);
    // The seed comes from the drawn name, so every later step is fixed by that name.
    int32_t seed = Maid::generateSeed(maid->name);
    assignAge(maid.get(), seed, minAge, maxAge);
    assignTraits(maid.get(), seed);
    assignWorkEthic(maid.get(), seed);
    return maid;
}

std::shared_ptr<Maid> HirelingProvider::makeHirelingByName(const std::string& name)
{
    auto maid = std::make_shared<Maid>();
    maid->name = name;
    int32_t seed = Maid::generateSeed(name);
    assignTraits(maid.get(), seed);
    assignWorkEthic(maid.get(), seed);
    // Limits of 0 fall back to the minimum-age constant and MAXIMUM_AGE_IN_YEARS.
    assignAge(maid.get(), seed);
    return maid;
}

std::shared_ptr<HirelingProvider::RecruitList> HirelingProvider::getRecruits(
    const std::shared_ptr<AgencyRow>& agency, bool refresh, bool topUp)
{
    if (!agency)
        throw std::runtime_error("Cannot generate recruits for a null agency.");
    // The same three specialisms are the skill pool for every recruit of this agency.
    SkillList skillPool { agency->get_specialism1(), agency->get_specialism2(), agency->get_specialism3() };
    auto found = recruitmentMap.find(agency);
    // With neither refresh nor top-up, an agency that has no list gets an empty one that is not
    // stored.
    auto list = found != recruitmentMap.end() ? found->second : std::make_shared<RecruitList>();
    int32_t count = 0;
    if (refresh) {
        // The list is shared, so clearing it also empties the copy every earlier caller holds.
        list->clear();
        count = RECRUITS_PER_AGENCY;
    } else if (topUp) {
        // E.g. a list of 12 gets 16 − 12 = 4 new recruits.
        count = RECRUITS_PER_AGENCY - static_cast<int32_t>(list->size());
        if (count <= 0)
            return list;
    } else {
        return list;
    }
    for (int32_t i = 0; i < count; ++i) {
        auto recruit
            = makeHireling(agency->get_region(), agency->minLevel, agency->maxLevel, agency->minAge, agency->maxAge);
        selectSkillsForMaid(skillPool, *recruit, Maid::generateSeed(recruit->name));
        // Inserted at the front, so the newest recruits come first.
        list->insert(list->begin(), std::move(recruit));
    }
    recruitmentMap[agency] = list;
    return list;
}

} // namespace maid
