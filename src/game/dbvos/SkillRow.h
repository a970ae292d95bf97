/*
 * Declares the skill row: a value, a training cost, and the ids of an upgrade skill and of an
 * estate task. EstateTasks::claimTask walks a list of skills through get_task to find a record
 * with a waiting task of that kind; a skill whose task is not found is skipped there.
 */
#pragma once

#include "game/dbvos/RowReference.h"

namespace maid {

class EstateTaskRow;

// A skill a maid can have; skill 0 stands for none.
class SkillRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "SkillRow" };

    explicit SkillRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    double value { 0 };
    double trainingCost { 0 };
    int32_t upgradeId { 0 };
    int32_t taskId { 0 };

    SkillRow& init(int32_t id, std::string name, double value, double trainingCost, int32_t upgradeId, int32_t taskId);

    std::shared_ptr<SkillRow> get_upgrade() const;
    std::shared_ptr<SkillRow> set_upgrade(std::shared_ptr<SkillRow> row);

    std::shared_ptr<EstateTaskRow> get_task() const;
    std::shared_ptr<EstateTaskRow> set_task(std::shared_ptr<EstateTaskRow> row);

private:
    RowReference<SkillRow> m_upgrade;
    RowReference<EstateTaskRow> m_task;
};

} // namespace maid
