/*
 * Table of personality-trait rows, named "Personality Trait", whose rows come only from its
 * private addRows override.
 */
#pragma once

#include "game/dbvos/PersonalityTraitRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class PersonalityTraitTable final : public DBVOTable<PersonalityTraitRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Personality Trait"; }

private:
    void addRows() override;
};

} // namespace maid
