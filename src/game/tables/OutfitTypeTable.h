/*
 * Table named "Outfit Type" of OutfitTypeRow rows, built by addRows whenever DBVOTable's init
 * runs.
 */
#pragma once

#include "game/dbvos/OutfitTypeRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class OutfitTypeTable final : public DBVOTable<OutfitTypeRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Outfit Type"; }

private:
    void addRows() override;
};

} // namespace maid
