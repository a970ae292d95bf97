/*
 * Table of named string constants, titled "String Constant". Each row holds an id, a name and a
 * value, all set in addRows.
 */
#pragma once

#include "game/dbvos/StringConstantRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

class StringConstantTable final : public DBVOTable<StringConstantRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "String Constant"; }

private:
    void addRows() override;
};

} // namespace maid
