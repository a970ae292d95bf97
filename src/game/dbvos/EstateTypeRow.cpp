/*
 * Fills an estate-type row and resolves its icon picture and its task-sizing row through
 * RowReference members. The getters pass this row and the matching id column. The setters hand a
 * row to the member and leave iconId and taskSizingId unchanged.
 */
#include "game/dbvos/EstateTypeRow.h"

#include "game/dbvos/AssetRow.h"
#include "game/dbvos/EstateTaskSizeRow.h"

namespace maid {

EstateTypeRow& EstateTypeRow::init(int32_t id, std::string name, int32_t iconId, double baseValue, int32_t area,
    int32_t rooms, int32_t taskSizingId, double baseIncome)
{
    // The key comes first, then the columns in the order of the parameters.
    initKey(id, std::move(name));
    this->iconId = iconId;
    this->baseValue = baseValue;
    this->area = area;
    this->rooms = rooms;
    this->taskSizingId = taskSizingId;
    this->baseIncome = baseIncome;
    return *this;
}

std::shared_ptr<AssetRow> EstateTypeRow::get_icon() const { return m_icon.get(*this, iconId); }

std::shared_ptr<AssetRow> EstateTypeRow::set_icon(std::shared_ptr<AssetRow> row) { return m_icon.set(std::move(row)); }

// The result leads to an EstateTaskSizeRow, which in turn holds the five task ids.
std::shared_ptr<EstateTaskSizeRow> EstateTypeRow::get_taskSizing() const
{
    return m_taskSizing.get(*this, taskSizingId);
}

std::shared_ptr<EstateTaskSizeRow> EstateTypeRow::set_taskSizing(std::shared_ptr<EstateTaskSizeRow> row)
{
    return m_taskSizing.set(std::move(row));
}

} // namespace maid
