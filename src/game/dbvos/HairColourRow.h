#pragma once

#include "game/dbvos/DBVORow.h"

namespace maid {

// A hair colour; its path fills "{colour}" of the hair picture template.
class HairColourRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "HairColourRow" };

    explicit HairColourRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    std::string path;
    double hue { 0 };
    double sat { 0 };
    double brightness { 0 };

    HairColourRow& init(int32_t id, std::string name, std::string path, double hue, double sat, double brightness);
};

} // namespace maid
