#pragma once

#include "game/dbvos/DBVORow.h"

namespace maid {

// A named number, picked by its id.
class ConstantRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "ConstantRow" };

    explicit ConstantRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    double value { 0 };

    ConstantRow& init(int32_t id, std::string name, double value);
};

} // namespace maid
