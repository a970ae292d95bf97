/*
 * Keeps three plain numbers that the tween engine writes by name through setTweenProperty, and
 * redraws from them in update callbacks. animateSize moves tweenSize and redraws the disc on each
 * step, while animatePolar moves the angle and radius and repositions the artwork. The callbacks
 * hold the circle weakly, so a circle that has been released stops updating.
 */
#include "game/ui/SpringCircleUI.h"

#include "game/ui/Palette.h"
#include "platform/tween/Tweener.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace maid {

void SpringCircleUI::updateSize() { draw(std::nullopt, std::nullopt, tweenSize); }

void SpringCircleUI::updatePolarCoordinate()
{
    // Degrees become radians. An angle of 90 puts the circle at (0, tweenRadius), straight below
    // the origin in screen coordinates.
    double radians = tweenAngle / 180 * std::numbers::pi;
    artwork->setX(std::cos(radians) * tweenRadius);
    artwork->setY(std::sin(radians) * tweenRadius);
}

pf::tween::TweenHandle SpringCircleUI::animateSize(int colour, double size)
{
    // A size of exactly 0 only fades the circle out. tweenSize and the colour are kept, so the
    // next spring starts 20 below the size reached last.
    if (size == 0)
        return pf::tween::tween(artwork, FADE_SECONDS, { { "alpha", 0 } });
    tweenSize -= SPRING_DROP;
    m_fillColour = colour;
    auto self = weakSelf<SpringCircleUI>();
    pf::tween::tween(self.lock(), SPRING_SECONDS, { { "tweenSize", size } })
        .ease(pf::tween::Elastic::easeOut())
        .onUpdate([self] {
            if (auto circle = self.lock())
                circle->updateSize();
        });
    // Only the 0.5 s fade is handed back; the 1.2 s spring keeps running after it ends.
    return pf::tween::tween(artwork, FADE_SECONDS, { { "alpha", 1 } });
}

pf::tween::TweenHandle SpringCircleUI::animatePolar(double angle, double radius)
{
    auto self = weakSelf<SpringCircleUI>();
    return pf::tween::tween(self.lock(), GLIDE_SECONDS, { { "tweenAngle", angle }, { "tweenRadius", radius } })
        .ease(pf::tween::Quad::easeOut)
        .onUpdate([self] {
            if (auto circle = self.lock())
                circle->updatePolarCoordinate();
        });
}

void SpringCircleUI::clear() { artwork->graphics().clear(); }

void SpringCircleUI::draw(std::optional<int> colour, std::optional<int> line, double radius)
{
    if (colour && *colour != NO_COLOUR)
        m_fillColour = *colour;
    clear();
    auto& graphics = artwork->graphics();
    graphics.beginFill(static_cast<uint32_t>(m_fillColour), discAlpha());
    graphics.drawCircle(0, 0, radius);
    graphics.endFill();
    // The outline is drawn after the fill is ended, over the disc's edge, and with no fill of its
    // own.
    graphics.lineStyle(OUTLINE, static_cast<uint32_t>(line.value_or(palette::WHITE)), 1);
    graphics.drawCircle(0, 0, radius);
}

void SpringCircleUI::setIcon(const std::string& path)
{
    if (!icon)
        icon = std::make_shared<BitmapUI>();
    icon->setup(path);
    artwork->addChild(icon->artwork);
}

// Maps a tween name to a member pointer, so both accessors share one lookup. An unknown name
// throws instead of being ignored.
double SpringCircleUI::*SpringCircleUI::tweenMember(std::string_view name) const
{
    if (name == "tweenSize")
        return &SpringCircleUI::tweenSize;
    if (name == "tweenAngle")
        return &SpringCircleUI::tweenAngle;
    if (name == "tweenRadius")
        return &SpringCircleUI::tweenRadius;
    throw std::runtime_error("A circle has no tweened number named " + std::string(name));
}

double SpringCircleUI::tweenProperty(std::string_view name) const { return this->*tweenMember(name); }

void SpringCircleUI::setTweenProperty(std::string_view name, double value) { this->*tweenMember(name) = value; }

} // namespace maid
