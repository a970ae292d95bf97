#pragma once

#include <cstdint>

namespace maid {

// A paging position brought back among `count` entries: one below the first is the last, and
// past the last it wraps round to the front. 0 when there are no entries.
inline int32_t wrapPagePosition(int32_t position, int32_t count)
{
    if (count <= 0)
        return 0;
    if (position < 0)
        position = count - 1;
    return position % count;
}

} // namespace maid
