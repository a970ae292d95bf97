#pragma once

#include "game/dbvos/DBVORow.h"

namespace maid {

// A region: the nationality of names and agencies.
class RegionRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "RegionRow" };

    explicit RegionRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    RegionRow& init(int32_t id, std::string name);
};

} // namespace maid
