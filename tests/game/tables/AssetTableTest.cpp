/*
 * Checks the asset table, the list of picture names and paths: its id set with one gap, spot
 * values of chosen rows, and for every row a path in a known folder with a lowercase file name. It
 * also requires that names and paths are distinct across the whole table.
 */
#include "game/tables/TableTestSupport.h"

#include <set>

namespace maid::test {
namespace {

using AssetTable = ContentTableTest;

// Ids 0 to 69 without 43 make 69 rows, the count both sets must reach below.
TEST_F(AssetTable, IdsSkipFortyThree) { EXPECT_EQ(idsOf(*model->ASSET), idRange(0, 69, { 43 })); }

TEST_F(AssetTable, Rows)
{
    // Row 0 is the "None" asset with an empty path; other tables resolve an id of 0 to it.
    const std::vector<std::tuple<int32_t, const char*, const char*>> cases {
        { 0, "None", "" },
        { 1, "Shield Icon Cooking", "img/icon/shield_icon_cooking.png" },
        { 2, "Shiled Icon CPP", "img/icon/shield_icon_cpp.png" },
        { 13, "Shield Question", "img/icon/shield_question.png" },
        { 16, "Hair Lightbrown Pony Tail", "img/hair/hair_lightbrown_ponytail.png" },
        { 18, "Map Marker", "img/maps/marker.png" },
        { 30, "Estate Icon Security Firm", "img/icon/estate_icon_securityfirm.png" },
        { 32, "Estate Icon Household", "img/icon/estate_icon_household.png" },
        { 42, "Map GB South West England", "img/maps/gb_sw_england.png" },
        { 44, "Map GB Scotland Orkneys", "img/maps/gb_n_scotland_orkneys.png" },
        { 45, "Map GB Central England", "img/maps/gb_cen_england.png" },
        { 50, "Cross Yellow", "img/icon/cross/cross_yellow.png" },
        { 52, "Arrow Down Medium", "img/icon/arrow/arrow_down_med.png" },
        { 59, "Map Status For Sale", "img/maps/for_sale.png" },
        { 65, "Task Icon Special", "img/icon/task_special.png" },
        { 69, "Character Old Lady", "img/character/old_lady.png" },
    };
    for (const auto& [id, name, path] : cases) {
        SCOPED_TRACE(name);
        auto row = requireRow(*model->ASSET, id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->name, name);
        EXPECT_EQ(row->path, path);
    }
}

// The asset library serves pictures by these paths, so each must be a well-formed,
// distinct picture path in one of the packaged folders.
TEST_F(AssetTable, PathsAreDistinctPicturePathsAndNamesAreDistinct)
{
    const std::set<std::string> folders { "img/icon/", "img/icon/cross/", "img/icon/arrow/", "img/hair/", "img/maps/",
        "img/character/" };
    std::set<std::string> names;
    std::set<std::string> paths;
    for (const auto& asset : rowsOf<AssetRow>(*model->ASSET)) {
        SCOPED_TRACE(asset->name);
        names.insert(asset->name);
        paths.insert(asset->path);
        // Row 0's empty path is still added to both sets above, but it skips the format checks,
        // which it would fail.
        if (asset->get_id() == 0)
            continue;
        const auto& path = asset->path;
        ASSERT_TRUE(path.ends_with(".png")) << path;
        // The prefix up to and including the last slash is the folder:
        // "img/icon/cross/cross_yellow.png" gives "img/icon/cross/".
        EXPECT_TRUE(folders.contains(path.substr(0, path.rfind('/') + 1))) << path;
        // Drops the four bytes of ".png", which the assertion above guarantees are there.
        const auto stem = path.substr(0, path.size() - 4);
        // Only lowercase letters, underscores and slashes may remain, so capitals, digits, spaces
        // or extra dots in the stem fail.
        EXPECT_EQ(stem.find_first_not_of("abcdefghijklmnopqrstuvwxyz_/"), std::string::npos) << path;
    }
    EXPECT_EQ(names.size(), 69u);
    // With 69 rows, sets of 69 mean no two rows share a name and no two share a path.
    EXPECT_EQ(paths.size(), 69u);
}

} // namespace
} // namespace maid::test
