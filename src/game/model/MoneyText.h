#pragma once

#include "game/core/Text.h"

#include <string>

namespace maid {

// "$" and a whole amount with its thousands grouped, as maid and estate figures show money.
inline std::string dollars(double amount)
{
    std::string text = "$"; // appended piece by piece, clear of GCC 12's false restrict warning
    text += Text::formatInThousands(amount);
    return text;
}

} // namespace maid
