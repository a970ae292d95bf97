/*
 * Checks the character table, which holds the starting choices of a game. It compares the plain
 * fields of each row and the descriptions byte for byte. It then follows each row's ids through
 * the asset and map location tables to its portrait and starting site.
 */
#include "game/tables/TableTestSupport.h"

namespace maid::test {
namespace {

using CharacterTable = ContentTableTest;

// Ids run 1 to 5 with no row 0; row 1 is the "None" entry.
TEST_F(CharacterTable, IdsStartAtOne) { EXPECT_EQ(idsOf(*model->CHARACTER), idRange(1, 5)); }

TEST_F(CharacterTable, RowsButTheDescription)
{
    struct Case {
        int32_t id;
        const char* name;
        int32_t artworkId;
        const char* title;
        int32_t startingEstateId;
        double startingMoney;
        double baseIncome;
        int32_t shadowOffsetY;
    };
    // The description column is left to the next test, which also checks byte counts.
    const std::vector<Case> cases {
        { 1, "None", 0, "None", 0, 0, 0, 0 },
        { 2, "Young Inheritor", 66, "The Young Inheritor", 71, 11150000, 5000, 65 },
        { 3, "Retiring Millionaire", 68, "The Retiring Millionaire", 55, 4350000, 1500, 87 },
        { 4, "Inventor", 67, "The Inventor", 61, 1150000, 50000, 65 },
        { 5, "Fallen Magnate", 69, "The Fallen Magnate", 72, 2150000, 5000, 78 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = requireRow(*model->CHARACTER, c.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->artworkId, c.artworkId);
        EXPECT_EQ(row->title, c.title);
        EXPECT_EQ(row->startingEstateId, c.startingEstateId);
        // startingMoney and baseIncome are doubles compared exactly; the expected values are whole
        // numbers, which a double holds exactly at these sizes.
        EXPECT_EQ(row->startingMoney, c.startingMoney);
        EXPECT_EQ(row->baseIncome, c.baseIncome);
        EXPECT_EQ(row->shadowOffsetY, c.shadowOffsetY);
    }
}

// The curly apostrophes are escaped, so that an editor cannot straighten them; each is
// three bytes.
TEST_F(CharacterTable, DescriptionsByteForByte)
{
    struct Case {
        int32_t id;
        std::string description;
        size_t bytes;
    };
    const std::vector<Case> cases {
        { 1, "None", 4 },
        { 2,
            "Days after hearing of your Grand Father\u2019s death, you have been summoned from your school to "
            "find that you\u2019ve inherited a large estate by the sea.",
            149 },
        { 3,
            "Upon selling your business, and making millions in the process, its time to refocus on that favourite "
            "pastime of yours, and staff up your wealthy estate.",
            153 },
        { 4,
            "Finally, your fortunes have turned. Your inventions have been licensed and are in mass production. "
            "It\u2019s time to bring in a little support to grow the estate.",
            159 },
        { 5,
            "After losing a lengthy legal battle and several property seizures, you feel betrayed by your staff and "
            "companies. Time to find some loyalty and a fresh start.",
            158 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto row = requireRow(*model->CHARACTER, c.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->description, c.description);
        // A straightened apostrophe fails both checks: the text differs, and the size drops by two
        // bytes for each apostrophe.
        EXPECT_EQ(row->description.size(), c.bytes);
    }
}

TEST_F(CharacterTable, PortraitsAndStartingSitesResolve)
{
    // startingEstateId indexes map location rows: character 5's id 72 resolves to "Cardiff", and
    // character 3's 55 to "Lake District", whose estate id 12 is the "House Hold" estate type.
    const std::vector<std::tuple<int32_t, const char*, const char*, const char*>> cases {
        { 1, "", "None", "None" },
        { 2, "img/character/young_boy.png", "Brides Bay", "House Hold" },
        { 3, "img/character/old_man.png", "Lake District", "House Hold" },
        { 4, "img/character/young_girl.png", "Manchester", "House Hold" },
        { 5, "img/character/old_lady.png", "Cardiff", "Office" },
    };
    for (const auto& [id, artworkPath, startingSite, startingEstateType] : cases) {
        SCOPED_TRACE(id);
        auto row = requireRow(*model->CHARACTER, id);
        // Both levels of the starting site are dereferenced below, so each must be non-null before
        // any comparison runs.
        ASSERT_TRUE(row && row->get_artwork() && row->get_startingEstate() && row->get_startingEstate()->get_estate());
        // artworkId indexes the asset table: 66, 68, 67 and 69 give the four portrait paths, and
        // row 1's 0 gives asset 0's empty path.
        EXPECT_EQ(row->get_artwork()->path, artworkPath);
        EXPECT_EQ(row->get_startingEstate()->name, startingSite);
        EXPECT_EQ(row->get_startingEstate()->get_estate()->name, startingEstateType);
    }
}

} // namespace
} // namespace maid::test
