/*
 * Declares ConstantEnum, an empty IDBVOEnum subclass with no members.
 */
#pragma once

#include "game/interfaces/IDBVOEnum.h"

namespace maid {

class ConstantEnum : public IDBVOEnum { };

} // namespace maid
