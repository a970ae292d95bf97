/*
 * Declares AssetEnum, an empty IDBVOEnum subclass with no members.
 */
#pragma once

#include "game/interfaces/IDBVOEnum.h"

namespace maid {

class AssetEnum : public IDBVOEnum { };

} // namespace maid
