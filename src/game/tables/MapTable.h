/*
 * Table named "Map" of MapRow rows; DBVOTable's init fills it through the private addRows.
 */
#pragma once

#include "game/dbvos/MapRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class MapTable final : public DBVOTable<MapRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Map"; }

private:
    void addRows() override;
};

} // namespace maid
