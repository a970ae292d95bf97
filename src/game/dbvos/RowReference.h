#pragma once

#include "game/dbvos/DBVORow.h"

namespace maid {

// A reference from a row to a row of the class Target, resolved on its first read through
// the data model and kept. A read that finds nothing gives null and looks again next time.
// The cache does not own its row (rows refer to rows, themselves included); the row lives
// in its table.
template <class Target> class RowReference {
public:
    std::shared_ptr<Target> get(const DBVORow& owner, int32_t id) const
    {
        if (auto cached = m_cache.lock())
            return cached;
        auto dbvos = owner.get_dbvos();
        if (!dbvos)
            return nullptr;
        auto found = std::dynamic_pointer_cast<Target>(dbvos->retrieve(id, Target::ROW_TYPE));
        m_cache = found;
        return found;
    }

    std::shared_ptr<Target> set(std::shared_ptr<Target> row)
    {
        m_cache = row;
        return row;
    }

private:
    mutable std::weak_ptr<Target> m_cache;
};

} // namespace maid
