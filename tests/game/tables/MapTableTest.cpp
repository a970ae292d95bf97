/*
 * Checks the map table built by DBVOsModel::create. Its ids must be 0 to 17 without 15 and 16.
 * Sampled rows must carry the expected name, asset id, title and value modifier. Each map's asset
 * reference must resolve to the asset with that same id, whose name is "Map " followed by the map
 * name, or "None" for id 0. Every test gets a fresh model from ContentTableTest.
 */
#include "game/tables/TableTestSupport.h"

namespace maid::test {
namespace {

using MapTable = ContentTableTest;

// idRange(0, 17, {15, 16}) yields 0 to 14 and then 17, which is 16 ids; idsOf keeps row-list
// order, so the rows must also be stored ascending.
TEST_F(MapTable, IdsSkipFifteenAndSixteen) { EXPECT_EQ(idsOf(*model->MAP), idRange(0, 17, { 15, 16 })); }

TEST_F(MapTable, Rows)
{
    struct Case {
        int32_t id;
        const char* name;
        int32_t assetId;
        const char* title;
        double valueModifier;
    };
    // A sample of the ids, not all of them; modifiers are compared with EXPECT_EQ on doubles, so
    // each literal must equal the stored value exactly.
    const std::vector<Case> cases {
        { 0, "None", 0, "No Map", 0 },
        { 1, "World", 17, "The World", 0 },
        { 3, "Great Britain", 20, "Great Britain & Ireland", 0 },
        { 4, "GB Central Scotland", 33, "Central Scotland", 0.95 },
        { 7, "GB Scotland Orkneys", 44, "Scotland and Orkneys", 0.8 },
        { 8, "GB North Wales", 36, "North Wales", 0.9 },
        { 10, "GB North West Scotland", 38, "North West Scotland", 1.0 },
        { 11, "GB South Wales", 39, "South Wales", 1.05 },
        { 13, "GB South East England", 41, "South East England", 1.3 },
        { 14, "GB South West England", 42, "South West England", 1.2 },
        { 17, "GB Central England", 45, "Central England", 1.15 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = requireRow(*model->MAP, c.id);
        // requireRow has already recorded a failure for a missing id; the assert ends the test
        // before the null row is dereferenced.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->assetId, c.assetId);
        EXPECT_EQ(row->title, c.title);
        EXPECT_EQ(row->valueModifier, c.valueModifier);
    }
}

// Every map picture is the asset named after the map, so a wrong asset id shows here.
TEST_F(MapTable, EachMapResolvesItsOwnPicture)
{
    for (const auto& map : rowsOf<MapRow>(*model->MAP)) {
        SCOPED_TRACE(map->name);
        // The asset must resolve before its id and name are read.
        ASSERT_TRUE(map->get_asset());
        EXPECT_EQ(map->get_asset()->get_id(), map->assetId);
        // For id 4 this expects "Map GB Central Scotland"; id 0 alone expects the bare "None".
        EXPECT_EQ(map->get_asset()->name, map->get_id() == 0 ? "None" : "Map " + map->name);
    }
}

} // namespace
} // namespace maid::test
