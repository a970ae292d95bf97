#pragma once

#include "game/core/CoreModel.h"

namespace maid {

// The row of class Row whose id a saved record holds under `key`: null when the key is
// absent or the id names no row.
template <class Row> std::shared_ptr<Row> readRow(std::string_view key, const Dynamic& from)
{
    return std::dynamic_pointer_cast<Row>(CoreModel::readDBVO(key, from, Row::ROW_TYPE, nullptr));
}

// The text form of the value under `key`; `defaultValue` when it is absent or null.
inline std::string readText(std::string_view key, const Dynamic& from, std::string_view defaultValue)
{
    Dynamic value = CoreModel::read(key, from, nullptr);
    return value.isNull() ? std::string(defaultValue) : value.describe();
}

} // namespace maid
