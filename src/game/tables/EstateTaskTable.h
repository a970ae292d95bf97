/*
 * Table named "Estate Task" of EstateTaskRow rows; addRows fills it when DBVOTable's init runs.
 */
#pragma once

#include "game/dbvos/EstateTaskRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class EstateTaskTable final : public DBVOTable<EstateTaskRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Estate Task"; }

private:
    void addRows() override;
};

} // namespace maid
