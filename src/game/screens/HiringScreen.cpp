/*
 * Pages through one agency's recruits and sends hire requests. setup builds the page, listens for
 * confirmed hires and starts with an empty list. assignAgency takes the provider's list for the
 * agency and refreshes both the résumé and the estate figures. Previous and Next only step
 * displayPosition; updateMaidDetails then wraps it into the list and shows that recruit. A
 * confirmed hire removes the recruit from the list and refreshes the page.
 */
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
#include "game/screens/BackButton.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/CoreStatsUI.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/MaidPageUI.h"
#include "game/ui/PagePosition.h"
#include "game/ui/ScreenControls.h"

#include <algorithm>
#include <stdexcept>

namespace maid {

namespace {

constexpr int32_t RECRUIT_POSE = 0;

// Paging steps the position as a 32-bit Int does, wrapping rather than overflowing.
int32_t stepped(int32_t position, int32_t step)
{
    // The sum is taken in unsigned arithmetic, so INT32_MAX plus 1 gives INT32_MIN instead of
    // overflowing.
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
    // The page keeps its old content until assignAgency refreshes it.
    displayPosition = 0;
}

void HiringScreen::setup()
{
    setBackground("img/background/background_hiring_screen.png");
    buildPage();
    // Added once; hires confirmed anywhere reach this screen.
    EventBus::maidHired.add(Listener::method(self(), &HiringScreen::onMaidHiredConfirmed));
    // An empty list, so updateMaidDetails before any agency shows the page without a recruit.
    recruitmentList = std::make_shared<RecruitList>();
}

void HiringScreen::buildPage()
{
    auto screen = self();
    backButton = makeBackButton();
    hireButton = shortButton("Hire", Listener::weakMethod(screen, &HiringScreen::onRequestHireCurrentMaid), 790, 415);
    page = std::make_shared<MaidPageUI>();
    // Placeholder heading and position, replaced when a recruit is shown.
    page->setup({ .firstPicture = "img/icon/shield_icon_rose.png",
                    .title = "Agency Name",
                    .titleColour = 0xA64D79,
                    .position = "Resumé\n#1 of ##",
                    .positionWord = "Resumé",
                    .pose = RECRUIT_POSE },
        Listener::weakMethod(screen, &HiringScreen::onRequestPreviousMaid),
        Listener::weakMethod(screen, &HiringScreen::onRequestNextMaid));
    for (const auto& part : { backButton->artwork, hireButton->artwork, page->artwork })
        artwork->addChild(part);
}

void HiringScreen::assignAgency(std::shared_ptr<AgencyRow> shown)
{
    agency = std::move(shown);
    // The old position is kept and wrapped into the new list.
    recruitmentList = hirelingProvider->getRecruits(agency);
    updateMaidDetails();
    updateEstateDetails();
}

void HiringScreen::updateMaidDetails()
{
    // The list is empty only before setup.
    if (!recruitmentList)
        return;
    const auto count = static_cast<int32_t>(recruitmentList->size());
    if (count == 0) {
        maid = nullptr;
        // The agency's shield and name and the buttons stay as they were.
        page->showNoMaid("No maids to employ", "Resumé\nunavailable");
        return;
    }
    // After Previous on the first of three recruits the position is -1, which comes back as the
    // last.
    displayPosition = wrapPagePosition(displayPosition, count);
    maid = (*recruitmentList)[static_cast<size_t>(displayPosition)];
    // Needs agency, which assignAgency sets before any recruits are listed.
    page->showHeading(AssetRow::pathOf(agency->get_icon()), agency->name);
    page->showMaid(maid, displayPosition, count);
    // Shown again each time a recruit is on the page.
    hireButton->artwork->setVisible(true);
}

void HiringScreen::updateEstateDetails()
{
    auto game = Main::activeGame();
    // Throws instead of hiding the figures when no game is loaded.
    if (!game)
        throw std::runtime_error("Cannot show the estate's figures, no game is being played.");
    auto estate = game->currentEstate;
    const auto& coreStats = page->coreStats;
    if (!estate) {
        coreStats->artwork->setVisible(false);
        return;
    }
    auto type = estate->getType();
    // A typeless estate has no room count, so it throws.
    if (!type)
        throw std::runtime_error("Cannot count the rooms of " + estate->getName() + ", it has no estate type.");
    // Residents are the maids whose location is this estate's id.
    auto residents = Main::maidProvider->getMaidByLocation(estate->getId());
    coreStats->setup(game->hearts, static_cast<int32_t>(residents.size()), type->rooms, game->money);
    coreStats->artwork->setVisible(true);
}

void HiringScreen::onMaidHiredConfirmed(const Dynamic& hired)
{
    // Matches the same maid object only, not an equal one; an unknown maid leaves the list as it
    // is.
    auto entry = std::find(recruitmentList->begin(), recruitmentList->end(), hired.as<Maid>());
    if (entry != recruitmentList->end())
        recruitmentList->erase(entry);
    updateMaidDetails();
}

// Sends none if no recruit is shown.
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
