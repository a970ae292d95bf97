/*
 * Declares PersonalityTraitEnum, an empty IDBVOEnum subclass with no members.
 */
#pragma once

#include "game/interfaces/IDBVOEnum.h"

namespace maid {

class PersonalityTraitEnum : public IDBVOEnum { };

} // namespace maid
