/*
 * Declares SkillEnum, an empty IDBVOEnum subclass with no members.
 */
#pragma once

#include "game/interfaces/IDBVOEnum.h"

namespace maid {

class SkillEnum : public IDBVOEnum { };

} // namespace maid
