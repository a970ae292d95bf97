#pragma once

#include "game/core/Signal.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Object.h"

#include <memory>

namespace maid {

// Connects the keyboard to the game: every key released on the stage goes out as `keyUp`
// (the shown screen gets it first); keys the screen passes back act by the table of global keys.
class KeyController : public pf::rt::Object, public std::enable_shared_from_this<KeyController> {
public:
    static constexpr int ESCAPE = 27;
    static constexpr int END = 35;
    static constexpr int UP = 38;
    static constexpr int KEY_B = 66;
    static constexpr int KEY_C = 67;
    static constexpr int KEY_P = 80;
    static constexpr int KEY_V = 86;

    void onKeyUp(const std::shared_ptr<pf::display::Event>& event);
    void onRequestGlobalKeyHandle(const Dynamic& event);
    void setup(const std::shared_ptr<pf::display::Stage>& stage);

private:
    // Weak: the stage holds this controller through its key listener.
    std::weak_ptr<pf::display::Stage> m_stage;
};

} // namespace maid
