/*
 * Keeps one task kind's waiting count. addTask stops at MAX_UNCLAIMED, fires maxUnclaimedReached
 * for each task lost and never fires changed. The other mutators fire changed, and addTasks fires
 * it once after its loop: addTasks(3) from 4 gives 5, two cap signals and one changed.
 */
#include "game/model/EstateTaskRecord.h"

namespace maid {

EstateTaskRecord::EstateTaskRecord(int32_t typeId, std::string key)
    : m_key(std::move(key))
    , m_typeId(typeId)
{
}

void EstateTaskRecord::addTask()
{
    if (m_unclaimed < MAX_UNCLAIMED)
        ++m_unclaimed;
    else
        maxUnclaimedReached.dispatch(shared_from_this());
}

bool EstateTaskRecord::claimTask()
{
    if (m_unclaimed < 1)
        return false;
    --m_unclaimed;
    changed.dispatch(shared_from_this());
    return true;
}

void EstateTaskRecord::setUnclaimedCount(int32_t count)
{
    m_unclaimed = count;
    changed.dispatch(shared_from_this());
}

void EstateTaskRecord::addTasks(int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        addTask();
    changed.dispatch(shared_from_this());
}

} // namespace maid
