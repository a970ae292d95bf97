/*
 * Declares the estate-task row: a colour stored as text, two asset ids for pictures and one
 * BooleanRow id. Each id has a RowReference member behind a get and set pair.
 */
#pragma once

#include "game/dbvos/RowReference.h"

namespace maid {

class AssetRow;
class BooleanRow;

// A kind of estate task.
class EstateTaskRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "EstateTaskRow" };

    explicit EstateTaskRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    // Both iconId and crossId are asset ids, resolved as separate references.
    int32_t iconId { 0 };
    // Kept as written; nothing here converts it to a number.
    std::string colour;
    int32_t crossId { 0 };
    // An id into the boolean rows, where id 1 reads as yes.
    int32_t showOnUIId { 0 };

    EstateTaskRow& init(
        int32_t id, std::string name, int32_t iconId, std::string colour, int32_t crossId, int32_t showOnUIId);

    std::shared_ptr<AssetRow> get_icon() const;
    std::shared_ptr<AssetRow> set_icon(std::shared_ptr<AssetRow> row);

    std::shared_ptr<AssetRow> get_cross() const;
    std::shared_ptr<AssetRow> set_cross(std::shared_ptr<AssetRow> row);

    std::shared_ptr<BooleanRow> get_showOnUI() const;
    std::shared_ptr<BooleanRow> set_showOnUI(std::shared_ptr<BooleanRow> row);

private:
    RowReference<AssetRow> m_icon;
    RowReference<AssetRow> m_cross;
    // Filled only through get_showOnUI and set_showOnUI.
    RowReference<BooleanRow> m_showOnUI;
};

} // namespace maid
