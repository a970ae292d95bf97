#pragma once

#include "game/core/Signal.h"
#include "platform/runtime/Object.h"

#include <memory>

namespace maid {

// Asks for an auto-save at every change of game month.
class AutoSaveController : public pf::rt::Object, public std::enable_shared_from_this<AutoSaveController> {
public:
    void onMonthChange(const Dynamic& payload);
    void setup();
};

} // namespace maid
