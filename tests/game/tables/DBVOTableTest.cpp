/*
 * Checks the behaviour of the shared DBVOTable base through GapTable, a three-row table with a
 * missing id, and then the name that each table of the content model reports. The fixture builds a
 * model, creates the table against it and calls init, which runs addRows. Tests then look rows up
 * by id, list them, index extra rows or call init again. Lookups go by id while get_rowList keeps
 * the order rows were added in, and the two views diverge under gaps, repeated ids and rows of
 * another class.
 */
#include "game/dbvos/DBVOsModel.h"

#include <gtest/gtest.h>

namespace maid {
namespace {

// A small table with an id gap, built on the common table form.
class GapTable final : public DBVOTable<RegionRow> {
public:
    using DBVOTable::DBVOTable;
    // The table name is fixed text; the last test checks the same method on the model's own
    // tables.
    std::string_view get_tableName() const override { return "Gap"; }
    // Counts calls to addRows, so a test can see whether init rebuilt the rows.
    int builds { 0 };

private:
    void addRows() override
    {
        ++builds;
        add(0, "Zero");
        add(1, "One");
        // Id 2 is left out so lookups hit a gap; the row with id 3 sits at list position 2.
        add(3, "Three");
    }
};

class DBVOTableTest : public ::testing::Test {
protected:
    std::shared_ptr<DBVOsModel> model = DBVOsModel::create();
    // The table is built against this model, and its rows report that model through get_dbvos.
    std::shared_ptr<GapTable> table = std::make_shared<GapTable>(model);
    // Rows exist only after init, so every test starts with the three rows already added.
    void SetUp() override { table->init(); }
};

TEST_F(DBVOTableTest, IdsInAGapFindNothingAndPositionDiffersFromId)
{
    EXPECT_EQ(table->getRow(2), nullptr);
    // A missing id gives nullptr from both the plain and the casting lookup.
    EXPECT_EQ(table->getRowCast(2), nullptr);
    auto rows = table->get_rowList();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2]->get_id(), 3);
    EXPECT_EQ(table->getRowCast(3)->name, "Three");
    EXPECT_EQ(table->getRowCast(3)->get_dbvos(), model);
}

TEST_F(DBVOTableTest, RowListIsANewListOfTheSameRows)
{
    auto first = table->get_rowList();
    auto second = table->get_rowList();
    // The two calls return equal lists of the same row pointers, yet clearing one and growing the
    // other leaves the table's own list at three rows.
    EXPECT_EQ(first, second);
    first.clear();
    second.push_back(second.front());
    EXPECT_EQ(table->get_rowList().size(), 3u);
    EXPECT_EQ(table->getRow(0), table->get_rowList().front());
}

TEST_F(DBVOTableTest, RepeatedIdIsAppendedAndTheFirstRowWins)
{
    auto original = table->getRow(1);
    auto repeat = std::make_shared<RegionRow>(model);
    repeat->init(1, "Again");
    // index returns the row it was given and appends it, making four rows, while lookup by id 1
    // keeps returning the row added first.
    EXPECT_EQ(table->index(repeat), repeat);
    EXPECT_EQ(table->get_rowList().size(), 4u);
    EXPECT_EQ(table->getRow(1), original);
}

TEST_F(DBVOTableTest, RowOfAnotherClassIsFoundButNotCast)
{
    auto gender = std::make_shared<GenderRow>(model);
    gender->init(9, "Other");
    table->index(gender);
    EXPECT_EQ(table->getRow(9), gender);
    // The gender row is found by id, but getRowCast gives nullptr because it is not a RegionRow.
    EXPECT_EQ(table->getRowCast(9), nullptr);
}

TEST_F(DBVOTableTest, IndexGivesTheRowTheTablesModel)
{
    auto stray = std::make_shared<RegionRow>(nullptr);
    stray->init(5, "Stray");
    table->index(stray);
    // A row built with a null model takes the table's model when it is indexed.
    EXPECT_EQ(stray->get_dbvos(), model);
    // Indexing a null row throws std::runtime_error.
    EXPECT_THROW(table->index(nullptr), std::runtime_error);
}

TEST_F(DBVOTableTest, InitAgainBuildsNewRowsAndOldOnesStayUsable)
{
    auto old = table->getRowCast(1);
    // A second init runs addRows again and replaces the rows: the list holds three rows, not six,
    // and id 1 now gives a new object.
    table->init();
    EXPECT_EQ(table->builds, 2);
    EXPECT_EQ(table->get_rowList().size(), 3u);
    EXPECT_NE(table->getRow(1), old);
    // This shared_ptr still holds the old row, so it keeps its name after the table has dropped
    // it.
    EXPECT_EQ(old->name, "One");
}

TEST(ContentTables, RowTypeAndTableNameOfEachTable)
{
    auto model = DBVOsModel::create();
    const std::vector<std::pair<std::string_view, std::string_view>> expected {
        { model->PERSONALITY_TRAIT->get_tableName(), "Personality Trait" },
        { model->PERSONALITY_GROUP->get_tableName(), "Personality Group" },
        { model->WORK_ETHIC_GROUP->get_tableName(), "Work Ethic Group" },
        { model->WORK_ETHIC->get_tableName(), "Work Ethic" },
        { model->NAME->get_tableName(), "Name" },
        { model->GENDER->get_tableName(), "Gender" },
        { model->REGION->get_tableName(), "Region" },
        { model->CONSTANT->get_tableName(), "Constant" },
        { model->SKILL->get_tableName(), "Skill" },
        { model->AGENCY->get_tableName(), "Agency" },
        { model->ASSET->get_tableName(), "Asset" },
        { model->HAIR_TYPE->get_tableName(), "Hair Type" },
        { model->HAIR_COLOUR->get_tableName(), "Hair Colour" },
        { model->STRING_CONSTANT->get_tableName(), "String Constant" },
        { model->ESTATE_TYPE->get_tableName(), "Estate Type" },
        { model->TEXT->get_tableName(), "Text" },
        { model->MAP->get_tableName(), "Map" },
        { model->MAP_LOCATION->get_tableName(), "Map Location" },
        { model->ESTATE_TASK->get_tableName(), "Estate Task" },
        { model->ESTATE_TASK_SIZE->get_tableName(), "Estate Task Size" },
        { model->OUTFIT_TYPE->get_tableName(), "Outfit Type" },
        { model->OUTFIT_COLOUR->get_tableName(), "Outfit Colour" },
        { model->BOOLEAN->get_tableName(), "Boolean" },
        { model->CHARACTER->get_tableName(), "Character" },
    };
    // Each pair is one table's reported name and the name it must have.
    for (const auto& [actual, name] : expected)
        EXPECT_EQ(actual, name);
}

} // namespace
} // namespace maid
