/*
 * Declares OutfitTypeEnum, an empty IDBVOEnum subclass with no members.
 */
#pragma once

#include "game/interfaces/IDBVOEnum.h"

namespace maid {

class OutfitTypeEnum : public IDBVOEnum { };

} // namespace maid
