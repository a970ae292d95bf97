/*
 * Table of skill rows, named "Skill", whose rows come only from its private addRows override.
 */
#pragma once

#include "game/dbvos/SkillRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class SkillTable final : public DBVOTable<SkillRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Skill"; }

private:
    void addRows() override;
};

} // namespace maid
