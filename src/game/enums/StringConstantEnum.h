/*
 * Declares StringConstantEnum, an empty IDBVOEnum subclass with no members.
 */
#pragma once

#include "game/interfaces/IDBVOEnum.h"

namespace maid {

class StringConstantEnum : public IDBVOEnum { };

} // namespace maid
