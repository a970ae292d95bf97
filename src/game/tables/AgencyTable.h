/*
 * Agency table of AgencyRow rows; the constructor comes from DBVOTable, and init fills rows
 * through addRows.
 */
#pragma once

#include "game/dbvos/AgencyRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class AgencyTable final : public DBVOTable<AgencyRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Agency"; }

private:
    void addRows() override;
};

} // namespace maid
