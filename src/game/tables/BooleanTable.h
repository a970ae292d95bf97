/*
 * Table named "Boolean" holding BooleanRow rows; addRows is private, so only DBVOTable's init
 * builds them.
 */
#pragma once

#include "game/dbvos/BooleanRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class BooleanTable final : public DBVOTable<BooleanRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Boolean"; }

private:
    void addRows() override;
};

} // namespace maid
