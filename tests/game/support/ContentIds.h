#pragma once

#include <cmath>
#include <cstdint>

// Rows of the game's tables that tests name, and the keys they press.
namespace maid::test {

// Map locations.
constexpr int32_t HOY = 21; // a House Hold of four rooms, on a map of value modifier 0.8
constexpr int32_t HARRIS = 24; // a House Hold
constexpr int32_t DAWYCK = 49; // a Garden Estate of twelve rooms
constexpr int32_t BRIDES_BAY = 71; // a household of four rooms, the first character's start, on South Wales
constexpr int32_t CARDIFF = 72; // an office of five rooms for sale, also on South Wales

// Estate tasks.
constexpr int32_t GARDENING = 1, SERVICE = 2, COOKING = 3, FINANCE = 4, SECURITY = 5;

// Key codes.
constexpr int KEY_ESCAPE = 27;
constexpr int KEY_V = 86;

// Display objects are placed on whole pixels, halves rounded up.
inline double roundHalfUp(double value) { return std::floor(value + 0.5); }

} // namespace maid::test
