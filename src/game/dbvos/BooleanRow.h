#pragma once

#include "game/dbvos/DBVORow.h"

namespace maid {

// A yes/no value as a row: id 1 is yes.
class BooleanRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "BooleanRow" };

    explicit BooleanRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    BooleanRow& init(int32_t id, std::string name);
};

} // namespace maid
