/*
 * Declares the map-location row: a position given by x and y and three ids. Two of the ids point
 * into the maps and one into the estate types. Each id has its own RowReference member behind a
 * get and set pair.
 */
#pragma once

#include "game/dbvos/RowReference.h"

namespace maid {

class EstateTypeRow;
class MapRow;

// A site on a map: it may open another map, offer a kind of estate, or neither.
class MapLocationRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "MapLocationRow" };

    explicit MapLocationRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    // The map this site belongs to, read through get_map.
    int32_t mapId { 0 };
    // Integer coordinates, stored exactly as given.
    int32_t x { 0 };
    int32_t y { 0 };
    // A second MapRow id, the map this site opens.
    int32_t linkId { 0 };
    // An EstateTypeRow id, the estate kind this site offers.
    int32_t estateId { 0 };

    MapLocationRow& init(
        int32_t id, std::string name, int32_t mapId, int32_t x, int32_t y, int32_t linkId, int32_t estateId);

    std::shared_ptr<MapRow> get_map() const;
    std::shared_ptr<MapRow> set_map(std::shared_ptr<MapRow> row);

    std::shared_ptr<MapRow> get_link() const;
    std::shared_ptr<MapRow> set_link(std::shared_ptr<MapRow> row);

    std::shared_ptr<EstateTypeRow> get_estate() const;
    std::shared_ptr<EstateTypeRow> set_estate(std::shared_ptr<EstateTypeRow> row);

private:
    RowReference<MapRow> m_map;
    // Separate from m_map, so each of the two map ids is resolved on its own.
    RowReference<MapRow> m_link;
    RowReference<EstateTypeRow> m_estate;
};

} // namespace maid
