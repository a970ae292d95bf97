/*
 * Declares the map table row: an asset id, a title and a value modifier. The asset row is found
 * from assetId through a RowReference on first read, and kept while it lives.
 */
#pragma once

#include "game/dbvos/RowReference.h"

namespace maid {

class AssetRow;

// A map picture with its heading.
class MapRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "MapRow" };

    explicit MapRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    int32_t assetId { 0 };
    std::string title;
    // Estate::calculateValue multiplies the estate type's base value by this, so 1.5 on a base of
    // 10000 gives 15000 before the name share is added.
    double valueModifier { 0 };

    MapRow& init(int32_t id, std::string name, int32_t assetId, std::string title, double valueModifier);

    std::shared_ptr<AssetRow> get_asset() const;
    std::shared_ptr<AssetRow> set_asset(std::shared_ptr<AssetRow> row);

private:
    RowReference<AssetRow> m_asset;
};

} // namespace maid
