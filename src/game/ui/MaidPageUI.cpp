/*
 * Builds and fills a maid's detail page in screen coordinates. setup keeps the heading's position
 * word and pose, creates every control and adds them in drawing order. showHeading swaps picture
 * and title. showMaid fills texts, icons and meters from a maid and fades her figure in, while
 * showNoMaid empties them and hides the figure. The show methods use controls setup creates, so
 * setup comes first.
 */
#include "game/ui/MaidPageUI.h"

#include "game/model/Maid.h"
#include "game/provider/OutfitProvider.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/CoreStatsUI.h"
#include "game/ui/HeartUI.h"
#include "game/ui/MaidUI.h"
#include "game/ui/ScreenControls.h"
#include "game/ui/SkillIconsUI.h"
#include "game/ui/SliderUI.h"
#include "game/ui/TextUI.h"
#include "platform/assets/Assets.h"
#include "platform/runtime/ValueText.h"
#include "platform/tween/Tweener.h"

namespace maid {

namespace {

constexpr int HEADING_PICTURE_X = 224;
constexpr int HEADING_PICTURE_Y = 82;
// That is x 650.
constexpr double STATISTICS_X = 960 - 310; // 310 in from the stage's right edge

std::shared_ptr<SliderUI> meter(double travel, const std::string& picture, double x, double y)
{
    auto slider = std::make_shared<SliderUI>();
    slider->setup(travel, picture).move(x, y);
    return slider;
}

} // namespace

MaidPageUI& MaidPageUI::setup(const Heading& heading, ActionButtonUI::Action onPrevious, ActionButtonUI::Action onNext)
{
    m_positionWord = heading.positionWord;
    m_pose = heading.pose;
    // Both buttons share a row, 160 pixels apart.
    previousButton = shortButton("Previous", std::move(onPrevious), 425, 415);
    nextButton = shortButton("Next", std::move(onNext), 585, 415);
    buildFigure();
    headingPicture = centredPicture(heading.firstPicture, HEADING_PICTURE_X, HEADING_PICTURE_Y);
    buildTexts(heading);
    buildSkillsAndStatistics();
    // Back to front.
    for (const std::shared_ptr<BaseUI>& control : std::initializer_list<std::shared_ptr<BaseUI>> {
             previousButton, nextButton, avatar, warmthSlider, efficiencySlider })
        artwork->addChild(control->artwork);
    // Added after buttons, figure and meters but before every text, so the texts draw over the
    // heading picture.
    artwork->addChild(headingPicture);
    for (const std::shared_ptr<BaseUI>& control : std::initializer_list<std::shared_ptr<BaseUI>> { textTitle, textHired,
             textName, textSalary, textAge, textSkills, textPersonality, skillIcons, coreStats, heart })
        artwork->addChild(control->artwork);
    return *this;
}

void MaidPageUI::buildFigure()
{
    avatar = MaidUI::create();
    avatar->artwork->setX(145);
    avatar->artwork->setY(170);
    // The warmth meter travels twice as far as the efficiency meter, which sits 50 pixels below
    // it.
    warmthSlider = meter(60, "img/hiring/warmth_meter.png", 795, 230);
    efficiencySlider = meter(30, "img/hiring/efficiency_meter.png", 795, 280);
}

void MaidPageUI::buildTexts(const Heading& heading)
{
    textTitle = TextUI::makeFor(heading.title, heading.titleColour);
    textTitle->fontSize(33).align("left").size(450, 50).move(265, 55);
    textHired = TextUI::makeFor(heading.position, 0x111111);
    textHired->fontSize(20).size(150, 60).move(70, 345);
    textName = TextUI::makeFor("First-name Family-name", 0xBF9000);
    textName->fontSize(36).align("left").size(380, 50).move(280, 140);
    // Salary ends at x 570 and age starts at 576. Personality, 456 wide from 240, ends at 696 like
    // age.
    textSalary = borderedText("$### / wk, $##,### / yr", 0x0B5394, 330, 35, 240, 202);
    textAge = borderedText("## y, # m", TextUI::DEFAULT_COLOUR, 120, 35, 576, 202);
    textSkills = borderedText(
        "Skill One, Skill Two, Skill Three, Skill Four, Skill Five", TextUI::DEFAULT_COLOUR, 250, 70, 446, 243);
    textPersonality = borderedText("Personality One, Personality Two", TextUI::DEFAULT_COLOUR, 456, 70, 240, 319);
}

void MaidPageUI::buildSkillsAndStatistics()
{
    skillIcons = std::make_shared<SkillIconsUI>();
    // Same row as the skills text, ending at x 440, just left of it at 446.
    skillIcons->size(200, 70).move(240, 243);
    coreStats = std::make_shared<CoreStatsUI>();
    coreStats->move(STATISTICS_X, 30);
    heart = std::make_shared<HeartUI>();
    heart->move(221, 170);
    // Moved before setup, so the heart is centred on that point and pulses about it.
    heart->setup();
}

void MaidPageUI::showHeading(const std::string& picturePath, const std::string& title)
{
    headingPicture->setBitmapData(pf::assets::Assets::getBitmapData(picturePath));
    textTitle->setText(title);
}

void MaidPageUI::showMaid(const std::shared_ptr<Maid>& maid, int32_t position, int32_t count)
{
    // The outfit is settled before the figure is built from the maid.
    OutfitProvider::assignOutfit(*maid);
    avatar->setup(maid).showPose(m_pose);
    // The stored position is zero-based. Example: position 0 of count 3 gives "#1 of 3" under the
    // position word.
    textHired->setText(m_positionWord + "\n#" + pf::rt::formatInt(position + 1) + " of " + pf::rt::formatInt(count));
    textName->setText(maid->name);
    textAge->setText(maid->describeAge());
    textSkills->setText(maid->describeSkills());
    textSalary->setText(maid->describeSalary());
    textPersonality->setText(maid->describePersonality() + ". " + maid->describeWorkEthic());
    skillIcons->setup(maid->skills);
    warmthSlider->setValue(maid->calculateWarmth());
    efficiencySlider->setValue(maid->calculateEfficiency());
    // Snapped to invisible first, so each new maid fades in from nothing over one second, even if
    // the previous fade had not ended.
    pf::tween::apply(avatar->artwork, { { "alpha", 0 } });
    pf::tween::tween(avatar->artwork, FIGURE_FADE_SECONDS, { { "alpha", 1 } });
    // Hidden with one maid or none, since there is nothing to step to.
    previousButton->artwork->setVisible(count > 1);
    nextButton->artwork->setVisible(count > 1);
}

void MaidPageUI::showNoMaid(const std::string& nameLine, const std::optional<std::string>& positionLine)
{
    textName->setText(nameLine);
    for (const auto& text : { textAge, textSkills, textSalary, textPersonality })
        text->setText("");
    if (positionLine)
        textHired->setText(*positionLine);
    skillIcons->setup(std::nullopt);
    warmthSlider->setValue(0);
    efficiencySlider->setValue(0);
    // The figure disappears at once, with no fade.
    pf::tween::apply(avatar->artwork, { { "alpha", 0 } });
}

} // namespace maid
