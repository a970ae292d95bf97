/*
 * Checks the map location table, the points placed on the game's maps. It covers spot values of
 * chosen rows, tallies of rows per map and per estate type, coordinate bounds, the set of links
 * between maps, and resolution of each row's map, link and estate through the model. A location
 * either links to another map or holds an estate site, and id 0 in either column stands for none.
 */
#include "game/tables/TableTestSupport.h"

#include <map>

namespace maid::test {
namespace {

using MapLocationTable = ContentTableTest;

// Ids 0 to 78 make 79 locations, all of which the tallies below must place.
TEST_F(MapLocationTable, IdsRunWithoutAGap) { EXPECT_EQ(idsOf(*model->MAP_LOCATION), idRange(0, 78)); }

TEST_F(MapLocationTable, Rows)
{
    struct Case {
        int32_t id;
        const char* name;
        int32_t mapId;
        int32_t x;
        int32_t y;
        int32_t linkId;
        int32_t estateId;
    };
    // mapId and linkId index the map table, and estateId the estate type table.
    const std::vector<Case> cases {
        { 0, "None", 0, 0, 0, 0, 0 },
        { 1, "Europe", 1, 470, 240, 2, 0 },
        { 4, "Germany", 2, 345, 210, 0, 0 },
        { 8, "Scotland and Orkneys", 3, 680, 20, 7, 0 },
        { 16, "Central England", 3, 775, 385, 17, 0 },
        { 17, "Loch Eriboll", 7, 310, 430, 0, 12 },
        { 33, "Fort Augustus", 5, 110, 400, 0, 7 },
        { 46, "Edinburgh", 4, 820, 525, 0, 12 },
        { 49, "Dawyck Botanic Garden", 12, 460, 100, 0, 2 },
        { 55, "Lake District", 6, 50, 155, 0, 12 },
        { 64, "Blaenau Ffestiniog", 8, 480, 270, 0, 12 },
        { 72, "Cardiff", 11, 670, 400, 0, 3 },
        { 76, "Tuffley", 11, 910, 260, 0, 14 },
        { 78, "Great Malvern", 11, 925, 100, 0, 6 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = requireRow(*model->MAP_LOCATION, c.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->mapId, c.mapId);
        EXPECT_EQ(row->x, c.x);
        EXPECT_EQ(row->y, c.y);
        EXPECT_EQ(row->linkId, c.linkId);
        EXPECT_EQ(row->estateId, c.estateId);
    }
}

// Whole-table tallies catch a wrong map or estate type in rows that no case names.
TEST_F(MapLocationTable, SitesByMapAndByEstateType)
{
    std::map<int32_t, std::vector<int32_t>> idsByMap;
    std::map<int32_t, int> sitesByEstateType;
    for (const auto& location : rowsOf<MapLocationRow>(*model->MAP_LOCATION)) {
        // Ids land in table order, so each map's list must match its expected range in sequence.
        idsByMap[location->mapId].push_back(location->get_id());
        // Rows with estate id 0 hold no site and are left out of the tally.
        if (location->estateId != 0)
            ++sitesByEstateType[location->estateId];
    }
    // The listed order of maps does not matter, since std::map orders by key; map 3 holds
    // locations 5 to 16, twelve rows.
    const std::map<int32_t, std::vector<int32_t>> expectedIdsByMap {
        { 0, { 0 } },
        { 1, { 1 } },
        { 2, { 2, 3, 4 } },
        { 3, idRange(5, 16) },
        { 7, idRange(17, 23) },
        { 10, idRange(24, 31) },
        { 5, idRange(32, 38) },
        { 4, idRange(39, 46) },
        { 12, idRange(47, 53) },
        { 6, idRange(54, 61) },
        { 8, idRange(62, 69) },
        { 11, idRange(70, 78) },
    };
    EXPECT_EQ(idsByMap, expectedIdsByMap);
    EXPECT_EQ(
        sitesByEstateType, (std::map<int32_t, int> { { 2, 2 }, { 3, 1 }, { 6, 1 }, { 7, 2 }, { 12, 55 }, { 14, 1 } }));
}

TEST_F(MapLocationTable, LinksAndSitesAreApartAndOnTheScreen)
{
    std::map<int32_t, int32_t> linkByLocation;
    for (const auto& location : rowsOf<MapLocationRow>(*model->MAP_LOCATION)) {
        SCOPED_TRACE(location->name);
        if (location->linkId != 0)
            linkByLocation[location->get_id()] = location->linkId;
        // No location may both link to a map and hold a site.
        EXPECT_TRUE(location->linkId == 0 || location->estateId == 0);
        // Row 0 has coordinates 0, 0, so it is left out of the bounds.
        if (location->get_id() == 0)
            continue;
        EXPECT_GE(location->x, 50);
        EXPECT_LE(location->x, 925);
        EXPECT_GE(location->y, 20);
        // The spot-checked rows reach each bound: Lake District at x 50, Great Malvern at x 925,
        // Scotland and Orkneys at y 20 and Edinburgh at y 525.
        EXPECT_LE(location->y, 525);
    }
    // The world leads to Europe, Europe to Great Britain, Great Britain to the regional maps.
    std::map<int32_t, int32_t> expectedLinks { { 1, 2 }, { 2, 3 }, { 16, 17 } };
    // Locations 5 to 15 each link to the map one below their own id; for example, location 8 links
    // to 7.
    for (int32_t location = 5; location <= 15; ++location)
        expectedLinks[location] = location - 1;
    EXPECT_EQ(linkByLocation, expectedLinks);
}

TEST_F(MapLocationTable, EveryReferenceFindsItsRow)
{
    for (const auto& location : rowsOf<MapLocationRow>(*model->MAP_LOCATION)) {
        SCOPED_TRACE(location->name);
        EXPECT_TRUE(location->get_map());
        // get_link must give a row even for linkId 0, which resolves to map row 0, as the next
        // test shows for Great Malvern.
        EXPECT_TRUE(location->get_link());
        EXPECT_TRUE(location->get_estate());
    }
}

TEST_F(MapLocationTable, ReferencesResolveToTheTablesOwnRows)
{
    auto malvern = requireRow(*model->MAP_LOCATION, 78);
    EXPECT_EQ(malvern->get_map(), model->MAP->getRowCast(11));
    // Great Malvern's linkId 0 gives the model's map row 0, the same object, not nullptr.
    EXPECT_EQ(malvern->get_link(), model->MAP->getRowCast(0));
    EXPECT_EQ(malvern->get_estate(), model->ESTATE_TYPE->getRowCast(6));

    auto centralEngland = requireRow(*model->MAP_LOCATION, 16);
    EXPECT_EQ(centralEngland->get_link(), model->MAP->getRowCast(17));
    EXPECT_EQ(centralEngland->get_map(), model->MAP->getRowCast(3));

    auto fortAugustus = requireRow(*model->MAP_LOCATION, 33);
    ASSERT_TRUE(fortAugustus->get_estate() && fortAugustus->get_map());
    EXPECT_EQ(fortAugustus->get_estate()->name, "Military Depot");
    // Fort Augustus's estate 7 and map 5 resolve to these rows; valueModifier is a double compared
    // exactly with the literal 1.15.
    EXPECT_EQ(fortAugustus->get_map()->valueModifier, 1.15);
}

} // namespace
} // namespace maid::test
