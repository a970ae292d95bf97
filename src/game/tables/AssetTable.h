#pragma once

#include "game/dbvos/AssetRow.h"
#include "game/tables/DBVOTable.h"

namespace maid {

// Table named "Asset" of AssetRow rows, found by id; DBVOTable's init fills it by calling addRows.
class AssetTable final : public DBVOTable<AssetRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Asset"; }

private:
    void addRows() override;
};

} // namespace maid
