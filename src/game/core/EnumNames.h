#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace maid {

// An enumeration that is saved by constructor name lists its names in index order:
//   template <> struct EnumNames<AccessoryEnum> {
//       static constexpr std::array<std::string_view, 1> names { "Glasses" };
//   };
// The names are a stored format: spell them exactly.
template <class Enum> struct EnumNames;

// The constructor name of a value: its text form.
template <class Enum> std::string_view enumName(Enum value)
{
    const auto& names = EnumNames<Enum>::names;
    auto index = static_cast<std::size_t>(value);
    if (index >= names.size())
        throw std::runtime_error("Enumeration value " + std::to_string(index) + " has no constructor name");
    return names[index];
}

// The value whose constructor name is exactly `name` (case-sensitive, byte for byte).
template <class Enum> Enum enumFromName(std::string_view name)
{
    const auto& names = EnumNames<Enum>::names;
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] == name)
            return static_cast<Enum>(index);
    }
    throw std::runtime_error("Invalid constructor");
}

} // namespace maid
