/*
 * Table named "Hair Type" of HairTypeRow rows; DBVOTable's init clears it and calls addRows.
 */
#pragma once

#include "game/dbvos/HairTypeRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class HairTypeTable final : public DBVOTable<HairTypeRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Hair Type"; }

private:
    void addRows() override;
};

} // namespace maid
