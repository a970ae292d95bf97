#pragma once

#include "game/dbvos/DBVORow.h"

namespace maid {

// An outfit colour; its path fills "{colour}" of the outfit picture template.
class OutfitColourRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "OutfitColourRow" };

    explicit OutfitColourRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    std::string path;
    int32_t hue { 0 };
    int32_t sat { 0 };
    int32_t brightness { 0 };

    OutfitColourRow& init(int32_t id, std::string name, std::string path, int32_t hue, int32_t sat, int32_t brightness);
};

} // namespace maid
