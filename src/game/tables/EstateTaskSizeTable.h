/*
 * Table named "Estate Task Size" of EstateTaskSizeRow rows; DBVOTable's init builds them through
 * the private addRows.
 */
#pragma once

#include "game/dbvos/EstateTaskSizeRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class EstateTaskSizeTable final : public DBVOTable<EstateTaskSizeRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Estate Task Size"; }

private:
    void addRows() override;
};

} // namespace maid
