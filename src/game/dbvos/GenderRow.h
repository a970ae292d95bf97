#pragma once

#include "game/dbvos/DBVORow.h"

namespace maid {

// A gender of the name table.
class GenderRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "GenderRow" };

    explicit GenderRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    GenderRow& init(int32_t id, std::string name);
};

} // namespace maid
