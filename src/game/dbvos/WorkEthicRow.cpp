/*
 * Fills a work ethic row and resolves its group and its virtue. Both getters look the target up
 * through the data model by the stored id on first read and keep the row weakly. Each returns null
 * while nothing is found and tries again on the next call; each setter replaces only the cache.
 */
#include "game/dbvos/WorkEthicRow.h"

#include "game/dbvos/WorkEthicGroupRow.h"

namespace maid {

WorkEthicRow& WorkEthicRow::init(
    int32_t id, std::string name, int32_t groupId, double efficiencyModifier, int32_t virtueId)
{
    initKey(id, std::move(name));
    this->groupId = groupId;
    this->efficiencyModifier = efficiencyModifier;
    this->virtueId = virtueId;
    return *this;
}

std::shared_ptr<WorkEthicGroupRow> WorkEthicRow::get_group() const { return m_group.get(*this, groupId); }

std::shared_ptr<WorkEthicGroupRow> WorkEthicRow::set_group(std::shared_ptr<WorkEthicGroupRow> row)
{
    return m_group.set(std::move(row));
}

std::shared_ptr<WorkEthicRow> WorkEthicRow::get_virtue() const { return m_virtue.get(*this, virtueId); }

std::shared_ptr<WorkEthicRow> WorkEthicRow::set_virtue(std::shared_ptr<WorkEthicRow> row)
{
    return m_virtue.set(std::move(row));
}

} // namespace maid
