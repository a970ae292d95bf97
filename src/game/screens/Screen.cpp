/*
 * Gives every screen its shared behaviour. `setup` runs once, lazily, at the first show. Each show
 * then fades the artwork in with presses held, and asks for the colour that `setBackground`
 * stored.
 */
#include "game/screens/Screen.h"

#include "game/controller/EventBus.h"
#include "game/ui/PressGate.h"
#include "platform/assets/Assets.h"
#include "platform/runtime/ValueText.h"
#include "platform/tween/Tweener.h"

#include <stdexcept>

namespace maid {

// The background is the first child, so controls added later in `setup` draw above it.
Screen::Screen() { artwork->addChild(background); }

void Screen::center(pf::display::DisplayObject& target, double dx, double dy) const
{
    // E.g. a 200-wide target with dx 0 gets x = 480 - 100 = 380.
    target.setX(pf::rt::roundToInt(get_horizontalCenter() - target.width() / 2 + dx));
    target.setY(pf::rt::roundToInt(get_verticalCenter() - target.height() / 2 + dy));
}

void Screen::show()
{
    // The flag is set only after `setup` returns, so a `setup` that throws runs again at the next
    // show.
    if (!m_setupFlag) {
        setup();
        m_setupFlag = true;
    }
    artwork->setAlpha(0);
    PressGate::hold(); // while it fades in
    // Weak, so a fade that finishes after the screen is gone calls nothing.
    std::weak_ptr<Screen> self = weak_from_this();
    pf::tween::tween(artwork, FADE_IN_SECONDS, { { "alpha", 1 } }).onComplete([self] {
        if (auto screen = self.lock())
            screen->onShowComplete();
    });
    // Dispatches the colour set by `setBackground` during `setup`, which has run above by now.
    EventBus::requestScreenColourChange.dispatch(backgroundColor);
}

void Screen::setup() { throw std::runtime_error("Abstract method, requires an override in a sub class."); }

void Screen::setBackground(const std::string& assetPath, std::optional<int32_t> colour)
{
    background->setBitmapData(pf::assets::Assets::getBitmapData(assetPath));
    backgroundColor = colour.value_or(DEFAULT_BACKGROUND_COLOR);
}

void Screen::handleKeyAction(const std::shared_ptr<pf::display::KeyboardEvent>& event)
{
    EventBus::requestGlobalKeyHandle.dispatch(event);
}

} // namespace maid
