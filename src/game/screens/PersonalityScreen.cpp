/*
 * Fills the maid detail page. show takes the active game, picks the estate the game's current maid
 * lives at, refreshes the heading and copies the resident list, finds her position, then fills the
 * page. Each step reads what the one before it set. Previous and Next only shift displayPosition
 * and leave range handling to updateMaidDetails. Fire sends a request on the bus, and the
 * confirmed dismissal comes back through maidFired. That refreshes the page and, once no resident
 * is left, sends the player to the current estate's screen.
 */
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
#include "game/screens/BackButton.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/CoreStatsUI.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/MaidPageUI.h"
#include "game/ui/PagePosition.h"
#include "game/ui/Palette.h"
#include "game/ui/ScreenControls.h"
#include "game/ui/TextUI.h"

#include <algorithm>
#include <stdexcept>

namespace maid {

namespace {

constexpr int32_t RESIDENT_POSE = 2;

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
    // A position of -1 is passed on unchanged; updateMaidDetails brings it into range through
    // wrapPagePosition.
    checkDisplayPosition();
    updateMaidDetails();
}

// A maid chosen from the maid list may live at another estate than the one looked at: the
// page then pages through her own estate's residents, so that she is the maid shown and fired.
std::shared_ptr<Estate> PersonalityScreen::homeOfCurrentMaid() const
{
    if (activeGame->currentMaid) {
        // Her home is found by her assigned location id. If no estate is found there, the game's
        // current estate is used instead.
        if (auto home = Main::estateProvider->getEstateByLocation(activeGame->currentMaid->assignedLocationId))
            return home;
    }
    return activeGame->currentEstate;
}

void PersonalityScreen::setup()
{
    setBackground("img/background/background_hiring_screen.png");
    buildPage();
    EventBus::maidFired.add(Listener::weakMethod(self(), &PersonalityScreen::onMaidFiredConfirmed));
}

void PersonalityScreen::buildPage()
{
    auto screen = self();
    backButton = makeBackButton(Listener::weakMethod(screen, &PersonalityScreen::onBackButtonPressed));
    fireButton
        = shortButton("Fire", Listener::weakMethod(screen, &PersonalityScreen::onRequestFireCurrentMaid), 805, 168);
    page = std::make_shared<MaidPageUI>();
    // Only the fields named here are set; the others keep their defaults. The placeholder texts
    // are replaced on each show.
    page->setup({ .firstPicture = AssetRow::pathOf(Main::getAsset(palette::HOUSEHOLD_ICON_ASSET)),
                    .title = "Estate Name",
                    .titleColour = palette::WHITE,
                    .position = "Employed\n## y, ## w",
                    .positionWord = "Employed",
                    .pose = RESIDENT_POSE },
        Listener::weakMethod(screen, &PersonalityScreen::onRequestPreviousMaid),
        Listener::weakMethod(screen, &PersonalityScreen::onRequestNextMaid));
    for (const std::shared_ptr<BaseUI>& control :
        std::initializer_list<std::shared_ptr<BaseUI>> { backButton, fireButton, page })
        artwork->addChild(control->artwork);
}

void PersonalityScreen::updateEstateDetails()
{
    // With no estate the title says so and nothing else on the page changes.
    if (!estate) {
        page->textTitle->setText("No estate selected.");
        return;
    }
    const auto& type = estate->getType();
    if (!type)
        throw std::runtime_error("Cannot show the estate " + estate->getName() + ": it has no estate type.");
    page->showHeading(AssetRow::pathOf(type->get_icon()), estate->getName());
    // A fresh copy is taken on every show and after every dismissal.
    employedMaids = estate->getListOfResidentMaids();
    // The statistics are the game's hearts, the number of residents, the rooms of the estate type
    // and the game's money.
    page->coreStats->setup(
        activeGame->hearts, static_cast<int32_t>(employedMaids.size()), type->rooms, activeGame->money);
}

void PersonalityScreen::checkDisplayPosition()
{
    // Without a current maid the page opens on the first resident.
    if (!activeGame->currentMaid) {
        displayPosition = 0;
        return;
    }
    auto found = std::find(employedMaids.begin(), employedMaids.end(), activeGame->currentMaid);
    // Example: with residents [A, B, C] and current maid C the position is 2; a maid who is not a
    // resident gives -1.
    displayPosition = found == employedMaids.end() ? -1 : static_cast<int32_t>(found - employedMaids.begin());
}

void PersonalityScreen::updateMaidDetails()
{
    // With nobody left the page shows nobody: a maid just fired is not on it any more.
    if (employedMaids.empty()) {
        currentMaid = nullptr;
        page->showNoMaid("No maids employed", std::nullopt);
        return;
    }
    const auto count = static_cast<int32_t>(employedMaids.size());
    // Example: with 3 residents, Next from position 2 gives 3, which is brought back into range
    // here.
    displayPosition = wrapPagePosition(displayPosition, count);
    currentMaid = employedMaids[static_cast<size_t>(displayPosition)];
    page->showMaid(currentMaid, displayPosition, count);
}

void PersonalityScreen::onMaidFiredConfirmed(const Dynamic& payload)
{
    auto fired = payload.as<Maid>();
    // A maid not on this page is not erased, but the page is still refreshed.
    if (auto found = std::find(employedMaids.begin(), employedMaids.end(), fired); found != employedMaids.end())
        employedMaids.erase(found);
    updateEstateDetails();
    updateMaidDetails();
    // With nobody left the page is closed for the game's current estate, which may not be the
    // estate just paged through.
    if (employedMaids.empty() && activeGame)
        EventBus::requestEstateScreen.dispatch(activeGame->currentEstate);
}

void PersonalityScreen::onBackButtonPressed(const Dynamic&)
{
    // Back returns to the game's current estate, not to the estate paged through.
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
    // No bounds check here; updateMaidDetails brings the position back into range.
    ++displayPosition;
    updateMaidDetails();
}

void PersonalityScreen::onRequestPreviousMaid(const Dynamic&)
{
    --displayPosition;
    updateMaidDetails();
}

} // namespace maid
