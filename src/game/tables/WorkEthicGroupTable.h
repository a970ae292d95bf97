/*
 * Table of work-ethic group rows, named "Work Ethic Group", whose rows come only from its private
 * addRows override.
 */
#pragma once

#include "game/dbvos/WorkEthicGroupRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class WorkEthicGroupTable final : public DBVOTable<WorkEthicGroupRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Work Ethic Group"; }

private:
    void addRows() override;
};

} // namespace maid
