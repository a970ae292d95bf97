/*
 * Table named "Map Location" of MapLocationRow rows, built by addRows when DBVOTable's init runs.
 */
#pragma once

#include "game/dbvos/MapLocationRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class MapLocationTable final : public DBVOTable<MapLocationRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Map Location"; }

private:
    void addRows() override;
};

} // namespace maid
