/*
 * Table named "Character" of CharacterRow rows; DBVOTable's init clears it and refills it from
 * addRows.
 */
#pragma once

#include "game/dbvos/CharacterRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class CharacterTable final : public DBVOTable<CharacterRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Character"; }

private:
    void addRows() override;
};

} // namespace maid
