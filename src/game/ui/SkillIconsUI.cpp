/*
 * Builds the skill row from pooled circles. setup first returns every circle in use to the pool.
 * Then, for each skill, it takes a circle (from the back of the pool, or a new one), draws it in
 * its task kind's colour, places it along the holder and schedules its pop-in. size moves the
 * holder so the first circle's centre lands at FIRST_CIRCLE_X.
 */
#include "game/ui/SkillIconsUI.h"

#include "game/dbvos/AssetRow.h"
#include "game/dbvos/EstateTaskRow.h"
#include "game/dbvos/SkillRow.h"
#include "platform/runtime/ValueText.h"

#include <stdexcept>

namespace maid {

BaseUI& SkillIconsUI::size(double width, double height)
{
    border->size(width, height);
    iconHolder->setX(FIRST_CIRCLE_X);
    iconHolder->setY(border->get_verticalCenter());
    return *this;
}

std::shared_ptr<BubbleCircleUI> SkillIconsUI::takeCircle()
{
    if (recycled.empty())
        return std::make_shared<BubbleCircleUI>();
    auto circle = recycled.back();
    recycled.pop_back();
    return circle;
}

std::shared_ptr<BubbleCircleUI> SkillIconsUI::makeIconForSkill(const SkillRow& skill, bool small)
{
    auto kind = skill.get_task();
    if (!kind)
        throw std::runtime_error("Cannot show the skill " + skill.name + ", it serves no task kind.");
    auto circle = takeCircle();
    icons.push_back(circle);
    iconHolder->addChild(circle->artwork);
    // A colour that does not parse leaves the circle in the colour it had.
    auto colour = pf::rt::parseInt(kind->colour);
    if (small) {
        circle->draw(colour, std::nullopt, SMALL_RADIUS);
    } else {
        circle->setIcon(AssetRow::pathOf(kind->get_icon()));
        circle->draw(colour, std::nullopt, LARGE_RADIUS);
    }
    return circle;
}

void SkillIconsUI::recycle()
{
    while (!icons.empty()) {
        auto circle = icons.back();
        icons.pop_back();
        recycled.push_back(circle);
        iconHolder->removeChild(circle->artwork);
    }
}

void SkillIconsUI::setup(const std::optional<Skills>& skills, bool small)
{
    recycle();
    if (!skills)
        return;
    for (size_t i = 0; i < skills->size(); ++i) {
        // A missing skill throws after the earlier circles are already in the row.
        const auto& skill = (*skills)[i];
        if (!skill)
            throw std::runtime_error("Cannot show a missing skill.");
        auto circle = makeIconForSkill(*skill, small);
        // Measured as shown now: a circle still shrunk by an unfinished pop-in is narrower.
        double width = circle->artwork->width();
        // Large circles are spaced 6 pixels apart and small ones overlap by 12. For example, a
        // large circle measuring 50 gives a step of 56, so the third circle's centre is at 112.
        double step = small ? width - SMALL_OVERLAP : width + LARGE_GAP;
        circle->move(static_cast<double>(i) * step, 0);
        circle->hide();
        // Hidden first so each circle pops in from nothing. The i-th waits 0.05 × i s, so the
        // fourth starts 0.15 s after the first.
        circle->popIn().delay(static_cast<double>(i) * POP_IN_STAGGER_SECONDS);
    }
    artwork->addChild(border->artwork);
    artwork->addChild(iconHolder);
}

} // namespace maid
