#pragma once

#include "game/core/Text.h"

#include <string>

namespace maid {

// "$" and a whole amount with its thousands grouped, as maid and estate figures show money.
inline std::string dollars(double amount)
{
    return "$" + Text::formatInThousands(amount);
}

} // namespace maid
