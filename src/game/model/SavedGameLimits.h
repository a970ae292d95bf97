#pragma once

#include "game/core/CoreModel.h"

namespace maid {

class Estate;
class SaveGame;

// What a saved game must hold before the game plays it: estates it can place, and numbers in
// the ranges the game itself produces. A record outside them was damaged or made by hand; it is
// refused whole rather than mended, so that its slot keeps it as it was stored.
class SavedGameLimits {
public:
    // Far beyond any game played, and small enough that every week count made from a date or a
    // birth week stays within 32 bits.
    static constexpr int32_t MAX_YEAR { 100000 };
    static constexpr int32_t MAX_BIRTH_WEEK { 1 << 24 };
    static constexpr double FULL_TASK_WORK { 100 };

    // Throws, naming the estate, when its record gave it no site or no estate type.
    static void requirePlaceable(const Estate& estate, const Dynamic& record);
    // Throws, naming the value, when a number of the game lies outside what play can reach.
    static void requireInRange(const SaveGame& game);
};

} // namespace maid
