/*
 * Declares EstateTypeEnum, an empty IDBVOEnum subclass with no members.
 */
#pragma once

#include "game/interfaces/IDBVOEnum.h"

namespace maid {

class EstateTypeEnum : public IDBVOEnum { };

} // namespace maid
