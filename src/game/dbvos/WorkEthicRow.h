/*
 * Declares the work ethic row: a group id, an efficiency modifier and the id of the virtue it
 * belongs to. The virtue is another WorkEthicRow, so m_virtue refers back into the same table; its
 * weak cache keeps such links from owning the rows they point at.
 */
#pragma once

#include "game/dbvos/RowReference.h"

namespace maid {

class WorkEthicGroupRow;

// A work ethic; each line of virtue, tempered form and vice points at its virtue.
class WorkEthicRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "WorkEthicRow" };

    explicit WorkEthicRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    int32_t groupId { 0 };
    double efficiencyModifier { 0 };
    int32_t virtueId { 0 };

    WorkEthicRow& init(int32_t id, std::string name, int32_t groupId, double efficiencyModifier, int32_t virtueId);

    std::shared_ptr<WorkEthicGroupRow> get_group() const;
    std::shared_ptr<WorkEthicGroupRow> set_group(std::shared_ptr<WorkEthicGroupRow> row);

    std::shared_ptr<WorkEthicRow> get_virtue() const;
    std::shared_ptr<WorkEthicRow> set_virtue(std::shared_ptr<WorkEthicRow> row);

private:
    RowReference<WorkEthicGroupRow> m_group;
    RowReference<WorkEthicRow> m_virtue;
};

} // namespace maid
