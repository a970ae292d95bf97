/*
 * Checks the constant table of calendar and age values and the two-row boolean table.
 */
#include "game/tables/TableTestSupport.h"

namespace maid::test {
namespace {

using ConstantAndBooleanTables = ContentTableTest;

TEST_F(ConstantAndBooleanTables, Ids)
{
    // Constant ids have gaps at 1, 3 and 6, so only these five rows exist.
    EXPECT_EQ(idsOf(*model->CONSTANT), (std::vector<int32_t> { 0, 2, 4, 5, 7 }));
    EXPECT_EQ(idsOf(*model->BOOLEAN), idRange(0, 1));
}

TEST_F(ConstantAndBooleanTables, ConstantRows)
{
    struct Case {
        int32_t id;
        const char* name;
        double value;
    };
    const std::vector<Case> cases {
        { 0, "Days per Week", 7 },
        { 2, "Weeks per Month", 4 },
        { 4, "Months per Year", 12 },
        { 5, "Retirement Age in Years", 64 },
        { 7, "Minimum Age in Years", 16 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = requireRow(*model->CONSTANT, c.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->name, c.name);
        // Values are doubles compared exactly; each expected value is a small whole number.
        EXPECT_EQ(row->value, c.value);
    }
}

TEST_F(ConstantAndBooleanTables, BooleanRowsAreNamedByTheirTruthValue)
{
    // Other tables refer to truth values by these ids; the estate task's showOnUIId values 0 and 1
    // resolve to "False" and "True".
    EXPECT_EQ(requireRow(*model->BOOLEAN, 0)->name, "False");
    EXPECT_EQ(requireRow(*model->BOOLEAN, 1)->name, "True");
}

} // namespace
} // namespace maid::test
