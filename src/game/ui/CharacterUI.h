#pragma once

#include "game/core/Signal.h"
#include "game/ui/BaseUI.h"
#include "game/ui/BitmapUI.h"

#include <memory>

namespace maid {

class CharacterRow;

// A player character's portrait standing on a flat blue ellipse, its shadow. It reports a
// click anywhere on itself through `clicked`, unless a button's action is pending, and leaves
// the meaning to its holder.
class CharacterUI : public BaseUI {
public:
    static constexpr int SHADOW_COLOUR = 0x3D85C6;
    static constexpr int SHADOW_WIDTH = 80;
    static constexpr int SHADOW_HEIGHT = 40;
    static constexpr double FADE_SECONDS = 0.6;
    static constexpr double SLIDE_SECONDS = 0.6;

    CharacterUI();

    // Fades the portrait out; the caller may chain a delay onto the tween.
    virtual pf::tween::TweenHandle fadeOut();
    // Slides to `x` while fading in to full alpha; with `fade`, from invisible.
    virtual pf::tween::TweenHandle slideTo(bool fade, double x);
    // Throws for a null character (after storing it); nothing is drawn then.
    virtual void setup(std::shared_ptr<CharacterRow> character);
    virtual void onCharacterTouch();

    // Dispatched with the portrait when it is clicked.
    Signal clicked;
    std::shared_ptr<CharacterRow> model;
    const std::shared_ptr<BitmapUI> pose { std::make_shared<BitmapUI>() };

private:
    void drawShadow(int offsetY);
};

} // namespace maid
