/*
 * Shows the title screen: two buttons and four maids posing over the background. setup makes both
 * buttons disabled, builds one figure per FIGURES entry and listens for the end of loading the
 * saved games. Each figure gets a random name, which decides its looks, and a fixed hair colour,
 * then fades in after the one before. When the saved games are loaded, onLoadGameDataEvent enables
 * New game after 0.5 seconds and Load game after 0.6.
 */
#include "game/screens/IntroScreen.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/Maid.h"
#include "game/provider/HirelingProvider.h"
#include "game/provider/OutfitProvider.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/MaidUI.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/ValueText.h"
#include "platform/tween/Tweener.h"

namespace maid {

namespace {

// A figure's place on screen and the hair colour row it gets.
struct Figure {
    int32_t x;
    int32_t y;
    int32_t hairColourId;
};

// Left to right: Golden, Red, Light Brown and Ultra Pink.
constexpr Figure FIGURES[] = { { 165, 130, 1 }, { 365, 200, 6 }, { 615, 165, 0 }, { 815, 155, 8 } };

constexpr double FIGURE_FADE_SECONDS = 1.0;
constexpr double FIRST_FIGURE_DELAY = 1.0;
constexpr double FIGURE_DELAY_STEP = 0.5;

std::shared_ptr<ButtonUI> titleButton(const std::string& label, Signal& request, double y)
{
    auto button = ButtonUI::make();
    button->setup(label, request.dispatchFunction());
    button->move(Screen::WIDTH / 2, y);
    return button;
}

} // namespace

void IntroScreen::setup()
{
    setBackground("img/background/background_title_screen.png");
    newButton = titleButton("New game", EventBus::requestNewGame, HEIGHT / 2 + 80);
    loadButton = titleButton("Load game", EventBus::requestLoadGameScreen, HEIGHT / 2 + 140);
    for (int32_t index = 0; index < int32_t(std::size(FIGURES)); ++index) {
        const Figure& figure = FIGURES[index];
        // A new random number each run gives a new name and so new looks; the index also picks the
        // pose.
        makeAvatar(figure.x, figure.y, index, pf::rt::formatFloat(pf::rt::random()), figure.hairColourId);
    }
    artwork->addChild(newButton->artwork);
    artwork->addChild(loadButton->artwork);
    newButton->disable();
    loadButton->disable();
    EventBus::loadGameDataComplete.add(
        Listener::method(std::static_pointer_cast<IntroScreen>(shared_from_this()), &IntroScreen::onLoadGameDataEvent));
}

void IntroScreen::makeAvatar(int32_t x, int32_t y, int32_t index, const std::string& name, int32_t hairColourId)
{
    auto maid = Main::hirelingProvider->makeHirelingByName(name);
    OutfitProvider::assignOutfit(*maid);
    // Set after the outfit, so the table's hair colour overrides the one made from the name.
    maid->hairColour = Main::dataModel().HAIR_COLOUR->getRowCast(hairColourId);

    auto figure = MaidUI::create();
    figure->move(x, y);
    figure->setup(maid);
    figure->showPose(index);
    figure->artwork->setAlpha(0);
    // With a one-second step before the first and half a second between, fades start at 1, 1.5, 2
    // and 2.5 seconds, the last ending at 3.5.
    pf::tween::tween(figure->artwork, FIGURE_FADE_SECONDS, { { "alpha", 1 } })
        .delay(index * FIGURE_DELAY_STEP + FIRST_FIGURE_DELAY);
    artwork->addChild(figure->artwork);
    figures.push_back(figure);
}

void IntroScreen::onLoadGameDataEvent(const Dynamic&)
{
    // The two waits are counted from the moment loading ends.
    pf::tween::timer(NEW_BUTTON_DELAY).onComplete(&ButtonUI::enable, newButton);
    pf::tween::timer(LOAD_BUTTON_DELAY).onComplete(&ButtonUI::enable, loadButton);
}

} // namespace maid
