/*
 * Declares HairColourEnum, an empty IDBVOEnum subclass with no members.
 */
#pragma once

#include "game/interfaces/IDBVOEnum.h"

namespace maid {

class HairColourEnum : public IDBVOEnum { };

} // namespace maid
