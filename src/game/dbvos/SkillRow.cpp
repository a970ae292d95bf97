/*
 * Fills a skill row and resolves its two references: the upgrade, another SkillRow found by
 * upgradeId, and the estate task found by taskId. Each is looked up through the data model on
 * first read and kept until a setter replaces it or the row expires.
 */
#include "game/dbvos/SkillRow.h"

#include "game/dbvos/EstateTaskRow.h"

namespace maid {

SkillRow& SkillRow::init(
    int32_t id, std::string name, double value, double trainingCost, int32_t upgradeId, int32_t taskId)
{
    initKey(id, std::move(name));
    this->value = value;
    this->trainingCost = trainingCost;
    this->upgradeId = upgradeId;
    this->taskId = taskId;
    return *this;
}

std::shared_ptr<SkillRow> SkillRow::get_upgrade() const { return m_upgrade.get(*this, upgradeId); }

std::shared_ptr<SkillRow> SkillRow::set_upgrade(std::shared_ptr<SkillRow> row) { return m_upgrade.set(std::move(row)); }

std::shared_ptr<EstateTaskRow> SkillRow::get_task() const { return m_task.get(*this, taskId); }

std::shared_ptr<EstateTaskRow> SkillRow::set_task(std::shared_ptr<EstateTaskRow> row)
{
    return m_task.set(std::move(row));
}

} // namespace maid
