/*
 * Table named "Outfit Colour" of OutfitColourRow rows; DBVOTable's init fills it by calling
 * addRows.
 */
#pragma once

#include "game/dbvos/OutfitColourRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class OutfitColourTable final : public DBVOTable<OutfitColourRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Outfit Colour"; }

private:
    void addRows() override;
};

} // namespace maid
