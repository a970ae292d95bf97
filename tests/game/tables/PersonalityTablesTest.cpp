/*
 * Checks the personality group table, which must be exactly five rows of name and theme colour
 * string. It also checks the trait table, whose ids run from 1 to 20, through sampled rows with
 * name, group and two modifiers. Finally it checks the rule that gives each trait its group by
 * cutting the ids into blocks of four.
 */
#include "game/tables/TableTestSupport.h"

namespace maid::test {
namespace {

using PersonalityTables = ContentTableTest;

TEST_F(PersonalityTables, GroupRows)
{
    // expectGroupRows also requires the table to hold exactly these ids in this order.
    expectGroupRows(*model->PERSONALITY_GROUP,
        {
            { 0, "Openess", "0xC9DAF8" },
            { 1, "Conscientiousness", "0xFCE5CD" },
            { 2, "Extraversion", "0xD9D9D9" },
            { 3, "Agreeableness", "0xD9EAD3" },
            { 4, "Neuroticism", "0xEAD1DC" },
        });
}

TEST_F(PersonalityTables, TraitRows)
{
    struct Case {
        int32_t id;
        const char* name;
        int32_t groupId;
        double efficiencyModifier;
        double warmthModifier;
    };
    const std::vector<Case> cases {
        { 1, "Inventive", 0, -0.3, 0.3 },
        { 4, "Cautious", 0, 0.25, -0.2 },
        { 7, "Easy Going", 1, -0.4, 0.3 },
        { 8, "Careless", 1, -0.5, 0.4 },
        { 10, "Energetic", 2, 0.5, 0.5 },
        { 11, "Solitary", 2, 0.25, -0.5 },
        { 14, "Compassionate", 3, -0.2, 0.4 },
        { 16, "Unkind", 3, -0.3, -0.5 },
        { 18, "Nervous", 4, -0.5, -0.3 },
        { 19, "Secure", 4, 0.25, 0.2 },
        { 20, "Confident", 4, 0.5, 0.3 },
    };
    // The trait ids start at 1 rather than 0 and have no gaps.
    EXPECT_EQ(idsOf(*model->PERSONALITY_TRAIT), idRange(1, 20));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = requireRow(*model->PERSONALITY_TRAIT, c.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->groupId, c.groupId);
        EXPECT_EQ(row->efficiencyModifier, c.efficiencyModifier);
        EXPECT_EQ(row->warmthModifier, c.warmthModifier);
    }
}

TEST_F(PersonalityTables, EachGroupHoldsFourConsecutiveTraits)
{
    for (const auto& entry : model->PERSONALITY_TRAIT->get_rowList()) {
        auto trait = std::dynamic_pointer_cast<PersonalityTraitRow>(entry);
        SCOPED_TRACE(trait->name);
        // (id - 1) / 4 sends ids 1 to 4 to group 0, 5 to 8 to group 1, and so on up to 17 to 20 in
        // group 4. For id 18 this gives 17 / 4 = 4, which the next check confirms by name.
        EXPECT_EQ(trait->get_group(), model->PERSONALITY_GROUP->getRowCast((trait->get_id() - 1) / 4));
    }
    EXPECT_EQ(model->PERSONALITY_TRAIT->getRowCast(18)->get_group()->name, "Neuroticism");
}

} // namespace
} // namespace maid::test
