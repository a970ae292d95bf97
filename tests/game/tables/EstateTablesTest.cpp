/*
 * Checks three linked estate tables: estate types with their value, size and income; task kinds
 * with their icon, cross picture, colour text and visibility flag; and task sizes that give an
 * amount of work for five task kinds. Chosen rows are compared field by field. Each reference is
 * then resolved through the model: estate types to assets and task sizes, task kinds to assets and
 * boolean rows, and task sizes back to task kinds. Colour texts are also read as numbers through
 * pf::rt::parseInt.
 */
#include "game/tables/TableTestSupport.h"
#include "platform/runtime/ValueText.h"

namespace maid::test {
namespace {

using EstateTables = ContentTableTest;

TEST_F(EstateTables, Ids)
{
    // Ids 0 to 16 without 11 and 13 give fifteen estate types; task kinds run 0 to 6, and task
    // sizes run 0 to 13 without 12.
    EXPECT_EQ(idsOf(*model->ESTATE_TYPE), idRange(0, 16, { 11, 13 }));
    EXPECT_EQ(idsOf(*model->ESTATE_TASK), idRange(0, 6));
    EXPECT_EQ(idsOf(*model->ESTATE_TASK_SIZE), idRange(0, 13, { 12 }));
}

TEST_F(EstateTables, EstateTypeRows)
{
    struct Case {
        int32_t id;
        const char* name;
        int32_t iconId;
        double baseValue;
        int32_t area;
        int32_t rooms;
        int32_t taskSizingId;
        double baseIncome;
    };
    // iconId indexes the asset table and taskSizingId the task-size table: House Hold's 32 is
    // "Estate Icon Household", and its 1 is the "House Hold" size row.
    const std::vector<Case> cases {
        { 0, "None", 0, 100, 0, 0, 0, 0 },
        { 1, "Mansion", 26, 25000000, 50, 12, 3, 15000 },
        { 6, "Estate", 23, 100000000, 150, 8, 2, 9000 },
        { 10, "Restaurant", 29, 4200000, 10, 7, 13, 8000 },
        { 12, "House Hold", 32, 800000, 10, 4, 1, 5000 },
        { 14, "Security Firm", 30, 6400000, 10, 11, 11, 12000 },
        { 16, "Research Lab", 28, 1800000, 4, 5, 5, 6000 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = requireRow(*model->ESTATE_TYPE, c.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->iconId, c.iconId);
        EXPECT_EQ(row->baseValue, c.baseValue);
        EXPECT_EQ(row->area, c.area);
        EXPECT_EQ(row->rooms, c.rooms);
        EXPECT_EQ(row->taskSizingId, c.taskSizingId);
        // baseValue and baseIncome are doubles compared exactly against whole-number values.
        EXPECT_EQ(row->baseIncome, c.baseIncome);
    }
}

TEST_F(EstateTables, EstateTypesResolveTheirIconAndSizing)
{
    const std::vector<std::tuple<int32_t, const char*, const char*>> cases { { 0, "None", "None" },
        { 10, "Estate Icon Restaurant", "Restaurant" }, { 12, "Estate Icon Household", "House Hold" },
        { 15, "Estate Icon Cafe", "House Hold" }, { 16, "Estate Icon Office", "Office" } };
    for (const auto& [id, icon, taskSizing] : cases) {
        SCOPED_TRACE(id);
        auto row = requireRow(*model->ESTATE_TYPE, id);
        // Icon and sizing are dereferenced below, so a null reference ends the case here.
        ASSERT_TRUE(row && row->get_icon() && row->get_taskSizing());
        EXPECT_EQ(row->get_icon()->name, icon);
        EXPECT_EQ(row->get_taskSizing()->name, taskSizing);
    }
}

TEST_F(EstateTables, TaskKindRows)
{
    struct Case {
        int32_t id;
        const char* name;
        int32_t iconId;
        const char* colour;
        int32_t crossId;
        int32_t showOnUIId;
    };
    // The colour is kept as text in 0x form; crossId indexes assets and showOnUIId the boolean
    // table. The five kinds with showOnUIId 1 each have a cross asset.
    const std::vector<Case> cases {
        { 0, "None", 0, "0xFFFFFF", 0, 0 },
        { 1, "Gardening", 63, "0x469E06", 46, 1 },
        { 2, "Service", 62, "0x9D0758", 47, 1 },
        { 3, "Cooking", 64, "0xD76C31", 48, 1 },
        { 4, "Finance", 61, "0x467DBA", 49, 1 },
        { 5, "Security", 60, "0xE5AC23", 50, 1 },
        { 6, "Special", 65, "0x9E3406", 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = requireRow(*model->ESTATE_TASK, c.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->iconId, c.iconId);
        EXPECT_EQ(row->colour, c.colour);
        EXPECT_EQ(row->crossId, c.crossId);
        EXPECT_EQ(row->showOnUIId, c.showOnUIId);
    }
}

// The colours are filled as numbers read from the text, so each text must read as one.
TEST_F(EstateTables, TaskColoursReadAsNumbers)
{
    std::vector<int32_t> colours;
    for (const auto& kind : rowsOf<EstateTaskRow>(*model->ESTATE_TASK))
        colours.push_back(pf::rt::parseInt(kind->colour).value_or(-1));
    // Entries follow ids 0 to 6, and these values require parseInt to accept the 0x prefix and
    // read the digits as hexadecimal.
    EXPECT_EQ(colours, (std::vector<int32_t> { 16777215, 4627974, 10291032, 14117937, 4619706, 15051811, 10368006 }));
}

TEST_F(EstateTables, TaskKindsResolveTheirPicturesAndVisibility)
{
    const std::vector<std::tuple<int32_t, const char*, const char*, const char*>> cases {
        { 0, "None", "None", "False" },
        { 1, "Task Icon Gardening", "Cross Green", "True" },
        { 5, "Task Icon Security", "Cross Yellow", "True" },
        { 6, "Task Icon Special", "None", "False" },
    };
    for (const auto& [id, icon, cross, showOnUI] : cases) {
        SCOPED_TRACE(id);
        auto row = requireRow(*model->ESTATE_TASK, id);
        // All three references are dereferenced below, so each must be non-null first.
        ASSERT_TRUE(row && row->get_icon() && row->get_cross() && row->get_showOnUI());
        EXPECT_EQ(row->get_icon()->name, icon);
        EXPECT_EQ(row->get_cross()->name, cross);
        EXPECT_EQ(row->get_showOnUI()->name, showOnUI);
    }
    // Kind 6 has crossId 0, which resolves to asset row 0 rather than to null, and that row's path
    // is empty.
    EXPECT_EQ(requireRow(*model->ESTATE_TASK, 6)->get_cross()->path, "");
}

TEST_F(EstateTables, TaskSizeRows)
{
    struct Case {
        int32_t id;
        const char* name;
        std::vector<int32_t> pairs; // t1Id, s1, ..., t5Id, s5
    };
    // Kind ids come in the order 1, 3, 2, 4, 5, so the second pair is for Cooking and the third
    // for Service; House Hold's last pair names kind 0 with size 0.
    const std::vector<Case> cases {
        { 0, "None", { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { 1, "House Hold", { 1, 1, 3, 7, 2, 7, 4, 1, 0, 0 } },
        { 4, "Garden Estate", { 1, 64, 3, 14, 2, 7, 4, 4, 5, 4 } },
        { 6, "Corporate Office", { 1, 4, 3, 0, 2, 16, 4, 56, 5, 8 } },
        { 11, "Security Firm", { 1, 0, 3, 0, 2, 0, 4, 16, 5, 24 } },
        { 13, "Restaurant", { 1, 0, 3, 48, 2, 48, 4, 16, 5, 0 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = requireRow(*model->ESTATE_TASK_SIZE, c.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->name, c.name);
        // The ten fields are gathered in the same kind-then-size order as the expected pairs.
        EXPECT_EQ((std::vector<int32_t> { row->t1Id, row->s1, row->t2Id, row->s2, row->t3Id, row->s3, row->t4Id,
                      row->s4, row->t5Id, row->s5 }),
            c.pairs);
    }
}

TEST_F(EstateTables, TaskSizesNameTheirKindsThroughTheModel)
{
    // A kind id of 0 gives the model's own task kind row 0, the same pointer getRow(0) returns,
    // not nullptr.
    EXPECT_EQ(requireRow(*model->ESTATE_TASK_SIZE, 1)->get_t5(), model->ESTATE_TASK->getRow(0));
    auto restaurant = requireRow(*model->ESTATE_TASK_SIZE, 13);
    std::vector<std::string> kinds;
    for (const auto& kind : { restaurant->get_t1(), restaurant->get_t2(), restaurant->get_t3(), restaurant->get_t4(),
             restaurant->get_t5() })
        kinds.push_back(kind ? kind->name : "(none)");
    // Restaurant's kind ids 1, 3, 2, 4, 5 resolve to these names in that order.
    EXPECT_EQ(kinds, (std::vector<std::string> { "Gardening", "Cooking", "Service", "Finance", "Security" }));
}

// Every reference of the three tables names a row that exists.
TEST_F(EstateTables, EveryReferenceFindsItsRow)
{
    for (const auto& type : rowsOf<EstateTypeRow>(*model->ESTATE_TYPE)) {
        SCOPED_TRACE(type->name);
        EXPECT_TRUE(type->get_icon());
        EXPECT_TRUE(type->get_taskSizing());
    }
    for (const auto& kind : rowsOf<EstateTaskRow>(*model->ESTATE_TASK)) {
        SCOPED_TRACE(kind->name);
        EXPECT_TRUE(kind->get_icon());
        EXPECT_TRUE(kind->get_cross());
        EXPECT_TRUE(kind->get_showOnUI());
    }
    for (const auto& size : rowsOf<EstateTaskSizeRow>(*model->ESTATE_TASK_SIZE)) {
        SCOPED_TRACE(size->name);
        // All five kind references of each size row must resolve, including those whose id is 0.
        for (const auto& kind : { size->get_t1(), size->get_t2(), size->get_t3(), size->get_t4(), size->get_t5() })
            EXPECT_TRUE(kind);
    }
}

} // namespace
} // namespace maid::test
