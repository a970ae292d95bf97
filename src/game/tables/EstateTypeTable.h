/*
 * Table named "Estate Type" of EstateTypeRow rows; rows exist only after DBVOTable's init calls
 * addRows.
 */
#pragma once

#include "game/dbvos/EstateTypeRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class EstateTypeTable final : public DBVOTable<EstateTypeRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Estate Type"; }

private:
    void addRows() override;
};

} // namespace maid
