#pragma once

#include "game/ui/BaseUI.h"
#include "game/ui/BitmapUI.h"
#include "platform/tween/Tweenable.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace maid {

// A disc with a white outline drawn at the artwork's origin, an optional picture centred on
// it, and three numbers that tweens move by name ("tweenSize", "tweenAngle", "tweenRadius"):
// the disc's radius, springed and redrawn on every step, and the polar place of its centre
// around the parent's origin. The bubble and estate circles differ only in the disc's opacity.
class SpringCircleUI : public BaseUI, public pf::tween::Tweenable {
public:
    static constexpr int NO_COLOUR = -1;
    static constexpr int FIRST_FILL = 0x9900;
    static constexpr double OUTLINE = 2;
    // Every spring starts this far below the radius reached so far.
    static constexpr double SPRING_DROP = 20;
    static constexpr double SPRING_SECONDS = 1.2;
    static constexpr double FADE_SECONDS = 0.5;
    static constexpr double GLIDE_SECONDS = 0.5;

    // The disc at `tweenSize` in the last fill colour.
    virtual void updateSize();
    // The artwork at `tweenRadius` from the parent's origin, `tweenAngle` degrees clockwise from +x.
    virtual void updatePolarCoordinate();
    // Springs the disc from 20 below its radius up to `size` in `colour` and fades it in;
    // a size of exactly 0 only fades it out. Hands back the fade.
    virtual pf::tween::TweenHandle animateSize(int colour, double size);
    // Glides the polar place; angles move as plain numbers (350 to 10 sweeps back through 180).
    virtual pf::tween::TweenHandle animatePolar(double angle, double radius);
    // Removes the disc; the picture stays.
    virtual void clear();
    // A colour of none or -1 keeps the last fill colour; no line means a white one.
    virtual void draw(std::optional<int> colour, std::optional<int> line, double radius);
    // The picture is made once and changed afterwards, always above the disc.
    virtual void setIcon(const std::string& path);

    double tweenProperty(std::string_view name) const override;
    void setTweenProperty(std::string_view name, double value) override;

    std::shared_ptr<BitmapUI> icon;
    double tweenSize { 1 };
    double tweenAngle { 0 };
    double tweenRadius { 1 };

protected:
    SpringCircleUI() = default;

    // Opacity of the disc's fill; the outline is always opaque.
    virtual double discAlpha() const = 0;

    int m_fillColour { FIRST_FILL };

private:
    double SpringCircleUI::*tweenMember(std::string_view name) const;
};

} // namespace maid
