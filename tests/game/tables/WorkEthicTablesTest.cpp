/*
 * Checks the work-ethic group table, which must be exactly three rows, and the work-ethic table,
 * whose 39 rows have ids 0 to 40 without 16 and 36. Because of those gaps, row-list positions and
 * ids differ from position 16 on. That is why the row test looks rows up by position. The rows
 * form 13 lines: a virtue at position n, its tempered form at n + 13 and its vice at n + 26, all
 * three referring back to the virtue row.
 */
#include "game/tables/TableTestSupport.h"

namespace maid::test {
namespace {

using WorkEthicTables = ContentTableTest;

TEST_F(WorkEthicTables, GroupRows)
{
    expectGroupRows(*model->WORK_ETHIC_GROUP,
        { { 0, "Virtue", "0xB6D7A8" }, { 1, "Tempered", "0xA4C2F4" }, { 2, "Vice", "0xEA9999" } });
}

TEST_F(WorkEthicTables, WorkEthicIdsSkipSixteenAndThirtySix)
{
    auto ids = idsOf(*model->WORK_ETHIC);
    // 41 ids from 0 to 40, minus the two gaps, leaves 39.
    EXPECT_EQ(ids.size(), 39u);
    EXPECT_EQ(ids, idRange(0, 40, { 16, 36 }));
    // A gap id must give no row, not a neighbouring one.
    EXPECT_EQ(model->WORK_ETHIC->getRow(16), nullptr);
    EXPECT_EQ(model->WORK_ETHIC->getRow(36), nullptr);
}

TEST_F(WorkEthicTables, WorkEthicRows)
{
    struct Case {
        // The index in the row list. Past id 16 it is one below the id, and past id 36 two below;
        // for example position 16 holds id 17 and position 35 holds id 37.
        size_t position;
        int32_t id;
        const char* name;
        int32_t groupId;
        double efficiencyModifier;
        int32_t virtueId;
    };
    // virtueId is the position modulo 13: Uncluttered at 15 gives 2, Complacent at 29 gives 3 and
    // Arrogant at 38 gives 12.
    const std::vector<Case> cases {
        { 0, 0, "Temperant", 0, -0.1, 0 },
        { 7, 7, "Justful", 0, -0.1, 7 },
        { 12, 12, "Modest", 0, -0.2, 12 },
        { 13, 13, "Agile", 1, 0.3, 0 },
        { 15, 15, "Uncluttered", 1, 0.1, 2 },
        { 16, 17, "Bold", 1, 0.3, 3 },
        { 22, 23, "Hygenic", 1, 0.3, 9 },
        { 23, 24, "Calm", 1, 0.5, 10 },
        { 26, 27, "Indulgent", 2, -0.2, 0 },
        { 29, 30, "Complacent", 2, -0.5, 3 },
        { 34, 35, "Extravagant", 2, -0.3, 8 },
        { 35, 37, "Unclean", 2, -0.2, 9 },
        { 38, 40, "Arrogant", 2, -0.2, 12 },
    };
    auto rows = model->WORK_ETHIC->get_rowList();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // at() throws on a position past the end instead of reading beyond the list.
        auto row = std::dynamic_pointer_cast<WorkEthicRow>(rows.at(c.position));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->get_id(), c.id);
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->groupId, c.groupId);
        EXPECT_EQ(row->efficiencyModifier, c.efficiencyModifier);
        EXPECT_EQ(row->virtueId, c.virtueId);
    }
}

TEST_F(WorkEthicTables, EachLineIsAVirtueItsTemperedFormAndItsVice)
{
    auto rows = model->WORK_ETHIC->get_rowList();
    ASSERT_EQ(rows.size(), 39u);
    for (size_t line = 0; line < 13; ++line) {
        auto virtue = std::dynamic_pointer_cast<WorkEthicRow>(rows[line]);
        for (size_t group = 0; group < 3; ++group) {
            auto row = std::dynamic_pointer_cast<WorkEthicRow>(rows[line + 13 * group]);
            SCOPED_TRACE(row->name);
            // The virtue row must refer to itself as well.
            EXPECT_EQ(row->get_virtue(), virtue);
            EXPECT_EQ(row->get_group(), model->WORK_ETHIC_GROUP->getRowCast(static_cast<int32_t>(group)));
        }
    }
    EXPECT_EQ(model->WORK_ETHIC->getRowCast(24)->get_virtue()->name, "Tranquil");
}

} // namespace
} // namespace maid::test
