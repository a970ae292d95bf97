/*
 * Writes a task as its row reference under "type" plus its remaining work, and reads both back,
 * with remaining defaulting to 0 when missing.
 */
#include "game/model/Task.h"

#include "game/dbvos/EstateTaskRow.h"
#include "game/model/SavedValues.h"

namespace maid {

Dynamic Task::serialize() const
{
    Dynamic record = pf::rt::Record {};
    writeDBVO("type", record, type);
    write("remaining", record, remaining);
    return record;
}

void Task::readFrom(const Dynamic& record)
{
    type = readRow<EstateTaskRow>("type", record);
    remaining = readFloat("remaining", record, 0);
}

} // namespace maid
