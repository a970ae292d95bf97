#pragma once

#include "game/ui/ActionButtonUI.h"
#include "game/ui/BaseUI.h"
#include "platform/display/Bitmap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace maid {

class ButtonUI;
class CoreStatsUI;
class HeartUI;
class Maid;
class MaidUI;
class SkillIconsUI;
class SliderUI;
class TextUI;

// The detail page of one maid, as the hiring and the personality screens show it: her figure,
// meters, name, age, salary, skills and character, the heading's picture and title, the
// position line, the hearts, cash and housing lines, a large heart, and Previous and Next.
// The controls stand in the screen's own coordinates, so the artwork stays at the origin.
class MaidPageUI : public BaseUI {
public:
    static constexpr double FIGURE_FADE_SECONDS = 1.0;

    // What tells one screen's page from the other's.
    struct Heading {
        std::string firstPicture; // the heading picture until one is shown; it fixes the picture's corner
        std::string title; // the title's placeholder
        int32_t titleColour;
        std::string position; // the position line's placeholder
        std::string positionWord; // the first line of the position line, over the entry's number
        int32_t pose; // the figure's standing pose
    };

    MaidPageUI& setup(const Heading& heading, ActionButtonUI::Action onPrevious, ActionButtonUI::Action onNext);
    void showHeading(const std::string& picturePath, const std::string& title);
    // Fills the page from `maid`, entry `position` of `count`: any look she lacks is derived from
    // her name first, her figure fades in, and Previous and Next show when there are others.
    void showMaid(const std::shared_ptr<Maid>& maid, int32_t position, int32_t count);
    // The page without a maid: `nameLine` over empty texts, no skills, empty meters, no figure.
    // The heading and the buttons stay as they were, and so does the position line when no
    // `positionLine` is given.
    void showNoMaid(const std::string& nameLine, const std::optional<std::string>& positionLine);

    std::shared_ptr<ButtonUI> previousButton;
    std::shared_ptr<ButtonUI> nextButton;
    std::shared_ptr<MaidUI> avatar;
    std::shared_ptr<SliderUI> warmthSlider;
    std::shared_ptr<SliderUI> efficiencySlider;
    std::shared_ptr<pf::display::Bitmap> headingPicture;
    std::shared_ptr<TextUI> textTitle;
    std::shared_ptr<TextUI> textHired;
    std::shared_ptr<TextUI> textName;
    std::shared_ptr<TextUI> textSalary;
    std::shared_ptr<TextUI> textAge;
    std::shared_ptr<TextUI> textSkills;
    std::shared_ptr<TextUI> textPersonality;
    std::shared_ptr<SkillIconsUI> skillIcons;
    std::shared_ptr<CoreStatsUI> coreStats;
    std::shared_ptr<HeartUI> heart;

private:
    void buildFigure();
    void buildTexts(const Heading& heading);
    void buildSkillsAndStatistics();

    std::string m_positionWord;
    int32_t m_pose { 0 };
};

} // namespace maid
