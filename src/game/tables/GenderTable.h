/*
 * Table named "Gender" of GenderRow rows; DBVOTable's init builds them through the private
 * addRows.
 */
#pragma once

#include "game/dbvos/GenderRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class GenderTable final : public DBVOTable<GenderRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Gender"; }

private:
    void addRows() override;
};

} // namespace maid
