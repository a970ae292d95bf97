/*
 * Declares HairTypeEnum, an empty IDBVOEnum subclass with no members.
 */
#pragma once

#include "game/interfaces/IDBVOEnum.h"

namespace maid {

class HairTypeEnum : public IDBVOEnum { };

} // namespace maid
