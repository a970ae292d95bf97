/*
 * Checks how a row turns a stored id column into a reference to another row through its model's
 * retrieve. A FakeModel holds placed rows keyed by row type and id and counts every lookup. The
 * tests show that a found row is cached and a miss is retried. A row of the wrong class counts as
 * missing, and a setter overrides the id. Each reference asks for its own target type, and a row
 * whose model is gone resolves nothing.
 */
#include "game/dbvos/AgencyRow.h"
#include "game/dbvos/AssetRow.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/dbvos/MapRow.h"
#include "game/dbvos/RegionRow.h"
#include "game/dbvos/SkillRow.h"
#include "game/dbvos/WorkEthicGroupRow.h"
#include "game/dbvos/WorkEthicRow.h"

#include <gtest/gtest.h>

#include <map>

namespace maid {
namespace {

// A data model whose rows the test places, counting every lookup.
class FakeModel final : public IDBVOsModel {
public:
    // Looks rows up by row-type name and id. Every call is counted, misses included.
    std::shared_ptr<IDBVORow> retrieve(int32_t id, std::string_view rowType) const override
    {
        ++lookups;
        auto found = rows.find({ std::string(rowType), id });
        return found == rows.end() ? nullptr : found->second;
    }
    void place(std::string_view rowType, const std::shared_ptr<DBVORow>& row)
    {
        rows[{ std::string(rowType), row->get_id() }] = row;
    }

    std::map<std::pair<std::string, int32_t>, std::shared_ptr<IDBVORow>> rows;
    // Mutable because retrieve is const but must still count.
    mutable int lookups { 0 };
};

class RowReferenceTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeModel> model = std::make_shared<FakeModel>();

    // Builds a WorkEthicRow and places it under "WorkEthicRow". Its group column is groupId and
    // its virtue column is virtueId.
    std::shared_ptr<WorkEthicRow> ethic(int32_t id, int32_t groupId, int32_t virtueId)
    {
        auto row = std::make_shared<WorkEthicRow>(model);
        row->init(id, "Diligent", groupId, 0.5, virtueId);
        model->place("WorkEthicRow", row);
        return row;
    }
    std::shared_ptr<WorkEthicGroupRow> group(int32_t id)
    {
        auto row = std::make_shared<WorkEthicGroupRow>(model);
        row->init(id, "Virtue", "0x00FF00");
        model->place("WorkEthicGroupRow", row);
        return row;
    }
};

// The second get_group is served from the cached result, so only one lookup is made.
TEST_F(RowReferenceTest, FoundRowIsLookedUpOnceAndKept)
{
    auto virtue = group(1);
    auto row = ethic(1, 1, 1);
    EXPECT_EQ(row->get_group(), virtue);
    EXPECT_EQ(row->get_group(), virtue);
    EXPECT_EQ(model->lookups, 1);
}

TEST_F(RowReferenceTest, RowMayReferToItself)
{
    auto row = ethic(7, 1, 7);
    EXPECT_EQ(row->get_virtue(), row);
}

// Misses aren't cached: two null reads cost two lookups. Once group 5 exists, the third lookup
// finds it and the fourth read uses the cache, ending at 3.
TEST_F(RowReferenceTest, MissingRowGivesNullAndIsLookedUpAgainUntilItExists)
{
    auto row = ethic(1, 5, 1);
    EXPECT_EQ(row->get_group(), nullptr);
    EXPECT_EQ(row->get_group(), nullptr);
    EXPECT_EQ(model->lookups, 2);

    auto late = group(5);
    EXPECT_EQ(row->get_group(), late);
    EXPECT_EQ(row->get_group(), late);
    EXPECT_EQ(model->lookups, 3);
}

// A RegionRow placed under the group's row type is found by the model. The getter still yields
// null because the row isn't a WorkEthicGroupRow.
TEST_F(RowReferenceTest, RowOfAnotherClassUnderTheTypeGivesNull)
{
    auto row = ethic(1, 2, 1);
    auto impostor = std::make_shared<RegionRow>(model);
    impostor->init(2, "English");
    model->place("WorkEthicGroupRow", impostor);
    EXPECT_EQ(row->get_group(), nullptr);
}

// set_group returns its argument and overrides the reference without touching groupId or making a
// lookup. Setting null drops the override, so the next read resolves groupId 1.
TEST_F(RowReferenceTest, SetterOverridesUntilNullIsSet)
{
    auto stored = group(1);
    auto other = group(2);
    auto row = ethic(1, 1, 1);
    EXPECT_EQ(row->set_group(other), other);
    EXPECT_EQ(row->get_group(), other);
    EXPECT_EQ(row->groupId, 1);
    EXPECT_EQ(model->lookups, 0);

    row->set_group(nullptr);
    EXPECT_EQ(row->get_group(), stored);
    EXPECT_EQ(model->lookups, 1);
}

// The cached row isn't cleared when the id column changes afterwards.
TEST_F(RowReferenceTest, ChangingTheIdAfterAReadKeepsTheResolvedRow)
{
    auto first = group(1);
    group(2);
    auto row = ethic(1, 1, 1);
    row->get_group();
    row->groupId = 2;
    EXPECT_EQ(row->get_group(), first);
}

TEST_F(RowReferenceTest, ReferencesToTheSameClassResolveApart)
{
    auto world = std::make_shared<MapRow>(model);
    world->init(0, "World", 1, "The World", 1.0);
    model->place("MapRow", world);
    auto europe = std::make_shared<MapRow>(model);
    europe->init(1, "Europe", 2, "Europe", 1.5);
    model->place("MapRow", europe);

    auto site = std::make_shared<MapLocationRow>(model);
    // The map column 0 resolves to world and the link column 1 resolves to europe. Each reference
    // is cached on its own and costs one lookup.
    site->init(3, "London", 0, 10, 20, 1, 0);
    EXPECT_EQ(site->get_map(), world);
    EXPECT_EQ(model->lookups, 1);
    EXPECT_EQ(site->get_link(), europe);
    EXPECT_EQ(model->lookups, 2);
}

TEST_F(RowReferenceTest, EachReferenceAsksForItsTargetsRowType)
{
    std::vector<std::string> asked;
    // Records the row type of each request and never finds anything, so every getter makes exactly
    // one request.
    class RecordingModel final : public IDBVOsModel {
    public:
        explicit RecordingModel(std::vector<std::string>& asked)
            : m_asked(asked)
        {
        }
        std::shared_ptr<IDBVORow> retrieve(int32_t, std::string_view rowType) const override
        {
            m_asked.emplace_back(rowType);
            return nullptr;
        }

    private:
        std::vector<std::string>& m_asked;
    };
    auto recording = std::make_shared<RecordingModel>(asked);
    auto agency = std::make_shared<AgencyRow>(recording);
    agency->init(0, "Agency", 4, 18, 30, 1, 2, 1, 2, 3, 40);
    agency->get_icon();
    agency->get_specialism3();
    agency->get_region();
    // The requests follow the order of the getter calls, each naming the row type of its own
    // target.
    EXPECT_EQ(asked, (std::vector<std::string> { "AssetRow", "SkillRow", "RegionRow" }));
}

// The row doesn't keep its model alive. Once the fixture's pointer is reset, get_dbvos is null and
// references resolve to null.
TEST_F(RowReferenceTest, RowWhoseModelIsGoneResolvesNothing)
{
    auto row = ethic(1, 1, 1);
    model.reset();
    EXPECT_EQ(row->get_dbvos(), nullptr);
    EXPECT_EQ(row->get_group(), nullptr);
}

TEST(RowInit, StoresColumnsInInitOrderAndReturnsTheRow)
{
    auto model = std::make_shared<FakeModel>();
    SkillRow skill(model);
    // init stores its values as given, even a negative id and an empty name, and returns the same
    // row so calls can be chained.
    SkillRow& same = skill.init(-3, "", 1.5, 200, 4, 5);
    EXPECT_EQ(&same, &skill);
    EXPECT_EQ(skill.get_id(), -3);
    EXPECT_EQ(skill.name, "");
    EXPECT_EQ(skill.value, 1.5);
    EXPECT_EQ(skill.trainingCost, 200.0);
    EXPECT_EQ(skill.upgradeId, 4);
    EXPECT_EQ(skill.taskId, 5);
}

} // namespace
} // namespace maid
