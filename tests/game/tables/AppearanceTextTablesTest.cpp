/*
 * Checks the small text tables of the content model: outfit types and colours, the text table, and
 * the two string constants that hold picture path templates.
 */
#include "game/tables/TableTestSupport.h"

namespace maid::test {
namespace {

using AppearanceTextTables = ContentTableTest;

TEST_F(AppearanceTextTables, OutfitTypeRows)
{
    const std::vector<std::tuple<int32_t, const char*, const char*>> cases { { 0, "None", "underwear" },
        { 1, "Long Dress", "long" }, { 2, "Short Dress", "short" } };
    // Three outfit types, ids 0 to 2, each paired with the word used in its picture paths.
    EXPECT_EQ(idsOf(*model->OUTFIT_TYPE), idRange(0, 2));
    for (const auto& [id, name, path] : cases) {
        auto row = requireRow(*model->OUTFIT_TYPE, id);
        EXPECT_EQ(row->name, name);
        EXPECT_EQ(row->path, path);
    }
}

TEST_F(AppearanceTextTables, OutfitColourRowsKeepTheirSigns)
{
    // Outfit colour numbers are checked as int32_t and include negatives, so a sign lost while the
    // table is filled would fail here.
    expectColourRows<int32_t>(*model->OUTFIT_COLOUR,
        {
            { 0, "Blue", "blue", 180, 0, -5 },
            { 1, "Green", "green", 90, -35, -35 },
            { 2, "Red", "red", -20, 10, -35 },
            { 3, "Black", "black", 0, -150, -35 },
            { 4, "Purple", "purple", -120, -20, -35 },
        });
}

TEST_F(AppearanceTextTables, TextRows)
{
    EXPECT_EQ(idsOf(*model->TEXT), idRange(0, 1));
    auto empty = requireRow(*model->TEXT, 0);
    EXPECT_EQ(empty->name, "Empty String");
    EXPECT_EQ(empty->EN, "");
    auto title = requireRow(*model->TEXT, 1);
    // The row name and the EN field hold different texts; the title shown to players is the EN
    // field.
    EXPECT_EQ(title->name, "Game Title - Wrenfold");
    EXPECT_EQ(title->EN, "Quenmoor");
}

TEST_F(AppearanceTextTables, StringConstantsAreThePictureTemplates)
{
    EXPECT_EQ(idsOf(*model->STRING_CONSTANT), idRange(0, 1));
    auto hair = requireRow(*model->STRING_CONSTANT, 0);
    EXPECT_EQ(hair->name, "Hair Asset Template");
    // Filling {colour} with the hair colour path "lightbrown" and {type} with the hair type path
    // "ponytail" would give "img/hair/hair_lightbrown_ponytail.png", which is asset row 16's path.
    EXPECT_EQ(hair->value, "img/hair/hair_{colour}_{type}.png");
    auto outfit = requireRow(*model->STRING_CONSTANT, 1);
    EXPECT_EQ(outfit->name, "Outfit Asset Template");
    EXPECT_EQ(outfit->value, "img/outfit/outfit_{colour}_{type}.png");
}

} // namespace
} // namespace maid::test
