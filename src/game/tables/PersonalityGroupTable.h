/*
 * Table named "Personality Group" of PersonalityGroupRow rows; DBVOTable's init clears it and
 * refills it from addRows.
 */
#pragma once

#include "game/dbvos/PersonalityGroupRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class PersonalityGroupTable final : public DBVOTable<PersonalityGroupRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Personality Group"; }

private:
    void addRows() override;
};

} // namespace maid
