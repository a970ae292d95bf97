/*
 * Fills a map row with an asset id, a title and a value modifier, and resolves the asset through a
 * RowReference member.
 */
#include "game/dbvos/MapRow.h"

#include "game/dbvos/AssetRow.h"

namespace maid {

// The key comes first; title is moved in, and valueModifier is a double, so it can be fractional.
MapRow& MapRow::init(int32_t id, std::string name, int32_t assetId, std::string title, double valueModifier)
{
    initKey(id, std::move(name));
    this->assetId = assetId;
    this->title = std::move(title);
    this->valueModifier = valueModifier;
    return *this;
}

std::shared_ptr<AssetRow> MapRow::get_asset() const { return m_asset.get(*this, assetId); }

std::shared_ptr<AssetRow> MapRow::set_asset(std::shared_ptr<AssetRow> row) { return m_asset.set(std::move(row)); }

} // namespace maid
