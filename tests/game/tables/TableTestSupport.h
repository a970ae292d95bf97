#pragma once

#include "game/dbvos/DBVOsModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace maid::testing {

// The ids of a table's rows, in row-list order.
template <class Table> std::vector<int32_t> idsOf(const Table& table)
{
    std::vector<int32_t> ids;
    for (const auto& row : table.get_rowList())
        ids.push_back(row->get_id());
    return ids;
}

// The ids first..last without the ones listed as gaps.
inline std::vector<int32_t> idRange(int32_t first, int32_t last, const std::vector<int32_t>& gaps = {})
{
    std::vector<int32_t> ids;
    for (int32_t id = first; id <= last; ++id) {
        if (std::find(gaps.begin(), gaps.end(), id) == gaps.end())
            ids.push_back(id);
    }
    return ids;
}

// The row of that id, failing the test when it is absent.
template <class Table> auto requireRow(const Table& table, int32_t id)
{
    auto row = table.getRowCast(id);
    if (!row)
        ADD_FAILURE() << "no row " << id;
    return row;
}

// The rows of a table of groups (id, name, theme colour), which must be exactly these.
struct GroupCase {
    int32_t id;
    const char* name;
    const char* themeColour;
};
template <class Table> void expectGroupRows(const Table& table, const std::vector<GroupCase>& cases)
{
    std::vector<int32_t> ids;
    for (const auto& c : cases) {
        ids.push_back(c.id);
        auto row = requireRow(table, c.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->themeColour, c.themeColour);
    }
    EXPECT_EQ(idsOf(table), ids);
}

class ContentTableTest : public ::testing::Test {
protected:
    std::shared_ptr<DBVOsModel> model = DBVOsModel::create();
};

} // namespace maid::testing
