/*
 * Reads and writes the two settings flags as one record; a flag missing from the record reads as
 * off.
 */
#include "game/model/Settings.h"

namespace maid {

void Settings::readFrom(const Dynamic& record)
{
    showDebugInfo = readBool("showDebugInfo", record, false);
    scaleToFit = readBool("scaleToFit", record, false);
}

Dynamic Settings::serialize() const
{
    Dynamic record = pf::rt::Record {};
    writeBool("showDebugInfo", record, showDebugInfo);
    writeBool("scaleToFit", record, scaleToFit);
    return record;
}

} // namespace maid
