#include "game/screens/HiringScreen.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/AgencyRow.h"
#include "game/dbvos/AssetRow.h"
#include "game/dbvos/EstateTypeRow.h"
#include "game/model/Estate.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/provider/HirelingProvider.h"
#include "game/provider/MaidProvider.h"
#include "game/provider/OutfitProvider.h"
#include "game/screens/BackButton.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/CoreStatsUI.h"
#include "game/ui/HeartUI.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/MaidUI.h"
#include "game/ui/SkillIconsUI.h"
#include "game/ui/SliderUI.h"
#include "game/ui/TextUI.h"
#include "platform/assets/Assets.h"
#include "platform/runtime/ValueText.h"
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <stdexcept>

namespace maid {

namespace {

constexpr const char* FIRST_SHIELD = "img/icon/shield_icon_rose.png";
constexpr double SHIELD_X = 224; // the middle of the agency's shield
constexpr double SHIELD_Y = 82;

std::shared_ptr<TextUI> pageText(const std::string& placeholder, int32_t colour, double width, double height)
{
    auto text = TextUI::makeFor(placeholder, colour);
    text->size(width, height);
    return text;
}

std::shared_ptr<TextUI> borderedText(const std::string& placeholder, int32_t colour, double width, double height)
{
    auto text = pageText(placeholder, colour, width, height);
    text->addBorder();
    return text;
}

// Paging steps the position as a 32-bit Int does, wrapping rather than overflowing.
int32_t stepped(int32_t position, int32_t step)
{
    return static_cast<int32_t>(static_cast<uint32_t>(position) + static_cast<uint32_t>(step));
}

} // namespace

HiringScreen::HiringScreen(std::shared_ptr<HirelingProvider> provider)
    : hirelingProvider(std::move(provider))
{
}

std::shared_ptr<HiringScreen> HiringScreen::self()
{
    return std::static_pointer_cast<HiringScreen>(shared_from_this());
}

void HiringScreen::show()
{
    Screen::show();
    displayPosition = 0;
}

void HiringScreen::setup()
{
    setBackground("img/background/background_hiring_screen.png");
    buildPage();
    EventBus::maidHired.add(Listener::method(self(), &HiringScreen::onMaidHiredConfirmed));
    recruitmentList = std::make_shared<RecruitList>();
}

void HiringScreen::buildPage()
{
    backButton = makeBackButton();
    previousButton = ButtonUI::make();
    previousButton->setup("Previous", Listener::weakMethod(self(), &HiringScreen::onRequestPreviousMaid), true)
        .move(425, 415);
    nextButton = ButtonUI::make();
    nextButton->setup("Next", Listener::weakMethod(self(), &HiringScreen::onRequestNextMaid), true).move(585, 415);
    hireButton = ButtonUI::make();
    hireButton->setup("Hire", Listener::weakMethod(self(), &HiringScreen::onRequestHireCurrentMaid), true)
        .move(790, 415);

    avatar = MaidUI::create();
    avatar->artwork->setX(145);
    avatar->artwork->setY(170);
    warmthSlider = std::make_shared<SliderUI>();
    warmthSlider->setup(60, "img/hiring/warmth_meter.png").move(795, 230);
    efficiencySlider = std::make_shared<SliderUI>();
    efficiencySlider->setup(30, "img/hiring/efficiency_meter.png").move(795, 280);

    // Placed once, by the first picture: a later agency's shield keeps this top-left corner.
    imageAgencyIcon = std::make_shared<pf::display::Bitmap>(pf::assets::Assets::getBitmapData(FIRST_SHIELD));
    imageAgencyIcon->setX(SHIELD_X - pf::rt::roundToInt(imageAgencyIcon->width() / 2));
    imageAgencyIcon->setY(SHIELD_Y - pf::rt::roundToInt(imageAgencyIcon->height() / 2));

    textAgencyName = pageText("Agency Name", 0xA64D79, 450, 50);
    textAgencyName->fontSize(33).align("left").move(265, 55);
    textHired = pageText("Resumé\n#1 of ##", 0x111111, 150, 60);
    textHired->fontSize(20).move(70, 345);
    textName = pageText("First-name Family-name", 0xBF9000, 380, 50);
    textName->fontSize(36).align("left").move(280, 140);
    textSalary = borderedText("$### / wk, $##,### / yr", 0x0B5394, 330, 35);
    textSalary->move(240, 202);
    textAge = borderedText("## y, # m", TextUI::DEFAULT_COLOUR, 120, 35);
    textAge->move(576, 202);
    textSkills
        = borderedText("Skill One, Skill Two, Skill Three, Skill Four, Skill Five", TextUI::DEFAULT_COLOUR, 250, 70);
    textSkills->move(446, 243);
    textPersonality = borderedText("Personality One, Personality Two", TextUI::DEFAULT_COLOUR, 456, 70);
    textPersonality->move(240, 319);

    skillIcons = std::make_shared<SkillIconsUI>();
    skillIcons->size(200, 70).move(240, 243);
    coreStats = std::make_shared<CoreStatsUI>();
    coreStats->move(WIDTH - 310, 30);
    heart = std::make_shared<HeartUI>();
    heart->move(221, 170);
    heart->setup();

    for (const auto& part : { backButton->artwork, previousButton->artwork, nextButton->artwork, hireButton->artwork,
             avatar->artwork, warmthSlider->artwork, efficiencySlider->artwork })
        artwork->addChild(part);
    artwork->addChild(imageAgencyIcon);
    for (const auto& part :
        { textAgencyName->artwork, textHired->artwork, textName->artwork, textSalary->artwork, textAge->artwork,
            textSkills->artwork, textPersonality->artwork, skillIcons->artwork, coreStats->artwork, heart->artwork })
        artwork->addChild(part);
}

void HiringScreen::assignAgency(std::shared_ptr<AgencyRow> shown)
{
    agency = std::move(shown);
    recruitmentList = hirelingProvider->getRecruits(agency);
    updateMaidDetails();
    updateEstateDetails();
}

void HiringScreen::updateMaidDetails()
{
    if (!recruitmentList)
        return;
    const auto count = static_cast<int32_t>(recruitmentList->size());
    if (count == 0) {
        maid = nullptr;
        showNoRecruit();
        return;
    }
    if (displayPosition < 0)
        displayPosition = count - 1;
    displayPosition %= count;
    maid = (*recruitmentList)[static_cast<size_t>(displayPosition)];
    showRecruit(count);
}

void HiringScreen::showRecruit(int32_t count)
{
    // A recruit's look is derived from her name, so the figure always has an outfit and hair.
    OutfitProvider::assignOutfit(*maid);
    avatar->setup(maid).showPose(0);
    imageAgencyIcon->setBitmapData(pf::assets::Assets::getBitmapData(AssetRow::pathOf(agency->get_icon())));
    textAgencyName->setText(agency->name);
    textHired->setText("Resumé\n#" + pf::rt::formatInt(displayPosition + 1) + " of " + pf::rt::formatInt(count));
    textName->setText(maid->name);
    textAge->setText(maid->describeAge());
    textSkills->setText(maid->describeSkills());
    textSalary->setText(maid->describeSalary());
    textPersonality->setText(maid->describePersonality() + ". " + maid->describeWorkEthic());
    skillIcons->setup(maid->skills);
    warmthSlider->setValue(maid->calculateWarmth());
    efficiencySlider->setValue(maid->calculateEfficiency());
    pf::tween::apply(avatar->artwork, { { "alpha", 0 } });
    pf::tween::tween(avatar->artwork, FIGURE_FADE_SECONDS, { { "alpha", 1 } });
    previousButton->artwork->setVisible(count > 1);
    nextButton->artwork->setVisible(count > 1);
    hireButton->artwork->setVisible(true);
}

// The agency's shield and name and the buttons stay as they were.
void HiringScreen::showNoRecruit()
{
    textName->setText("No maids to employ");
    for (const auto& text : { textAge, textSkills, textSalary, textPersonality })
        text->setText("");
    textHired->setText("Resumé\nunavailable");
    skillIcons->setup(std::nullopt);
    warmthSlider->setValue(0);
    efficiencySlider->setValue(0);
    pf::tween::apply(avatar->artwork, { { "alpha", 0 } });
}

void HiringScreen::updateEstateDetails()
{
    auto game = Main::activeGame();
    if (!game)
        throw std::runtime_error("Cannot show the estate's figures, no game is being played.");
    auto estate = game->currentEstate;
    if (!estate) {
        coreStats->artwork->setVisible(false);
        return;
    }
    auto type = estate->getType();
    if (!type)
        throw std::runtime_error("Cannot count the rooms of " + estate->getName() + ", it has no estate type.");
    auto residents = Main::maidProvider->getMaidByLocation(estate->getId());
    coreStats->setup(game->hearts, static_cast<int32_t>(residents.size()), type->rooms, game->money);
    coreStats->artwork->setVisible(true);
}

void HiringScreen::onMaidHiredConfirmed(const Dynamic& hired)
{
    auto entry = std::find(recruitmentList->begin(), recruitmentList->end(), hired.as<Maid>());
    if (entry != recruitmentList->end())
        recruitmentList->erase(entry);
    updateMaidDetails();
}

void HiringScreen::onRequestHireCurrentMaid(const Dynamic&) { EventBus::requestHireMaid.dispatch(maid); }

void HiringScreen::onRequestNextMaid(const Dynamic&)
{
    displayPosition = stepped(displayPosition, 1);
    updateMaidDetails();
}

void HiringScreen::onRequestPreviousMaid(const Dynamic&)
{
    displayPosition = stepped(displayPosition, -1);
    updateMaidDetails();
}

} // namespace maid
