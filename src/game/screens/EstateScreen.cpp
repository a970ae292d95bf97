/*
 * Runs the play screen for one estate at a time and decides when game time stops and runs. setup
 * builds every control, then subscribes to name edits, time and day signals. show takes the saves'
 * active game and empties the task list, while the estate itself reaches the screen through
 * showEstate. showEstate stops time, restarts the release timer, chooses the estate, makes it
 * current and refreshes the figures, tasks, maid row, task generator and maid list button. hidden
 * cancels any pending release and stops time again.
 */
#include "game/screens/EstateScreen.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/controller/TimeController.h"
#include "game/dbvos/AssetRow.h"
#include "game/dbvos/EstateTypeRow.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/dbvos/MapRow.h"
#include "game/model/Estate.h"
#include "game/model/GameDate.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/provider/EstateProvider.h"
#include "game/screens/BackButton.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/EstateTaskGeneratorUI.h"
#include "game/ui/EstateTasksUI.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/KeyValueTextUI.h"
#include "game/ui/MaidUI.h"
#include "game/ui/Palette.h"
#include "game/ui/ScreenControls.h"
#include "game/ui/TaskParticleConnectorUI.h"
#include "game/ui/TextUI.h"
#include "platform/assets/Assets.h"
#include "platform/tween/Tweener.h"

#include <stdexcept>

namespace maid {

namespace {

// Passed with the background picture to setBackground.
constexpr int32_t BACKGROUND_COLOUR = 0x38761D;
constexpr int ESTATE_ICON_CENTRE = 40;
constexpr int NAME_MAX_CHARS = 20;
constexpr double RIGHT_MARGIN = 20;
constexpr double ESTATE_BUTTONS_CENTRE_X = Screen::WIDTH / 2.0 + 150;
constexpr double ESTATE_BUTTONS_GAP = 10;

// One of the four figure lines on the left, 20 pixels in; they are placed 40 pixels apart, from
// 200 down to 320.
std::shared_ptr<KeyValueTextUI> valueLine(double y)
{
    auto line = KeyValueTextUI::make();
    line->setup(5, 0, 110, 130, 35).font(22, palette::WHITE).background(0x000000, 0.1);
    line->move(20, y);
    return line;
}

// An icon in the right-hand column, its top `top` pixels down.
std::shared_ptr<IconButtonUI> columnIcon(const std::string& iconPath, ActionButtonUI::Action action, double top)
{
    // x puts the right edge RIGHT_MARGIN (20) from the window's edge; y turns a top into a centre,
    // so an icon 80 high with top 20 is centred at 60.
    auto button = std::make_shared<IconButtonUI>();
    button->setup(iconPath, std::move(action));
    button->move(Screen::WIDTH - RIGHT_MARGIN - button->artwork->width() / 2, top + button->artwork->height() / 2);
    return button;
}

// One of the pair Previous and Next, `side` -1 left of the pair's centre and 1 right of it.
std::shared_ptr<ButtonUI> estateStepButton(const std::string& label, ActionButtonUI::Action action, int side)
{
    auto button = ButtonUI::make();
    button->setup(label, std::move(action), true);
    // Each button moves by half of the gap plus its own width: two 100-wide buttons get centres at
    // ESTATE_BUTTONS_CENTRE_X minus 55 and plus 55, leaving 10 pixels between them.
    button->move(ESTATE_BUTTONS_CENTRE_X + side * (ESTATE_BUTTONS_GAP + button->artwork->width()) / 2, 30);
    return button;
}

} // namespace

std::shared_ptr<EstateScreen> EstateScreen::self()
{
    // Needs the screen to be held by a shared_ptr, as shared_from_this does.
    return std::static_pointer_cast<EstateScreen>(shared_from_this());
}

void EstateScreen::show()
{
    Screen::show();
    activeGame = Main::saves->activeGame;
    // Clears the previous estate's tasks; the new ones come with the next showEstate.
    estateTasks->reset();
}

// No estate means the current one, so each return restarts the stop and release of time.
void EstateScreen::shownAgain() { showEstate(nullptr); }

void EstateScreen::setup()
{
    setBackground("img/background/background_estate.png", BACKGROUND_COLOUR);
    buildControls();
    // Must follow buildControls, which creates the name field it listens to.
    subscribe();
}

void EstateScreen::buildControls()
{
    auto screen = self();
    // Goes to the continue hub, not to whichever screen was shown before.
    backButton = makeBackButton(EventBus::requestContinueScreen.dispatchFunction());
    previousButton
        = estateStepButton("Previous", Listener::weakMethod(screen, &EstateScreen::onRequestPreviousEstate), -1);
    nextButton = estateStepButton("Next", Listener::weakMethod(screen, &EstateScreen::onRequestNextEstate), 1);
    // The four column icons have tops at 20, 120, 220 and 320, 100 apart.
    settingsButton = columnIcon("img/icon/button_icon_settings.png", EventBus::requestGamePause.dispatchFunction(), 20);
    hiringButton
        = columnIcon("img/icon/button_icon_hiring.png", EventBus::requestShieldSelectScreen.dispatchFunction(), 120);
    maidListButton
        = columnIcon("img/icon/button_icon_esatelist.png", EventBus::requestMaidListScreen.dispatchFunction(), 220);
    mapButton = columnIcon(
        "img/icon/button_icon_map.png", Listener::weakMethod(screen, &EstateScreen::onMapButtonSelected), 320);

    // Placed once, from the household picture: other estate types' pictures keep its corner.
    imageEstateIcon = centredPicture(
        AssetRow::pathOf(Main::getAsset(palette::HOUSEHOLD_ICON_ASSET)), ESTATE_ICON_CENTRE, ESTATE_ICON_CENTRE);

    textEstateName = TextUI::makeFor("Estate Name", palette::WHITE);
    // Typing changes the estate's name through onEstateNameChanged, up to 20 characters.
    textEstateName->fontSize(33).makeTextInput().maxChars(NAME_MAX_CHARS).align("left").size(450, 50);
    textEstateName->move(80, 15);

    textIncome = valueLine(200);
    textExpenses = valueLine(240);
    textRooms = valueLine(280);
    textEfficiency = valueLine(320);

    // Only a placeholder: showEstate writes "Paused" and onTimeAdvanced the date.
    textWeekYear = TextUI::makeFor("Week 1, Year 1", palette::WHITE);
    textWeekYear->align("right").size(300, 35);
    textWeekYear->move(WIDTH / 2.0 + 30, 50);

    estateTasks = std::make_shared<EstateTasksUI>();
    estateTasks->setup();
    estateTasks->move(30, 65);

    estateTaskGenerator = std::make_shared<EstateTaskGeneratorUI>();
    estateTaskGenerator->setup();
    estateTaskGenerator->move(WIDTH / 2.0, HEIGHT / 2.0);

    taskParticleConnector = TaskParticleConnectorUI::create();
    // Given the generator, so it has to be made after the generator's setup.
    taskParticleConnector->setup(estateTaskGenerator);

    // Back to front, above the background; the figures come later, on top of all.
    artwork->addChild(estateTaskGenerator->artwork);
    artwork->addChild(imageEstateIcon);
    for (const std::shared_ptr<BaseUI>& control : std::initializer_list<std::shared_ptr<BaseUI>> { textEstateName,
             textIncome, textExpenses, textRooms, textEfficiency, textWeekYear, backButton, previousButton, nextButton,
             settingsButton, hiringButton, maidListButton, mapButton, estateTasks, taskParticleConnector })
        artwork->addChild(control->artwork);
}

void EstateScreen::subscribe()
{
    auto screen = self();
    textEstateName->textChanged->add(Listener::weakMethod(screen, &EstateScreen::onEstateNameChanged));
    // Weak listeners that stay while the screen is hidden, so the labels follow time even off
    // screen.
    EventBus::timeAdvanced.add(Listener::weakMethod(screen, &EstateScreen::onTimeAdvanced));
    EventBus::dayChange.add(Listener::weakMethod(screen, &EstateScreen::onDayChanged));
}

void EstateScreen::hidden()
{
    Screen::hidden();
    // Cancelled first: a freeze that fails must not leave time to be released off this screen.
    unfreezeTimer.onComplete(nullptr);
    EventBus::requestFreezeTime.dispatch(shared_from_this());
}

void EstateScreen::showEstate(const std::shared_ptr<Estate>& estate)
{
    // Time stops first; cancelling the old release means only the latest one counts. Pressing Next
    // at 0 and 1.5 seconds lets time run at 3.5 seconds.
    EventBus::requestFreezeTime.dispatch(shared_from_this());
    unfreezeTimer.onComplete(nullptr);
    std::weak_ptr<EstateScreen> screen = self();
    // A screen destroyed before the timer ends releases nothing.
    unfreezeTimer = pf::tween::timer(UNFREEZE_DELAY_SECONDS).onComplete([screen] {
        if (auto alive = screen.lock())
            alive->onAfterShowUnfreezeTime();
    });
    textWeekYear->setText("Paused");

    // Throws with no game, or with no estate to fall back on; time is already stopped by then.
    auto shown = estateToShow(estate);
    // Made current before the refresh, so the map, day and name handlers act on this estate.
    activeGame->currentEstate = shown;
    updateEstateDetails(shown);
    estateTasks->register_(shown->getTasks());
    updateMaidGrid(shown->getListOfResidentMaids());
    estateTaskGenerator->changeEstate(shown);
    updateButtons();
}

std::shared_ptr<Estate> EstateScreen::estateToShow(const std::shared_ptr<Estate>& estate) const
{
    // The order of choice: the estate given, else the current one, else the game's first.
    if (!activeGame)
        throw std::runtime_error("Cannot show an estate, no active game has been set.");
    if (estate)
        return estate;
    if (activeGame->currentEstate)
        return activeGame->currentEstate;
    if (activeGame->estates.empty())
        throw std::runtime_error("No estate available to show.");
    return activeGame->estates.front();
}

void EstateScreen::updateEstateDetails(const std::shared_ptr<Estate>& estate)
{
    if (!estate)
        return;
    const auto& type = estate->getType();
    // Only the picture changes; its place was set once in buildControls.
    imageEstateIcon->setBitmapData(
        pf::assets::Assets::getBitmapData(AssetRow::pathOf(type ? type->get_icon() : nullptr)));
    textEstateName->setText(estate->getName());
    textExpenses->text(EXPENSES_PREFIX, estate->describeExpenses());
    textRooms->text(ROOMS_PREFIX, estate->describeRooms());
    textIncome->text(INCOME_PREFIX, estate->describeIncome());
    textEfficiency->text(EFFICIENCY_PREFIX, estate->describeEfficiency());
    // Previous and Next appear only with two or more estates.
    const bool several = activeGame->estates.size() > 1;
    previousButton->artwork->setVisible(several);
    nextButton->artwork->setVisible(several);
}

void EstateScreen::updateMaidGrid(const std::vector<std::shared_ptr<Maid>>& maids)
{
    clearMaidGrid();
    auto screen = self();
    // With three maids and spacing 60, i = 0, 1 and 2 give the window's centre minus 60, the
    // centre itself and plus 60; with none, no figure is made.
    const double count = double(maids.size());
    for (size_t i = 0; i < maids.size(); ++i) {
        auto figure = MaidUI::create();
        figure->setup(maids[i]);
        figure->artwork->setX(WIDTH / 2.0 - MAID_SPACING / 2 * (count - 1) + MAID_SPACING * double(i));
        figure->artwork->setY(MAID_ROW_Y);
        figure->clicked.add(Listener::weakMethod(screen, &EstateScreen::onMaidClicked));
        figure->set_scale(1);
        // Inserted at the front, so the list holds the figure made last first.
        avatars.insert(avatars.begin(), figure);
        // Added after every control, so the figures are drawn above them all.
        artwork->addChild(figure->artwork);
    }
}

void EstateScreen::clearMaidGrid()
{
    // Each figure leaves both the list and the display before its signals are emptied.
    while (!avatars.empty()) {
        auto figure = avatars.front();
        avatars.erase(avatars.begin());
        artwork->removeChild(figure->artwork);
        figure->clicked.removeAll();
        // Every listener goes, also those of her figures on other screens, until they are set up again.
        figure->model->changed.removeAll();
        figure->model->taskCompleted.removeAll();
        figure->model->taskClaimed.removeAll();
    }
}

void EstateScreen::updateButtons()
{
    // Counts the game's hired maids, not this estate's residents.
    if (activeGame->hiredMaids.empty())
        maidListButton->disable();
    else
        maidListButton->enable();
}

void EstateScreen::onMaidClicked(const Dynamic& figure)
{
    // A payload that is not a figure yields none and is ignored.
    auto clicked = figure.as<MaidUI>();
    if (!clicked)
        return;
    clicked->pauseFacingForward();
    EventBus::requestPersonalityScreen.dispatch(clicked->model);
}

void EstateScreen::onMapButtonSelected(const Dynamic&)
{
    // Without a current estate (only after a failed first show) the map opens on its default.
    auto estate = activeGame ? activeGame->currentEstate : nullptr;
    auto location = estate ? estate->getLocation() : nullptr;
    // Without a location the map screen gets an empty payload.
    EventBus::requestMapScreen.dispatch(location ? Dynamic(location->get_map()) : Dynamic());
}

// The provider picks the estate; showEstate makes it current and restarts the wait before time
// runs.
void EstateScreen::onRequestNextEstate(const Dynamic&) { showEstate(Main::estateProvider->getNextEstate()); }

void EstateScreen::onRequestPreviousEstate(const Dynamic&) { showEstate(Main::estateProvider->getPreviousEstate()); }

void EstateScreen::onDayChanged(const Dynamic&)
{
    auto estate = activeGame ? activeGame->currentEstate : nullptr;
    if (!estate)
        return;
    // Rooms are left as they are; only the money lines and efficiency change daily.
    textIncome->text(INCOME_PREFIX, estate->describeIncome());
    textExpenses->text(EXPENSES_PREFIX, estate->describeExpenses());
    textEfficiency->text(EFFICIENCY_PREFIX, estate->describeEfficiency());
}

void EstateScreen::onTimeAdvanced(const Dynamic& timeController)
{
    auto clock = timeController.as<TimeController>();
    // A clock without a date leaves the text unchanged.
    if (clock && clock->getDate())
        textWeekYear->setText(clock->getDate()->toDisplayDate());
}

void EstateScreen::onEstateNameChanged(const Dynamic&)
{
    // Each edit is written straight to the current estate; with none it is dropped.
    if (activeGame && activeGame->currentEstate)
        activeGame->currentEstate->changeName(textEstateName->getText());
}

// Sent by the timer set in showEstate, with the screen as sender, like the freeze.
void EstateScreen::onAfterShowUnfreezeTime() { EventBus::requestNormalTime.dispatch(shared_from_this()); }

} // namespace maid
