#pragma once

#include "game/dbvos/DBVORow.h"

namespace maid {

// A group of work ethics: virtue, tempered or vice.
class WorkEthicGroupRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "WorkEthicGroupRow" };

    explicit WorkEthicGroupRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    std::string themeColour;

    WorkEthicGroupRow& init(int32_t id, std::string name, std::string themeColour);
};

} // namespace maid
