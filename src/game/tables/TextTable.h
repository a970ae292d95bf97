/*
 * Table of text rows, named "Text", whose rows come only from its private addRows override.
 */
#pragma once

#include "game/dbvos/TextRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class TextTable final : public DBVOTable<TextRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Text"; }

private:
    void addRows() override;
};

} // namespace maid
