/*
 * Declares EstateTaskEnum, an empty IDBVOEnum subclass with no members.
 */
#pragma once

#include "game/interfaces/IDBVOEnum.h"

namespace maid {

class EstateTaskEnum : public IDBVOEnum { };

} // namespace maid
