/*
 * Table named "Name" of NameRow rows; DBVOTable's init builds it from the private addRows.
 */
#pragma once

#include "game/dbvos/NameRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class NameTable final : public DBVOTable<NameRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Name"; }

private:
    void addRows() override;
};

} // namespace maid
