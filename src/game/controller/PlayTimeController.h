#pragma once

namespace maid {

// The play-time switch: while on, maid figures are drawn in their undergarments. Control-P
// flips it; it starts off at every start of the program and is not saved.
struct PlayTimeController {
    static bool playtime;
};

} // namespace maid
