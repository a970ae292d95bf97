/*
 * Table named "Constant" of ConstantRow rows, built when DBVOTable's init calls the private
 * addRows.
 */
#pragma once

#include "game/dbvos/ConstantRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class ConstantTable final : public DBVOTable<ConstantRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Constant"; }

private:
    void addRows() override;
};

} // namespace maid
