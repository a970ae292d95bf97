/*
 * Table named "Hair Colour" of HairColourRow rows, filled by addRows each time DBVOTable's init
 * runs.
 */
#pragma once

#include "game/dbvos/HairColourRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class HairColourTable final : public DBVOTable<HairColourRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Hair Colour"; }

private:
    void addRows() override;
};

} // namespace maid
