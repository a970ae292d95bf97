/*
 * Checks the region and name tables built by DBVOsModel::create. It covers region ids and names,
 * the name ids with their gaps, and sampled name rows. It also checks the rule tying each name id
 * to a region and a gender, and the number of names for each pair of region and level. The rules
 * are range based, so the counts at the end must match the ranges that the rules cut out of the id
 * list.
 */
#include "game/tables/TableTestSupport.h"

#include <map>

namespace maid::test {
namespace {

using NameTables = ContentTableTest;

TEST_F(NameTables, RegionRows)
{
    const std::vector<std::pair<int32_t, const char*>> cases { { 0, "English" }, { 2, "Italian" }, { 4, "French" },
        { 5, "German" }, { 7, "Japanese" }, { 8, "Any" } };
    // Ids 0 to 8 without 1, 3 and 6 leave 0, 2, 4, 5, 7 and 8, which are exactly the six ids in
    // the cases.
    EXPECT_EQ(idsOf(*model->REGION), idRange(0, 8, { 1, 3, 6 }));
    for (const auto& [id, name] : cases)
        EXPECT_EQ(requireRow(*model->REGION, id)->name, name);
}

TEST_F(NameTables, NameIdsAndGaps)
{
    // There are 342 ids from 0 to 341 and 33 gaps, which leaves 309 rows; this is the same total
    // as the counts in LevelsByRegion.
    EXPECT_EQ(idsOf(*model->NAME),
        idRange(0, 341,
            { 1, 3, 80, 81, 82, 83, 84, 86, 88, 95, 98, 107, 116, 144, 151, 158, 165, 179, 182, 183, 198, 200, 208, 219,
                232, 249, 270, 276, 284, 292, 297, 300, 320 }));
}

// Texts with bytes spelt out where an editor or a normalisation could change them.
TEST_F(NameTables, NameRows)
{
    struct Case {
        int32_t id;
        const char* name;
        const char* family;
        int32_t level;
        int32_t genderId;
        int32_t regionId;
    };
    const std::vector<Case> cases {
        { 0, "Abbie", "Adair", 1, 0, 0 },
        { 2, "Olivia", "Addison", 1, 0, 0 },
        { 29, "Poppy", "Freeman", 4, 0, 0 },
        { 71, "Heather", "Ward", 2, 0, 0 },
        { 75, "Florence", "Wells", 2, 0, 0 },
        { 77, "Amelie", "White", 2, 0, 0 },
        { 78, "Eve", "Wolfe", 1, 0, 5 },
        { 79, "Adela", "Beau", 2, 0, 0 },
        { 85, "Aida", "Beaumont", 2, 0, 4 },
        { 89, "Amata", "Le Blanc", 1, 0, 4 },
        { 96, "Coco", "D'Aramitz", 3, 2, 4 },
        { 97, "Cossette", "De La Fontaine", 2, 0, 4 },
        { 99, "D'arcy", "De Sauveterre", 2, 0, 4 },
        { 104, "Evette", "\xC3\x89mile", 2, 0, 4 },
        { 147, "Villetta", "Lema\xC3\xAEtre", 3, 0, 4 },
        { 148, "Violette", "C\xC5\x93ur", 2, 0, 4 },
        { 154, "Zuri", "Beaumarchais", 2, 0, 4 },
        { 155, "Adelheid", "M\xC3\xBCller", 2, 0, 5 },
        { 170, "B\xC3\xA4rbel", "Richter", 1, 0, 5 },
        { 186, "Dagmar", "Wei\xC3\x9F", 2, 0, 5 },
        { 204, "Franziska", "Kaiser", 4, 0, 5 },
        { 205, "Frieda", "Fuchs ", 1, 0, 5 },
        { 220, "Hansi", "Gro\xC3\x9F", 2, 0, 5 },
        { 317, "Signum", "Rebel", 2, 0, 5 },
        { 341, "Jospeha", "Zumbrunnen", 1, 0, 5 },
    };
    for (const auto& c : cases) {
        // Failures are labelled by id rather than by name, since several names are spelt as
        // escaped bytes.
        SCOPED_TRACE(c.id);
        auto row = requireRow(*model->NAME, c.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->family, c.family);
        EXPECT_EQ(row->level, c.level);
        EXPECT_EQ(row->genderId, c.genderId);
        EXPECT_EQ(row->regionId, c.regionId);
    }
}

TEST_F(NameTables, RegionAndGenderRules)
{
    for (const auto& row : rowsOf<NameRow>(*model->NAME)) {
        int32_t id = row->get_id();
        SCOPED_TRACE(id);
        // Ids up to 77 and id 79 give region 0, id 78 and ids from 155 give region 5, and the rest
        // give 4. For example, 79 gives 0, 100 gives 4 and 155 gives 5.
        int32_t region = (id <= 77 || id == 79) ? 0 : (id == 78 || id >= 155) ? 5 : 4;
        EXPECT_EQ(row->regionId, region);
        // The reference must be the very row object held by the region table, because shared
        // pointers are compared by address.
        EXPECT_EQ(row->get_region(), model->REGION->getRowCast(region));
        // Only id 96 has gender 2; every other name has 0.
        EXPECT_EQ(row->genderId, id == 96 ? 2 : 0);
        // Only the given name must be free of spaces; family names such as "Le Blanc" keep theirs.
        EXPECT_EQ(row->name.find(' '), std::string::npos);
    }
}

TEST_F(NameTables, LevelsByRegion)
{
    std::map<std::pair<int32_t, int32_t>, int> counts;
    // operator[] starts each new pair at zero before the increment.
    for (const auto& row : rowsOf<NameRow>(*model->NAME))
        ++counts[{ row->regionId, row->level }];
    // Region 0 has 77 ids: 0 to 77 less gaps 1 and 3, plus 79. Region 4 has 62: 80 to 154 less 13
    // gaps. Region 5 has 170: 155 to 341 less 18 gaps, plus 78.
    const std::map<std::pair<int32_t, int32_t>, int> expected {
        { { 0, 1 }, 45 },
        { { 0, 2 }, 25 },
        { { 0, 3 }, 5 },
        { { 0, 4 }, 2 },
        { { 4, 1 }, 7 },
        { { 4, 2 }, 43 },
        { { 4, 3 }, 12 },
        { { 5, 1 }, 75 },
        { { 5, 2 }, 85 },
        { { 5, 3 }, 9 },
        { { 5, 4 }, 1 },
    };
    // Map equality also rejects any extra pair, such as a region 4 name at level 4.
    EXPECT_EQ(counts, expected);
}

} // namespace
} // namespace maid::test
