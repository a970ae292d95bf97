#pragma once

#include "game/dbvos/DBVORow.h"

namespace maid {

// A kind of outfit; its path fills "{type}" of the outfit picture template.
class OutfitTypeRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "OutfitTypeRow" };

    explicit OutfitTypeRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    std::string path;

    OutfitTypeRow& init(int32_t id, std::string name, std::string path);
};

} // namespace maid
