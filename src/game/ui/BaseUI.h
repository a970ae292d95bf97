#pragma once

#include "platform/display/Event.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Object.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace maid {

// Base of the on-screen components. A component is not a display object: it owns one
// sprite, `artwork`, that its holder adds to the display tree and places. Most components
// centre their content on the artwork's origin, so `move` places them by their middle and
// scale tweens grow and shrink around it.
class BaseUI : public pf::rt::Object, public std::enable_shared_from_this<BaseUI> {
public:
    static constexpr double APPEAR_SECONDS = 0.6;
    static constexpr double ENABLE_FADE_SECONDS = 0.8;
    static constexpr double DISABLED_ALPHA = 0.4;

    ~BaseUI() override;
    BaseUI(const BaseUI&) = delete;
    BaseUI& operator=(const BaseUI&) = delete;

    virtual double get_verticalCenter() const;
    virtual double get_horizontalCenter() const;
    virtual bool set_visible(bool value);
    virtual bool get_visible() const;
    virtual double set_scale(double value);
    virtual double get_scale() const;

    // Clears the artwork's drawing and draws a translucent white rounded box from the origin.
    virtual void drawBorder(double width, double height);

    // The canned appearance tweens: each sets its start look at once and hands back the tween,
    // onto which a caller may chain a start delay.
    virtual pf::tween::TweenHandle popOut();
    virtual pf::tween::TweenHandle popIn();
    virtual pf::tween::TweenHandle zoomIn();
    virtual pf::tween::TweenHandle zoomOut();

    virtual void hide();
    virtual void show();
    // Dimmed at once, and neither the artwork nor anything in it takes the pointer.
    virtual void disable();
    // Takes the pointer again at once and fades back to full alpha.
    virtual void enable();

    // Places `target` so that its middle falls on (x, y) of its parent, on whole pixels.
    static void center(pf::display::DisplayObject& target, int x = 0, int y = 0);
    BaseUI& addBorder();
    virtual BaseUI& size(double width, double height);
    // Rounds half up to whole pixels.
    BaseUI& move(double x, double y);

    const std::shared_ptr<pf::display::Sprite> artwork { std::make_shared<pf::display::Sprite>() };
    bool enabled { false };

protected:
    BaseUI() = default;

    // Subscribes `handler` to an artwork event for as long as the component lives: the
    // artwork may stay in the display tree after its component is gone.
    void listen(const std::string& type, std::function<void()> handler);
    // The component as a callback target that does not keep it alive.
    template <class T> std::weak_ptr<T> weakSelf() { return std::static_pointer_cast<T>(shared_from_this()); }

private:
    void setPointerEnabled(bool value);
    pf::tween::TweenHandle appear(
        double fromAlpha, double fromScale, double toAlpha, double toScale, pf::tween::Ease ease);

    std::vector<std::pair<std::string, pf::display::ListenerId>> m_artworkListeners;
};

} // namespace maid
