/*
 * Declares BooleanEnum, an empty IDBVOEnum subclass with no members.
 */
#pragma once

#include "game/interfaces/IDBVOEnum.h"

namespace maid {

class BooleanEnum : public IDBVOEnum { };

} // namespace maid
