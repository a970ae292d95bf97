/*
 * Holds an estate's five task records and moves tasks into and out of them. create builds the
 * records, and each record's cap signal is passed on as maxUnclaimedTaskReached. addTask finds a
 * record by task row id, and claimTask matches skills against records through each skill's task.
 * readFrom and serialize keep each record's waiting count under its short storage key.
 */
#include "game/model/EstateTasks.h"

#include "game/Main.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/EstateTaskRow.h"
#include "game/dbvos/SkillRow.h"

#include <stdexcept>

namespace maid {

std::shared_ptr<EstateTasks> EstateTasks::create()
{
    // Records are added only after construction, because addRecord needs shared_from_this, which
    // works only once a shared_ptr owns the object.
    auto tasks = std::make_shared<EstateTasks>(Key {});
    // Each record pairs an estate task type id with its storage key; addTask and claimTask find a
    // record only when these ids match EstateTaskRow ids.
    tasks->serviceTasks = tasks->addRecord(2, "sv");
    tasks->cookingTasks = tasks->addRecord(3, "ck");
    tasks->gardeningTasks = tasks->addRecord(1, "ga");
    tasks->financeTasks = tasks->addRecord(4, "fn");
    tasks->securityTasks = tasks->addRecord(5, "se");
    return tasks;
}

EstateTasks::EstateTasks(Key) { }

std::shared_ptr<EstateTaskRecord> EstateTasks::addRecord(int32_t typeId, std::string key)
{
    auto record = std::make_shared<EstateTaskRecord>(typeId, std::move(key));
    // Weakly: the records belong to this object.
    record->maxUnclaimedReached.add(Listener::weakMethod(shared_from_this(), &EstateTasks::onMaxUnclaimedTasksReached));
    m_tasks.push_back(record);
    return record;
}

// Passes the record on unchanged, so listeners on the collection learn which kind hit its cap.
void EstateTasks::onMaxUnclaimedTasksReached(const Dynamic& record) { maxUnclaimedTaskReached.dispatch(record); }

int32_t EstateTasks::totalUnclaimedTasks() const
{
    int32_t total = 0;
    for (const auto& record : m_tasks)
        total += record->getUnclaimedTaskCount();
    return total;
}

// Tries skills in list order, and for each skill the records in order. The first matching record
// with a task waiting is claimed, firing its changed, and its task row is fetched by type id. Null
// skills and skills without a task are skipped; null comes back when nothing could be claimed.
std::shared_ptr<EstateTaskRow> EstateTasks::claimTask(const std::vector<std::shared_ptr<SkillRow>>& skills)
{
    for (const auto& skill : skills) {
        auto kind = skill ? skill->get_task() : nullptr;
        if (!kind)
            continue;
        for (const auto& record : m_tasks) {
            // The id test comes first, so record->claimTask, which changes the count, runs only on
            // a matching record.
            if (kind->get_id() == record->getTypeId() && record->claimTask())
                return Main::dataModel().ESTATE_TASK->getRowCast(record->getTypeId());
        }
    }
    return nullptr;
}

void EstateTasks::addTask(const std::shared_ptr<EstateTaskRow>& type)
{
    // Throws on null and on a type no record holds; a record at its cap drops the task through
    // maxUnclaimedReached rather than throwing.
    if (!type)
        throw std::runtime_error("Cannot add a task based on a null type.");
    for (const auto& record : m_tasks) {
        if (record->getTypeId() == type->get_id()) {
            record->addTask();
            return;
        }
    }
    throw std::runtime_error("Task type " + type->name + " not supported by this estate.");
}

void EstateTasks::readFrom(const Dynamic& record)
{
    // Reads only the known storage keys; a key that gives nothing becomes 0, counts above
    // MAX_UNCLAIMED are kept as saved, and each record fires changed.
    for (const auto& task : m_tasks)
        task->setUnclaimedCount(readInt(task->getStorageKey(), record, 0).value_or(0));
}

Dynamic EstateTasks::serialize() const
{
    // One entry per record, such as { sv: 2, ck: 0, ga: 5, fn: 1, se: 0 }.
    Dynamic record = pf::rt::Record {};
    for (const auto& task : m_tasks)
        write(task->getStorageKey(), record, task->getUnclaimedTaskCount());
    return record;
}

} // namespace maid
