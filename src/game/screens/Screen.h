#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace maid {

// Base of the full-window screens. The screen controller adds `artwork` to its screen layer
// when the screen is shown and removes it when another replaces it. Controls are built once,
// in `setup`, at the first show; every show fades the screen in, taking no press until it has
// appeared, and asks for its colour.
class Screen : public pf::rt::Object, public std::enable_shared_from_this<Screen> {
public:
    static constexpr int WIDTH = 960;
    static constexpr int HEIGHT = 540;
    static constexpr int32_t DEFAULT_BACKGROUND_COLOR = 0x207EFF;
    static constexpr double FADE_IN_SECONDS = 0.5;

    Screen();

    // Centres the target's box in the 960 by 540 window, moved by (dx, dy), on whole pixels.
    void center(pf::display::DisplayObject& target, double dx = 0, double dy = 0) const;
    double get_verticalCenter() const { return HEIGHT / 2.0; }
    double get_horizontalCenter() const { return WIDTH / 2.0; }

    // Called on the outgoing screen just before its artwork is removed.
    virtual void hidden() { }
    // Called when the fade-in of a show has finished.
    virtual void onShowComplete() { }
    // Called right after the artwork was added to the screen layer. Overrides call this first.
    virtual void show();
    // Called right after `show` when the screen comes back through the history (a way back),
    // which tells it nothing to show: it shows again what it showed when it was left.
    virtual void shownAgain() { }
    // Builds the screen's controls and subscribes its listeners; runs once, at the first show.
    virtual void setup();
    // The full-window picture at `assetPath` and the colour painted behind the screen.
    void setBackground(const std::string& assetPath, std::optional<int32_t> colour = std::nullopt);
    // Passes each released key on to the global keys; screens that ignore keys override it.
    virtual void handleKeyAction(const std::shared_ptr<pf::display::KeyboardEvent>& event);

    bool get_setupFlag() const { return m_setupFlag; }

    const std::shared_ptr<pf::display::Sprite> artwork { std::make_shared<pf::display::Sprite>() };
    const std::shared_ptr<pf::display::Bitmap> background { std::make_shared<pf::display::Bitmap>() };
    int32_t backgroundColor { 0 };

private:
    bool m_setupFlag { false };
};

} // namespace maid
