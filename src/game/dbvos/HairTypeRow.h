#pragma once

#include "game/dbvos/DBVORow.h"

namespace maid {

// A kind of hair; its path fills "{type}" of the hair picture template.
class HairTypeRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "HairTypeRow" };

    explicit HairTypeRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    std::string path;

    HairTypeRow& init(int32_t id, std::string name, std::string path);
};

} // namespace maid
