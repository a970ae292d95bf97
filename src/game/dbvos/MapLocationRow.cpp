/*
 * Fills a map-location row and resolves three references: the map the site lies on, a map it may
 * open and an estate type it may offer. The getters pass this row and the matching id column. The
 * setters hand a row to the member and leave the id columns unchanged.
 */
#include "game/dbvos/MapLocationRow.h"

#include "game/dbvos/EstateTypeRow.h"
#include "game/dbvos/MapRow.h"

namespace maid {

MapLocationRow& MapLocationRow::init(
    int32_t id, std::string name, int32_t mapId, int32_t x, int32_t y, int32_t linkId, int32_t estateId)
{
    // The key comes first, then the columns in the order of the parameters.
    initKey(id, std::move(name));
    this->mapId = mapId;
    this->x = x;
    this->y = y;
    this->linkId = linkId;
    this->estateId = estateId;
    return *this;
}

std::shared_ptr<MapRow> MapLocationRow::get_map() const { return m_map.get(*this, mapId); }

std::shared_ptr<MapRow> MapLocationRow::set_map(std::shared_ptr<MapRow> row) { return m_map.set(std::move(row)); }

// This resolves linkId, not mapId, although both lead to a MapRow.
std::shared_ptr<MapRow> MapLocationRow::get_link() const { return m_link.get(*this, linkId); }

std::shared_ptr<MapRow> MapLocationRow::set_link(std::shared_ptr<MapRow> row) { return m_link.set(std::move(row)); }

// The result is an estate type, the kind of estate offered at this site.
std::shared_ptr<EstateTypeRow> MapLocationRow::get_estate() const { return m_estate.get(*this, estateId); }

std::shared_ptr<EstateTypeRow> MapLocationRow::set_estate(std::shared_ptr<EstateTypeRow> row)
{
    return m_estate.set(std::move(row));
}

} // namespace maid
