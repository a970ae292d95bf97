/*
 * Table of region rows, named "Region", whose rows come only from its private addRows override.
 */
#pragma once

#include "game/dbvos/RegionRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class RegionTable final : public DBVOTable<RegionRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Region"; }

private:
    void addRows() override;
};

} // namespace maid
