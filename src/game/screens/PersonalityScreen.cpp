#include "game/screens/PersonalityScreen.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/AssetRow.h"
#include "game/dbvos/EstateTypeRow.h"
#include "game/model/Estate.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/provider/EstateProvider.h"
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

constexpr double ESTATE_ICON_CENTRE_X = 224;
constexpr double ESTATE_ICON_CENTRE_Y = 82;
constexpr int32_t STANDING_POSE = 2;

std::shared_ptr<SliderUI> meter(double travel, const std::string& picture, double x, double y)
{
    auto slider = std::make_shared<SliderUI>();
    slider->setup(travel, picture);
    slider->move(x, y);
    return slider;
}

// A text in a translucent box of its own size.
std::shared_ptr<TextUI> borderedText(
    const std::string& placeholder, int32_t colour, double width, double height, double x, double y)
{
    auto text = TextUI::makeFor(placeholder, colour);
    text->size(width, height).addBorder().move(x, y);
    return text;
}

} // namespace

std::shared_ptr<PersonalityScreen> PersonalityScreen::self()
{
    return std::static_pointer_cast<PersonalityScreen>(shared_from_this());
}

void PersonalityScreen::show()
{
    Screen::show();
    activeGame = Main::saves->activeGame;
    if (!activeGame)
        throw std::runtime_error("Cannot show a maid's page, no active game has been set.");
    estate = homeOfCurrentMaid();
    updateEstateDetails();
    checkDisplayPosition();
    updateMaidDetails();
}

// A maid chosen from the maid list may live at another estate than the one looked at: the
// page then pages through her own estate's residents, so that she is the maid shown and fired.
std::shared_ptr<Estate> PersonalityScreen::homeOfCurrentMaid() const
{
    if (activeGame->currentMaid) {
        if (auto home = Main::estateProvider->getEstateByLocation(activeGame->currentMaid->assignedLocationId))
            return home;
    }
    return activeGame->currentEstate;
}

void PersonalityScreen::setup()
{
    setBackground("img/background/background_hiring_screen.png");
    buildButtons();
    buildFigureAndStatistics();
    buildTexts();
    // Back to front, above the background.
    for (const std::shared_ptr<BaseUI>& control : std::initializer_list<std::shared_ptr<BaseUI>> {
             backButton, previousButton, nextButton, fireButton, avatar, warmthSlider, efficiencySlider })
        artwork->addChild(control->artwork);
    artwork->addChild(imageEstateIcon);
    for (const std::shared_ptr<BaseUI>& control : std::initializer_list<std::shared_ptr<BaseUI>> { textEstateName,
             textHired, textName, textSalary, textSkills, textPersonality, textAge, skillIcons, coreStats, heart })
        artwork->addChild(control->artwork);
    EventBus::maidFired.add(Listener::weakMethod(self(), &PersonalityScreen::onMaidFiredConfirmed));
}

void PersonalityScreen::buildButtons()
{
    auto screen = self();
    backButton = makeBackButton(Listener::weakMethod(screen, &PersonalityScreen::onBackButtonPressed));
    previousButton = ButtonUI::makeShort(
        "Previous", Listener::weakMethod(screen, &PersonalityScreen::onRequestPreviousMaid), 425, 415);
    nextButton
        = ButtonUI::makeShort("Next", Listener::weakMethod(screen, &PersonalityScreen::onRequestNextMaid), 585, 415);
    fireButton = ButtonUI::makeShort(
        "Fire", Listener::weakMethod(screen, &PersonalityScreen::onRequestFireCurrentMaid), 805, 168);
}

void PersonalityScreen::buildFigureAndStatistics()
{
    avatar = MaidUI::create();
    avatar->artwork->setX(145);
    avatar->artwork->setY(170);
    warmthSlider = meter(60, "img/hiring/warmth_meter.png", 795, 230);
    efficiencySlider = meter(30, "img/hiring/efficiency_meter.png", 795, 280);

    // Placed once, from the household picture: other estate types' pictures keep its corner.
    imageEstateIcon = std::make_shared<pf::display::Bitmap>(
        pf::assets::Assets::getBitmapData(AssetRow::pathOf(Main::getAsset(HOUSEHOLD_ICON_ASSET))));
    imageEstateIcon->setX(ESTATE_ICON_CENTRE_X - pf::rt::roundToInt(imageEstateIcon->width() / 2));
    imageEstateIcon->setY(ESTATE_ICON_CENTRE_Y - pf::rt::roundToInt(imageEstateIcon->height() / 2));

    skillIcons = std::make_shared<SkillIconsUI>();
    skillIcons->size(200, 70).move(240, 243);
    coreStats = std::make_shared<CoreStatsUI>();
    coreStats->move(WIDTH - 310, 30);
    heart = std::make_shared<HeartUI>();
    heart->move(221, 170);
    heart->setup();
}

void PersonalityScreen::buildTexts()
{
    textEstateName = TextUI::makeFor("Estate Name", WHITE);
    textEstateName->fontSize(33).align("left").size(450, 50).move(265, 55);
    textHired = TextUI::makeFor("Employed\n## y, ## w", 0x111111);
    textHired->fontSize(20).size(150, 60).move(70, 345);
    textName = TextUI::makeFor("First-name Family-name", 0xBF9000);
    textName->fontSize(36).align("left").size(380, 50).move(280, 140);
    textSalary = borderedText("$### / wk, $##,### / yr", 0x0B5394, 330, 35, 240, 202);
    textSkills = borderedText(
        "Skill One, Skill Two, Skill Three, Skill Four, Skill Five", TextUI::DEFAULT_COLOUR, 250, 70, 446, 243);
    textPersonality = borderedText("Personality One, Personality Two", TextUI::DEFAULT_COLOUR, 456, 70, 240, 319);
    textAge = borderedText("## y, # m", TextUI::DEFAULT_COLOUR, 120, 35, 576, 202);
}

void PersonalityScreen::updateEstateDetails()
{
    if (!estate) {
        textEstateName->setText("No estate selected.");
        return;
    }
    const auto& type = estate->getType();
    if (!type)
        throw std::runtime_error("Cannot show the estate " + estate->getName() + ": it has no estate type.");
    imageEstateIcon->setBitmapData(pf::assets::Assets::getBitmapData(AssetRow::pathOf(type->get_icon())));
    textEstateName->setText(estate->getName());
    employedMaids = estate->getListOfResidentMaids();
    coreStats->setup(activeGame->hearts, static_cast<int32_t>(employedMaids.size()), type->rooms, activeGame->money);
}

void PersonalityScreen::checkDisplayPosition()
{
    if (!activeGame->currentMaid) {
        displayPosition = 0;
        return;
    }
    auto found = std::find(employedMaids.begin(), employedMaids.end(), activeGame->currentMaid);
    displayPosition = found == employedMaids.end() ? -1 : static_cast<int32_t>(found - employedMaids.begin());
}

void PersonalityScreen::updateMaidDetails()
{
    if (employedMaids.empty())
        return;
    const auto count = static_cast<int32_t>(employedMaids.size());
    if (displayPosition < 0)
        displayPosition = count - 1;
    displayPosition %= count;
    currentMaid = employedMaids[static_cast<size_t>(displayPosition)];
    showCurrentMaid();
}

void PersonalityScreen::showCurrentMaid()
{
    const Maid& maid = *currentMaid;
    const auto count = static_cast<int32_t>(employedMaids.size());
    OutfitProvider::assignOutfit(*currentMaid);
    avatar->setup(currentMaid).showPose(STANDING_POSE);
    textHired->setText("Employed\n#" + pf::rt::formatInt(displayPosition + 1) + " of " + pf::rt::formatInt(count));
    textName->setText(maid.name);
    textAge->setText(maid.describeAge());
    textSkills->setText(maid.describeSkills());
    textSalary->setText(maid.describeSalary());
    textPersonality->setText(maid.describePersonality() + ". " + maid.describeWorkEthic());
    skillIcons->setup(maid.skills);
    warmthSlider->setValue(maid.calculateWarmth());
    efficiencySlider->setValue(maid.calculateEfficiency());
    pf::tween::apply(avatar->artwork, { { "alpha", 0 } });
    pf::tween::tween(avatar->artwork, AVATAR_FADE_SECONDS, { { "alpha", 1 } });
    previousButton->artwork->setVisible(count > 1);
    nextButton->artwork->setVisible(count > 1);
}

void PersonalityScreen::onMaidFiredConfirmed(const Dynamic& payload)
{
    auto fired = payload.as<Maid>();
    if (auto found = std::find(employedMaids.begin(), employedMaids.end(), fired); found != employedMaids.end())
        employedMaids.erase(found);
    updateEstateDetails();
    updateMaidDetails();
    if (employedMaids.empty() && activeGame)
        EventBus::requestEstateScreen.dispatch(activeGame->currentEstate);
}

void PersonalityScreen::onBackButtonPressed(const Dynamic&)
{
    EventBus::requestEstateScreen.dispatch(activeGame->currentEstate);
}

// The hiring rules need a maid: with none on the page there is nobody to dismiss.
void PersonalityScreen::onRequestFireCurrentMaid(const Dynamic&)
{
    if (currentMaid)
        EventBus::requestFireMaid.dispatch(currentMaid);
}

void PersonalityScreen::onRequestNextMaid(const Dynamic&)
{
    ++displayPosition;
    updateMaidDetails();
}

void PersonalityScreen::onRequestPreviousMaid(const Dynamic&)
{
    --displayPosition;
    updateMaidDetails();
}

} // namespace maid
