/*
 * Checks the skill table built by DBVOsModel::create. Its ids must be 0 to 24 without 1 and 3.
 * Sampled rows must carry the expected value, training cost, upgrade id and task id. Following
 * upgrade references must reach the None row, id 0, which upgrades to itself.
 */
#include "game/tables/TableTestSupport.h"

namespace maid::test {
namespace {

using SkillTable = ContentTableTest;

// This leaves 23 ids: 0, 2 and then 4 to 24.
TEST_F(SkillTable, IdsSkipOneAndThree) { EXPECT_EQ(idsOf(*model->SKILL), idRange(0, 24, { 1, 3 })); }

TEST_F(SkillTable, Rows)
{
    struct Case {
        int32_t id;
        const char* name;
        double value;
        double trainingCost;
        int32_t upgradeId;
        int32_t taskId;
    };
    // An upgrade id of 0 points at the None row, so such a skill has no further upgrade.
    const std::vector<Case> cases {
        { 0, "None", 0, 0, 0, 0 },
        { 2, "Cooking", 1.0, 120, 11, 3 },
        { 4, "Gardening", 1.0, 100, 10, 1 },
        { 5, "Finance", 1.5, 150, 12, 4 },
        { 9, "Tea Making", 1.5, 120, 0, 2 },
        { 10, "Floristry", 3.0, 660, 0, 2 },
        { 13, "Acquisition", 2.0, 250, 14, 4 },
        { 15, "Health and Healing", 2.0, 300, 0, 2 },
        { 17, "Politics", 5.0, 1200, 0, 5 },
        { 21, "Leadership", 4.0, 600, 17, 6 },
        { 23, "Training", 2.0, 400, 21, 6 },
        { 24, "Tankery", 3.0, 900, 18, 5 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = requireRow(*model->SKILL, c.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->value, c.value);
        EXPECT_EQ(row->trainingCost, c.trainingCost);
        EXPECT_EQ(row->upgradeId, c.upgradeId);
        EXPECT_EQ(row->taskId, c.taskId);
    }
}

TEST_F(SkillTable, UpgradeChainsEndInNone)
{
    auto none = model->SKILL->getRowCast(0);
    // None is its own upgrade, so a walk along upgrades stops on a fixed point rather than a null.
    EXPECT_EQ(none->get_upgrade(), none);
    EXPECT_EQ(model->SKILL->getRowCast(8)->get_upgrade(), none);
    // Tankery's upgrade id 18 leads to Combat, then to Assassination, and then to None after three
    // steps.
    auto tankery = model->SKILL->getRowCast(24);
    EXPECT_EQ(tankery->get_upgrade()->name, "Combat");
    EXPECT_EQ(tankery->get_upgrade()->get_upgrade()->name, "Assassination");
    EXPECT_EQ(tankery->get_upgrade()->get_upgrade()->get_upgrade(), none);
}

} // namespace
} // namespace maid::test
