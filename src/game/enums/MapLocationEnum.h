/*
 * Declares MapLocationEnum, an empty IDBVOEnum subclass with no members.
 */
#pragma once

#include "game/interfaces/IDBVOEnum.h"

namespace maid {

class MapLocationEnum : public IDBVOEnum { };

} // namespace maid
