#pragma once

#include "game/dbvos/DBVOsModel.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace maid::test {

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

// The rows of a table as its row class, in row-list order.
template <class Row, class Table> std::vector<std::shared_ptr<Row>> rowsOf(const Table& table)
{
    std::vector<std::shared_ptr<Row>> rows;
    for (const auto& row : table.get_rowList())
        rows.push_back(std::dynamic_pointer_cast<Row>(row));
    return rows;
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

// The rows of a colour table (id, name, path word and three shifts), which must be exactly
// these; Shift is the column type of the shifts.
template <class Shift> struct ColourCase {
    int32_t id;
    const char* name;
    const char* path;
    Shift hue;
    Shift sat;
    Shift brightness;
};
template <class Shift, class Table>
void expectColourRows(const Table& table, const std::vector<ColourCase<Shift>>& cases)
{
    std::vector<int32_t> ids;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ids.push_back(c.id);
        auto row = requireRow(table, c.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->path, c.path);
        EXPECT_EQ(row->hue, c.hue);
        EXPECT_EQ(row->sat, c.sat);
        EXPECT_EQ(row->brightness, c.brightness);
    }
    EXPECT_EQ(idsOf(table), ids);
}

// The names of the rows that references give, "(none)" where one finds nothing.
template <class Row> std::vector<std::string> namesOf(std::initializer_list<std::shared_ptr<Row>> rows)
{
    std::vector<std::string> names;
    for (const auto& row : rows)
        names.push_back(row ? row->name : "(none)");
    return names;
}

class ContentTableTest : public ::testing::Test {
protected:
    std::shared_ptr<DBVOsModel> model = DBVOsModel::create();
};

} // namespace maid::test
