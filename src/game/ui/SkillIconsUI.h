#pragma once

#include "game/ui/BaseUI.h"
#include "game/ui/BorderUI.h"
#include "game/ui/BubbleCircleUI.h"

#include <memory>
#include <optional>
#include <vector>

namespace maid {

class SkillRow;

// A maid's skills as a row of circles in the colours of the task kinds they serve, inside a
// translucent border: large with the kind's picture, or small and overlapping. Each refill
// pops the circles in one after another. Circles are pooled, so a refill makes new ones
// only when the row grows.
class SkillIconsUI : public BaseUI {
public:
    using Skills = std::vector<std::shared_ptr<SkillRow>>;

    static constexpr double FIRST_CIRCLE_X = 40;
    static constexpr double LARGE_RADIUS = 25;
    static constexpr double SMALL_RADIUS = 12;
    static constexpr double LARGE_GAP = 6;
    static constexpr double SMALL_OVERLAP = 12;
    static constexpr double POP_IN_STAGGER_SECONDS = 0.05;

    // Draws the border at that size, without rescaling, and puts the first circle's centre
    // 40 pixels from its left edge, halfway down.
    BaseUI& size(double width, double height) override;
    // A drawn circle for the skill, already in the row.
    virtual std::shared_ptr<BubbleCircleUI> makeIconForSkill(const SkillRow& skill, bool small);
    // Every circle in use goes back to the pool.
    virtual void recycle();
    // Refills the row; no list leaves it empty.
    virtual void setup(const std::optional<Skills>& skills, bool small = false);

    std::vector<std::shared_ptr<BubbleCircleUI>> icons;
    // Taken from the back, so a refill of as many skills gets each circle back in its place.
    std::vector<std::shared_ptr<BubbleCircleUI>> recycled;
    const std::shared_ptr<pf::display::Sprite> iconHolder { std::make_shared<pf::display::Sprite>() };
    const std::shared_ptr<BorderUI> border { std::make_shared<BorderUI>() };

private:
    std::shared_ptr<BubbleCircleUI> takeCircle();
};

} // namespace maid
