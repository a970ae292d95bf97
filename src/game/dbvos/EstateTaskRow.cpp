/*
 * Fills an estate-task row and resolves its icon, its cross picture and its show-on-UI flag
 * through RowReference members. The getters pass this row and the matching id column. The setters
 * hand a row to the member and leave the id columns unchanged. colour is stored as text and is
 * never parsed here.
 */
#include "game/dbvos/EstateTaskRow.h"

#include "game/dbvos/AssetRow.h"
#include "game/dbvos/BooleanRow.h"

namespace maid {

// The key comes first, then the columns in the order of the parameters.
EstateTaskRow& EstateTaskRow::init(
    int32_t id, std::string name, int32_t iconId, std::string colour, int32_t crossId, int32_t showOnUIId)
{
    initKey(id, std::move(name));
    this->iconId = iconId;
    this->colour = std::move(colour);
    this->crossId = crossId;
    this->showOnUIId = showOnUIId;
    return *this;
}

std::shared_ptr<AssetRow> EstateTaskRow::get_icon() const { return m_icon.get(*this, iconId); }

std::shared_ptr<AssetRow> EstateTaskRow::set_icon(std::shared_ptr<AssetRow> row) { return m_icon.set(std::move(row)); }

std::shared_ptr<AssetRow> EstateTaskRow::get_cross() const { return m_cross.get(*this, crossId); }

std::shared_ptr<AssetRow> EstateTaskRow::set_cross(std::shared_ptr<AssetRow> row)
{
    return m_cross.set(std::move(row));
}

// The flag is a BooleanRow reference rather than a bool, so its value is that row's id.
std::shared_ptr<BooleanRow> EstateTaskRow::get_showOnUI() const { return m_showOnUI.get(*this, showOnUIId); }

std::shared_ptr<BooleanRow> EstateTaskRow::set_showOnUI(std::shared_ptr<BooleanRow> row)
{
    return m_showOnUI.set(std::move(row));
}

} // namespace maid
