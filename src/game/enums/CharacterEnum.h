/*
 * Declares CharacterEnum, an empty IDBVOEnum subclass with no members.
 */
#pragma once

#include "game/interfaces/IDBVOEnum.h"

namespace maid {

class CharacterEnum : public IDBVOEnum { };

} // namespace maid
