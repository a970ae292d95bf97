/*
 * Declares the estate-type row: a base value and a base income stored as doubles, an area and a
 * room count stored as integers, and two ids that reference an icon and a sizing row. Each id is
 * read through its matching RowReference member.
 */
#pragma once

#include "game/dbvos/RowReference.h"

namespace maid {

class AssetRow;
class EstateTaskSizeRow;

// A kind of estate.
class EstateTypeRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "EstateTypeRow" };

    explicit EstateTypeRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    // An asset id, resolved by get_icon.
    int32_t iconId { 0 };
    // Doubles, so both amounts can hold fractions.
    double baseValue { 0 };
    int32_t area { 0 };
    int32_t rooms { 0 };
    // An EstateTaskSizeRow id, and one sizing row can be named by many estate types.
    int32_t taskSizingId { 0 };
    double baseIncome { 0 };

    EstateTypeRow& init(int32_t id, std::string name, int32_t iconId, double baseValue, int32_t area, int32_t rooms,
        int32_t taskSizingId, double baseIncome);

    std::shared_ptr<AssetRow> get_icon() const;
    std::shared_ptr<AssetRow> set_icon(std::shared_ptr<AssetRow> row);

    std::shared_ptr<EstateTaskSizeRow> get_taskSizing() const;
    std::shared_ptr<EstateTaskSizeRow> set_taskSizing(std::shared_ptr<EstateTaskSizeRow> row);

private:
    RowReference<AssetRow> m_icon;
    // Filled only through get_taskSizing and set_taskSizing.
    RowReference<EstateTaskSizeRow> m_taskSizing;
};

} // namespace maid
