#pragma once

#include "game/dbvos/DBVORow.h"

namespace maid {

// A packaged picture of the interface; its path is also its id in the asset library.
class AssetRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "AssetRow" };

    explicit AssetRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    std::string path;

    AssetRow& init(int32_t id, std::string name, std::string path);

    // The path of a picture reference; a missing one reads as the empty "None" picture.
    static std::string pathOf(const std::shared_ptr<AssetRow>& picture) { return picture ? picture->path : ""; }
};

} // namespace maid
