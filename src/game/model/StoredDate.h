#pragma once

#include "game/core/CoreModel.h"
#include "platform/runtime/LocalDate.h"

namespace maid {

// A time stamp of a saved record: written as local-time text, read back from it.
inline void writeDate(std::string_view key, Dynamic& to, const pf::rt::LocalDate& date)
{
    CoreModel::write(key, to, date.toString());
}

// The date under `key`, or `current` when the key is absent or null. A text of another
// form throws "Invalid date format : " and the text.
inline pf::rt::LocalDate readDate(std::string_view key, const Dynamic& from, const pf::rt::LocalDate& current)
{
    Dynamic value = CoreModel::read(key, from, nullptr);
    return value.isNull() ? current : pf::rt::LocalDate::fromString(value.describe());
}

} // namespace maid
