#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace maid {

// The constructor names of an argument-free enumeration, in index order. Saved games store
// such values by name, so each enumeration that is saved specialises this with its names:
//   template <> struct EnumConstructors<HairAccessoryEnum> { static constexpr std::array names { ... }; };
template <class E> struct EnumConstructors;

template <class E> std::size_t enumIndex(E value) { return static_cast<std::size_t>(value); }

template <class E> std::string constructorName(E value)
{
    return std::string(EnumConstructors<E>::names.at(enumIndex(value)));
}

// The value whose constructor name is exactly `name` (case-sensitive, byte for byte).
template <class E> E constructorByName(std::string_view name)
{
    const auto& names = EnumConstructors<E>::names;
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] == name)
            return static_cast<E>(index);
    }
    throw std::runtime_error("Invalid constructor");
}

} // namespace maid
