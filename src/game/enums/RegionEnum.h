/*
 * Declares RegionEnum, an empty IDBVOEnum subclass with no members.
 */
#pragma once

#include "game/interfaces/IDBVOEnum.h"

namespace maid {

class RegionEnum : public IDBVOEnum { };

} // namespace maid
