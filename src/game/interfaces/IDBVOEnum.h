#pragma once

#include "platform/runtime/Object.h"

namespace maid {

// Marks the table-enumeration classes; they exist only as types.
class IDBVOEnum : public pf::rt::Object { };

} // namespace maid
