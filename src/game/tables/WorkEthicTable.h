/*
 * Table of work-ethic rows, named "Work Ethic", whose rows come only from its private addRows
 * override.
 */
#pragma once

#include "game/dbvos/WorkEthicRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class WorkEthicTable final : public DBVOTable<WorkEthicRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Work Ethic"; }

private:
    void addRows() override;
};

} // namespace maid
