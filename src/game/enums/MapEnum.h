/*
 * Declares MapEnum, an empty IDBVOEnum subclass with no members.
 */
#pragma once

#include "game/interfaces/IDBVOEnum.h"

namespace maid {

class MapEnum : public IDBVOEnum { };

} // namespace maid
