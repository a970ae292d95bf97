/*
 * Checks that DBVOsModel::create builds a loaded model with its 24 tables in a fixed order, and
 * how tables are then looked up. Lookup by row-type name must match exactly. Rows are fetched by
 * id through retrieve, and a second table indexed for the same row type doesn't replace the first.
 * Tables and rows point back to the model without keeping it alive.
 */
#include "game/dbvos/DBVOsModel.h"

#include <gtest/gtest.h>

namespace maid {
namespace {

// Each test gets a freshly created model.
class DBVOsModelTest : public ::testing::Test {
protected:
    std::shared_ptr<DBVOsModel> model = DBVOsModel::create();
};

// The model reports itself loaded as soon as create returns, and get_tableList keeps the order in
// which the tables were indexed.
TEST_F(DBVOsModelTest, RegistersTheTwentyFourTablesInBuildOrder)
{
    const std::vector<std::pair<std::shared_ptr<IDBVOTable>, std::string_view>> expected {
        { model->PERSONALITY_TRAIT, "PersonalityTraitRow" },
        { model->PERSONALITY_GROUP, "PersonalityGroupRow" },
        { model->WORK_ETHIC_GROUP, "WorkEthicGroupRow" },
        { model->WORK_ETHIC, "WorkEthicRow" },
        { model->NAME, "NameRow" },
        { model->GENDER, "GenderRow" },
        { model->REGION, "RegionRow" },
        { model->CONSTANT, "ConstantRow" },
        { model->SKILL, "SkillRow" },
        { model->AGENCY, "AgencyRow" },
        { model->ASSET, "AssetRow" },
        { model->HAIR_TYPE, "HairTypeRow" },
        { model->HAIR_COLOUR, "HairColourRow" },
        { model->STRING_CONSTANT, "StringConstantRow" },
        { model->ESTATE_TYPE, "EstateTypeRow" },
        { model->TEXT, "TextRow" },
        { model->MAP, "MapRow" },
        { model->MAP_LOCATION, "MapLocationRow" },
        { model->ESTATE_TASK, "EstateTaskRow" },
        { model->ESTATE_TASK_SIZE, "EstateTaskSizeRow" },
        { model->OUTFIT_TYPE, "OutfitTypeRow" },
        { model->OUTFIT_COLOUR, "OutfitColourRow" },
        { model->BOOLEAN, "BooleanRow" },
        { model->CHARACTER, "CharacterRow" },
    };
    EXPECT_TRUE(model->get_loaded());
    ASSERT_EQ(model->get_tableList().size(), expected.size());
    for (size_t position = 0; position < expected.size(); ++position) {
        SCOPED_TRACE(expected[position].second);
        EXPECT_EQ(model->get_tableList()[position], expected[position].first);
        EXPECT_EQ(expected[position].first->get_rowType(), expected[position].second);
    }
    // get_tableList hands out the same list each time rather than building a new one.
    EXPECT_EQ(&model->get_tableList(), &model->get_tableList());
}

TEST_F(DBVOsModelTest, TablesAndRowsHoldTheModel)
{
    EXPECT_EQ(model->CHARACTER->get_dbvos(), model);
    ASSERT_FALSE(model->NAME->get_rowList().empty());
    for (const auto& row : model->NAME->get_rowList())
        EXPECT_EQ(std::static_pointer_cast<DBVORow>(row)->get_dbvos(), model);
}

TEST_F(DBVOsModelTest, RetrieveNeedsTheExactRowType)
{
    // Case, spaces and a missing "Row" suffix all fail to match, and so does an empty name.
    for (std::string_view rowType : { "outfittyperow", "Outfit Type", "OutfitType", "OutfitTypeRow ", "" })
        EXPECT_EQ(model->selectTable(rowType), nullptr) << rowType;
    // An unknown row type gives null from retrieve rather than an error.
    EXPECT_EQ(model->retrieve(0, "outfittyperow"), nullptr);
    EXPECT_EQ(model->retrieve(0, "Nonsense"), nullptr);
    EXPECT_EQ(model->selectTable("OutfitTypeRow"), model->OUTFIT_TYPE);
}

TEST_F(DBVOsModelTest, RetrieveGivesTheTablesOwnRowsAndNullForAnUnknownId)
{
    ASSERT_FALSE(model->OUTFIT_TYPE->get_rowList().empty());
    for (const auto& row : model->OUTFIT_TYPE->get_rowList())
        EXPECT_EQ(model->retrieve(row->get_id(), "OutfitTypeRow"), model->OUTFIT_TYPE->getRow(row->get_id()));
    // No outfit type has id 3 in the loaded data, and no skill has a negative id, so both give
    // null.
    EXPECT_EQ(model->retrieve(3, "OutfitTypeRow"), nullptr);
    EXPECT_EQ(model->retrieve(-1, "SkillRow"), nullptr);
}

// index appends even when a table for the same row type is already listed. That makes 25 entries,
// and selectTable still returns the first SKILL table.
TEST_F(DBVOsModelTest, IndexingATableAgainAppendsItAndTheFirstEntryStillWins)
{
    auto again = std::make_shared<SkillTable>(model);
    again->init();
    model->index(again);
    EXPECT_EQ(model->get_tableList().size(), 25u);
    EXPECT_EQ(model->get_tableList().back(), again);
    EXPECT_EQ(model->selectTable("SkillRow"), model->SKILL);
}

// Both weak pointers expire once the only shared pointer goes out of scope. So the tables' and
// rows' links back to the model hold no strong cycle.
TEST(DBVOsModelLifetime, DroppingTheModelFreesEverything)
{
    std::weak_ptr<DBVOsModel> weakModel;
    std::weak_ptr<IDBVOTable> weakTable;
    {
        auto model = DBVOsModel::create();
        weakModel = model;
        weakTable = model->NAME;
    }
    EXPECT_TRUE(weakModel.expired());
    EXPECT_TRUE(weakTable.expired());
}

} // namespace
} // namespace maid
