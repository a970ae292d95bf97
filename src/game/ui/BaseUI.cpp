/*
 * Implements the component base: it places, sizes, shows, dims and tweens the owned artwork
 * sprite, and it unsubscribes its artwork listeners when the component dies. Every appearance
 * tween goes through appear, which snaps to the start look and then tweens to the end look.
 */
#include "game/ui/BaseUI.h"

#include "game/ui/Palette.h"
#include "platform/tween/Tweener.h"

#include <cmath>

namespace maid {

namespace {

// Rounds half up: 2.5 gives 3, -2.5 gives -2 and 2.49 gives 2.
int32_t wholePixels(double value) { return static_cast<int32_t>(std::floor(value + 0.5)); }

} // namespace

// Removes every listener that listen added, so an artwork that outlives the component no longer
// calls into it.
BaseUI::~BaseUI()
{
    for (const auto& [type, id] : m_artworkListeners)
        artwork->removeEventListener(type, id);
}

double BaseUI::get_verticalCenter() const { return artwork->y() + artwork->height() * 0.5; }

double BaseUI::get_horizontalCenter() const { return artwork->x() + artwork->width() * 0.5; }

bool BaseUI::set_visible(bool value)
{
    artwork->setVisible(value);
    return value;
}

bool BaseUI::get_visible() const { return artwork->visible(); }

// Sets both axes to the same value; get_scale reports only the X scale.
double BaseUI::set_scale(double value)
{
    artwork->setScaleY(value);
    artwork->setScaleX(value);
    return value;
}

double BaseUI::get_scale() const { return artwork->scaleX(); }

void BaseUI::drawBorder(double width, double height)
{
    auto& graphics = artwork->graphics();
    graphics.clear();
    graphics.beginFill(palette::WHITE, 0.3);
    graphics.drawRoundRect(0, 0, width, height, 12, 12);
    graphics.endFill();
}

pf::tween::TweenHandle BaseUI::appear(
    double fromAlpha, double fromScale, double toAlpha, double toScale, pf::tween::Ease ease)
{
    pf::tween::apply(artwork, { { "alpha", fromAlpha }, { "scaleX", fromScale }, { "scaleY", fromScale } });
    return pf::tween::tween(
        artwork, APPEAR_SECONDS, { { "alpha", toAlpha }, { "scaleX", toScale }, { "scaleY", toScale } })
        .ease(ease);
}

pf::tween::TweenHandle BaseUI::popOut() { return appear(1, 1, 0, 0.5, pf::tween::Elastic::easeOut()); }

pf::tween::TweenHandle BaseUI::popIn() { return appear(0, 0.5, 1, 1, pf::tween::Elastic::easeIn()); }

pf::tween::TweenHandle BaseUI::zoomIn() { return appear(0, 2, 1, 1, pf::tween::Quad::easeIn); }

pf::tween::TweenHandle BaseUI::zoomOut()
{
    // Holds the component weakly so the tween does not keep it alive, and hides it at the end only
    // if it still exists.
    std::weak_ptr<BaseUI> self = weak_from_this();
    return appear(1, 1, 0, 2, pf::tween::Quad::easeOut).onComplete([self] {
        if (auto component = self.lock())
            component->hide();
    });
}

void BaseUI::hide() { set_visible(false); }

void BaseUI::show() { set_visible(true); }

void BaseUI::setPointerEnabled(bool value)
{
    artwork->setMouseEnabled(value);
    artwork->setMouseChildren(value);
}

void BaseUI::disable()
{
    enabled = false;
    setPointerEnabled(false);
    // Alpha drops to DISABLED_ALPHA at once, while enable fades it back over ENABLE_FADE_SECONDS.
    pf::tween::apply(artwork, { { "alpha", DISABLED_ALPHA } });
}

void BaseUI::enable()
{
    enabled = true;
    setPointerEnabled(true);
    pf::tween::tween(artwork, ENABLE_FADE_SECONDS, { { "alpha", 1 } });
}

// For a target 101 wide centred at x = 0, half the width is 50.5, which rounds to 51, so the
// target's x becomes -51.
void BaseUI::center(pf::display::DisplayObject& target, int x, int y)
{
    target.setX(x - wholePixels(target.width() * 0.5));
    target.setY(y - wholePixels(target.height() * 0.5));
}

BaseUI& BaseUI::addBorder()
{
    drawBorder(artwork->width(), artwork->height());
    return *this;
}

BaseUI& BaseUI::size(double width, double height)
{
    artwork->setWidth(width);
    artwork->setHeight(height);
    return *this;
}

BaseUI& BaseUI::move(double x, double y)
{
    artwork->setX(wholePixels(x));
    artwork->setY(wholePixels(y));
    return *this;
}

// The handler ignores the event itself; the listener id is kept so the destructor can unsubscribe
// it.
void BaseUI::listen(const std::string& type, std::function<void()> handler)
{
    auto id = artwork->addEventListener(type, [handler = std::move(handler)](const auto&) { handler(); });
    m_artworkListeners.emplace_back(type, id);
}

} // namespace maid
