#pragma once

#include "game/model/EstateTaskRecord.h"

#include <memory>
#include <vector>

namespace maid {

class EstateTaskRow;
class SkillRow;

// An estate's five task records, one per task kind, in the order service, cooking,
// gardening, finance, security. Saved as the waiting count of each under its key.
class EstateTasks : public CoreModel, public std::enable_shared_from_this<EstateTasks> {
    struct Key { };

public:
    // The records pass their lost-task signals on to this object, so it is made shared first.
    static std::shared_ptr<EstateTasks> create();
    explicit EstateTasks(Key);

    Signal monthlyTotalsChanged; // with this object, by the estate task controller
    Signal maxUnclaimedTaskReached; // with the record that lost a task
    std::shared_ptr<EstateTaskRecord> financeTasks;
    std::shared_ptr<EstateTaskRecord> cookingTasks;
    std::shared_ptr<EstateTaskRecord> serviceTasks;
    std::shared_ptr<EstateTaskRecord> gardeningTasks;
    std::shared_ptr<EstateTaskRecord> securityTasks;

    int32_t totalUnclaimedTasks() const;
    // The kind of the first waiting task that one of the skills serves, trying the skills in
    // order; that task is taken. Null when none is claimed.
    std::shared_ptr<EstateTaskRow> claimTask(const std::vector<std::shared_ptr<SkillRow>>& skills);
    void addTask(const std::shared_ptr<EstateTaskRow>& type);
    const std::vector<std::shared_ptr<EstateTaskRecord>>& getTaskRecords() const { return m_tasks; }

    void readFrom(const Dynamic& record);
    Dynamic serialize() const;

    void onMaxUnclaimedTasksReached(const Dynamic& record);

private:
    std::shared_ptr<EstateTaskRecord> addRecord(int32_t typeId, std::string key);

    std::vector<std::shared_ptr<EstateTaskRecord>> m_tasks;
};

} // namespace maid
