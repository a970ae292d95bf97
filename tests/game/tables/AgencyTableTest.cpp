/*
 * Checks the agency table of a freshly built content model from several sides: id coverage, spot
 * values of chosen rows, the byte length of every name, patterns across the whole table, and
 * references resolved through the model into other tables. Each test reads rows through the
 * ContentTableTest fixture's model and helpers such as idsOf, requireRow and rowsOf. The expected
 * values here must change together with the table's content.
 */
#include "game/tables/TableTestSupport.h"

#include <set>

namespace maid::test {
namespace {

using AgencyTable = ContentTableTest;

// Twelve agencies, ids 0 through 11; the twelve-entry lists in the later tests rely on this count.
TEST_F(AgencyTable, IdsRunWithoutAGap) { EXPECT_EQ(idsOf(*model->AGENCY), idRange(0, 11)); }

// Accented letters escaped, so that an editor or a normalisation cannot change them.
TEST_F(AgencyTable, Rows)
{
    struct Case {
        int32_t id;
        const char* name;
        int32_t regionId;
        int32_t minAge;
        int32_t maxAge;
        int32_t minLevel;
        int32_t maxLevel;
        int32_t specialism1Id;
        int32_t specialism2Id;
        int32_t specialism3Id;
        int32_t iconId;
    };
    // Only some ids are spot-checked here; the byte-length and region tests below cover every row.
    const std::vector<Case> cases {
        { 0, "\u00C9cole d'\u00E9carlate Rose", 4, 18, 24, 1, 2, 6, 4, 2, 10 },
        { 2, "\u00C9cole des Champs \u00C9meraude", 4, 21, 28, 2, 4, 8, 9, 11, 3 },
        { 4, "Hardy Recruitment", 0, 21, 32, 2, 3, 5, 7, 23, 4 },
        { 6, "Fluss der Loyalit\u00E4t", 5, 21, 27, 1, 2, 6, 5, 21, 9 },
        { 8, "Damen Milit\u00E4rschule", 5, 24, 28, 2, 4, 24, 19, 18, 12 },
        { 9, "Servantes International Priv\u00E9", 8, 25, 30, 2, 5, 13, 21, 20, 11 },
        { 10, "Confidentiel Personell Priv\u00E9", 8, 26, 31, 2, 5, 12, 23, 22, 2 },
        { 11, "Kunden von Prestige", 8, 24, 32, 2, 5, 9, 16, 17, 6 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto row = requireRow(*model->AGENCY, c.id);
        // ASSERT_TRUE ends this case before a missing row is dereferenced, and the trace above
        // names the failing id.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->regionId, c.regionId);
        EXPECT_EQ(row->minAge, c.minAge);
        EXPECT_EQ(row->maxAge, c.maxAge);
        EXPECT_EQ(row->minLevel, c.minLevel);
        EXPECT_EQ(row->maxLevel, c.maxLevel);
        EXPECT_EQ(row->specialism1Id, c.specialism1Id);
        EXPECT_EQ(row->specialism2Id, c.specialism2Id);
        EXPECT_EQ(row->specialism3Id, c.specialism3Id);
        EXPECT_EQ(row->iconId, c.iconId);
    }
}

// Lengths count bytes, so a decomposed accent or a stray blank shows up here.
TEST_F(AgencyTable, NamesHaveTheirLengthInBytes)
{
    std::vector<size_t> lengths;
    for (const auto& agency : rowsOf<AgencyRow>(*model->AGENCY))
        lengths.push_back(agency->name.size());
    // Entries are in table order, one per row of ids 0 to 11, so the position of a wrong length
    // gives its row.
    EXPECT_EQ(lengths, (std::vector<size_t> { 23, 20, 27, 26, 17, 31, 20, 18, 20, 30, 29, 19 }));
}

TEST_F(AgencyTable, RegionsComeInBlocksOfThreeAndEachShieldOnce)
{
    std::vector<int32_t> regions;
    std::set<int32_t> icons;
    for (const auto& agency : rowsOf<AgencyRow>(*model->AGENCY)) {
        regions.push_back(agency->regionId);
        icons.insert(agency->iconId);
        // A set of the three specialism ids holds three entries only when they all differ, so each
        // agency must offer three distinct specialisms.
        EXPECT_EQ(
            (std::set<int32_t> { agency->specialism1Id, agency->specialism2Id, agency->specialism3Id }).size(), 3u);
    }
    // Region ids in table order: rows 0 to 2 are in region 4, rows 3 to 5 in region 0, and so on.
    EXPECT_EQ(regions, (std::vector<int32_t> { 4, 4, 4, 0, 0, 0, 5, 5, 5, 8, 8, 8 }));
    const auto shields = idRange(1, 12);
    // Twelve rows must give exactly the icon ids 1 to 12, so no shield is shared and none is left
    // out.
    EXPECT_EQ(icons, std::set<int32_t>(shields.begin(), shields.end()));
}

TEST_F(AgencyTable, ReferencesResolveThroughTheModel)
{
    struct Case {
        int32_t id;
        const char* region;
        std::vector<std::string> specialisms;
        const char* icon;
    };
    // Icon ids index the asset table: agency 10's icon id 2 resolves to the asset row named
    // "Shiled Icon CPP", so the expected text follows that row's spelling.
    const std::vector<Case> cases {
        { 0, "French", { "Service", "Gardening", "Cooking" }, "Shield Icon Rose" },
        { 4, "English", { "Finance", "Hospitality", "Training" }, "Shield Icon HR" },
        { 8, "German", { "Tankery", "Stealth", "Combat" }, "Shield Icon Tank" },
        { 10, "Any", { "Taxation", "Training", "Assassination" }, "Shiled Icon CPP" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto row = requireRow(*model->AGENCY, c.id);
        // The region and icon are dereferenced below, so a null reference stops this case here
        // instead of crashing.
        ASSERT_TRUE(row && row->get_region() && row->get_icon());
        EXPECT_EQ(row->get_region()->name, c.region);
        EXPECT_EQ(namesOf({ row->get_specialism1(), row->get_specialism2(), row->get_specialism3() }), c.specialisms);
        EXPECT_EQ(row->get_icon()->name, c.icon);
    }
    // Agency 3 is in the region-0 block; comparing pointers shows the reference returns the
    // model's own region row object.
    EXPECT_EQ(requireRow(*model->AGENCY, 3)->get_region(), model->REGION->getRowCast(0));
}

// Every reference of the table names a row that exists.
TEST_F(AgencyTable, EveryReferenceFindsItsRow)
{
    // Each get_ accessor must give a non-null row for every agency, which reaches the rows the
    // spot checks skip.
    for (const auto& agency : rowsOf<AgencyRow>(*model->AGENCY)) {
        SCOPED_TRACE(agency->get_id());
        EXPECT_TRUE(agency->get_region());
        EXPECT_TRUE(agency->get_specialism1());
        EXPECT_TRUE(agency->get_specialism2());
        EXPECT_TRUE(agency->get_specialism3());
        EXPECT_TRUE(agency->get_icon());
    }
}

} // namespace
} // namespace maid::test
