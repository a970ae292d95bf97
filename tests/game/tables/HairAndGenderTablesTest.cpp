/*
 * Checks the hair type, hair colour and gender tables. It also checks that name rows reach their
 * gender row through the model.
 */
#include "game/tables/TableTestSupport.h"

namespace maid::test {
namespace {

using HairAndGenderTables = ContentTableTest;

TEST_F(HairAndGenderTables, Ids)
{
    // Four hair types, ids 0 to 3, and three genders, ids 0 to 2.
    EXPECT_EQ(idsOf(*model->HAIR_TYPE), idRange(0, 3));
    EXPECT_EQ(idsOf(*model->GENDER), idRange(0, 2));
}

TEST_F(HairAndGenderTables, HairTypeRows)
{
    // The path word appears in hair picture paths, as "ponytail" does in asset 16's
    // "img/hair/hair_lightbrown_ponytail.png".
    const std::vector<std::tuple<int32_t, const char*, const char*>> cases { { 0, "Short Plain", "short" },
        { 1, "Long Plain", "long" }, { 2, "Pony Tail", "ponytail" }, { 3, "Bobble", "bobble" } };
    for (const auto& [id, name, path] : cases) {
        auto row = requireRow(*model->HAIR_TYPE, id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->name, name);
        EXPECT_EQ(row->path, path);
    }
}

TEST_F(HairAndGenderTables, HairColourRowsKeepTheirSigns)
{
    // Hair colour numbers are checked as double. Rows 7 and 8 reach 180 and -170, so signs and
    // full magnitudes must survive loading.
    expectColourRows<double>(*model->HAIR_COLOUR,
        {
            { 0, "Light Brown", "lightbrown", 0, 0, 0 },
            { 1, "Golden", "golden", 9, -10, 70 },
            { 2, "Blonde", "blonde", 25, -35, 80 },
            { 3, "Dark Brown", "darkbrown", 0, -20, -20 },
            { 4, "Black", "black", 0, -150, -30 },
            { 5, "Grey", "grey", 0, -150, 20 },
            { 6, "Red", "red", -25, 30, 10 },
            { 7, "Ultra White", "ultrawhite", 180, -170, 140 },
            { 8, "Ultra Pink", "ultrapink", -170, -30, 120 },
        });
}

TEST_F(HairAndGenderTables, GenderRows)
{
    // Each gender id must carry exactly this name.
    const std::vector<std::pair<int32_t, const char*>> cases { { 0, "Female" }, { 1, "Male" }, { 2, "Unspecified" } };
    for (const auto& [id, name] : cases)
        EXPECT_EQ(requireRow(*model->GENDER, id)->name, name);
}

// The one name row that is not "Female" names a gender that exists.
TEST_F(HairAndGenderTables, NamesResolveTheirGender)
{
    // Both sides are pointers, so each name row must return the very object that the model's
    // gender table holds.
    EXPECT_EQ(requireRow(*model->NAME, 96)->get_gender(), model->GENDER->getRowCast(2));
    EXPECT_EQ(requireRow(*model->NAME, 0)->get_gender(), model->GENDER->getRowCast(0));
}

} // namespace
} // namespace maid::test
