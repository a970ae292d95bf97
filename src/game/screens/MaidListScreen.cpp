/*
 * Builds the maid list and keeps its ten row slots in step with the active game's hired maids and
 * the estate being looked at. setup builds the header and main panel, attaches every control and
 * listens for hiring changes. Showing the screen, stepping to another estate or any hiring change
 * all rebuild through changeOfEstate: it re-sorts, goes back to page 0 with slot 0 selected, then
 * refreshes the title, rows, avatar and page buttons. Paging only refills the same slots and the
 * page buttons. Every refresh needs an active game with a current estate, and currentEstate throws
 * without one.
 */
#include "game/screens/MaidListScreen.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/AssetRow.h"
#include "game/dbvos/EstateTypeRow.h"
#include "game/model/Estate.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/provider/EstateProvider.h"
#include "game/screens/BackButton.h"
#include "game/ui/BitmapUI.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/MaidRowUI.h"
#include "game/ui/MaidUI.h"
#include "game/ui/PagePosition.h"
#include "game/ui/Palette.h"
#include "game/ui/PanelUI.h"
#include "game/ui/ScreenControls.h"
#include "game/ui/TextUI.h"
#include "platform/runtime/ValueText.h"

#include <algorithm>
#include <stdexcept>

namespace maid {

namespace {

// Fill colour, corner radius and fill opacity shared by both grey panels.
constexpr int32_t PANEL_FILL = 0xE0E0E0;
constexpr int PANEL_CORNER = 20;
constexpr double PANEL_FILL_ALPHA = 0.5;

// A translucent grey panel without a shadow, its top-left corner at (x, y).
std::shared_ptr<PanelUI> greyPanel(int width, int height, double x, double y)
{
    auto panel = std::make_shared<PanelUI>();
    panel->setup(width, height, PANEL_CORNER, PANEL_FILL, palette::PANEL_LINE, 0, PANEL_FILL_ALPHA);
    panel->move(x, y);
    return panel;
}

// Only ASCII letters are lower-cased, byte by byte.
unsigned char lowerAscii(char c)
{
    auto byte = static_cast<unsigned char>(c);
    // Example: 'M' (77) becomes 77 - 65 + 97 = 109, which is 'm'; bytes outside 'A'..'Z',
    // including those of multi-byte UTF-8 letters, pass through unchanged.
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

// Lower-cased names compared as unsigned bytes; a prefix comes first.
bool nameSortsBefore(const std::shared_ptr<Maid>& a, const std::shared_ptr<Maid>& b)
{
    // Example: "anna" sorts before "Anne" because 'a' < 'e' once lowered, and "Ann" before "Anna".
    // Names that differ only in case compare equal, so the stable sort keeps their existing order.
    return std::lexicographical_compare(a->name.begin(), a->name.end(), b->name.begin(), b->name.end(),
        [](char x, char y) { return lowerAscii(x) < lowerAscii(y); });
}

} // namespace

std::shared_ptr<MaidListScreen> MaidListScreen::self()
{
    // shared_from_this only works once the screen is already held by a shared_ptr; otherwise it
    // throws std::bad_weak_ptr.
    return std::static_pointer_cast<MaidListScreen>(shared_from_this());
}

void MaidListScreen::setup()
{
    setBackground("img/background/background_plain.png");
    // The header runs first because buildMainPanel reads the sizes of mainPanel and the centre of
    // topPanel.
    buildHeader();
    buildMainPanel();
    // The panels are added before the title, icon, avatar and button, so those appear in front of
    // them.
    for (const std::shared_ptr<BaseUI>& control : std::initializer_list<std::shared_ptr<BaseUI>> {
             topPanel, mainPanel, backButton, topTitle, topIcon, maidAvatar, viewMaidButton })
        artwork->addChild(control->artwork);
    // The page text, rows and page buttons are children of mainPanel, so their positions are
    // relative to the panel. The estate step buttons go on the screen itself.
    mainPanel->artwork->addChild(pageNumberText->artwork);
    for (const auto& row : maidRows)
        mainPanel->artwork->addChild(row->artwork);
    mainPanel->artwork->addChild(previousPageButton->artwork);
    mainPanel->artwork->addChild(nextPageButton->artwork);
    artwork->addChild(previousEstateButton->artwork);
    artwork->addChild(nextEstateButton->artwork);
    // The listener is weak, so the bus does not keep the screen alive. A hiring change resets the
    // list to its first page.
    EventBus::hiringChanged.add(Listener::weakMethod(self(), &MaidListScreen::onHiringChange));
}

void MaidListScreen::buildHeader()
{
    auto screen = self();
    // The button is the payload, so the estate screen shows the current estate.
    backButton = makeBackButton(EventBus::requestEstateScreen.dispatchFunction());
    // The header spans the top. The main panel starts at x 180, which leaves a column on the left
    // for the avatar at x 100 and View Info below it.
    topPanel = greyPanel(920, 80, 20, 20);
    mainPanel = greyPanel(760, 390, 180, 120);
    topIcon = std::make_shared<BitmapUI>();
    topIcon->setup("img/icon/estate_icon_mansion.png");
    topIcon->move(65, topPanel->get_verticalCenter());
    topTitle = TextUI::makeFor("Estate title", palette::WHITE);
    topTitle->fontSize(37).align("left").size(800, 55).move(105, 35);
    maidAvatar = MaidUI::create();
    maidAvatar->move(100, 220);
    viewMaidButton
        = shortButton("View Info", Listener::weakMethod(screen, &MaidListScreen::onViewMaidButton), 100, 350);
}

void MaidListScreen::buildMainPanel()
{
    auto screen = self();
    // Read from the panel built in buildHeader, so the page controls follow the panel's size.
    const double panelWidth = mainPanel->artwork->width();
    const double panelHeight = mainPanel->artwork->height();
    pageNumberText = TextUI::makeFor("Page 1 of #", palette::WHITE);
    pageNumberText->align("left").move(10, panelHeight - 45);
    pageNumberText->size(120, 30);
    previousPageButton = shortButton(
        "Previous", Listener::weakMethod(screen, &MaidListScreen::onPreviousPage), panelWidth - 250, panelHeight - 30);
    nextPageButton = shortButton(
        "Next", Listener::weakMethod(screen, &MaidListScreen::onNextPage), panelWidth - 90, panelHeight - 30);
    // The estate buttons are centred on the header's height, near the screen's right edge.
    const double estateButtonsY = topPanel->get_verticalCenter();
    previousEstateButton = shortButton(
        "Previous", Listener::weakMethod(screen, &MaidListScreen::onPreviousEstate), WIDTH - 270, estateButtonsY);
    nextEstateButton
        = shortButton("Next", Listener::weakMethod(screen, &MaidListScreen::onNextEstate), WIDTH - 110, estateButtonsY);
    // Ten slots are built once and reused for every page. Example: slot 9 sits at y = 5 + 33 * 9 =
    // 302.
    for (int32_t i = 0; i < ROWS_PER_PAGE; ++i) {
        auto row = std::make_shared<MaidRowUI>();
        row->setup().move(5, 5 + ROW_SPACING * i);
        // onMaidRowClicked reads the payload as a MaidRowUI and ignores any other payload.
        row->clicked.add(Listener::weakMethod(screen, &MaidListScreen::onMaidRowClicked));
        maidRows.push_back(row);
    }
}

void MaidListScreen::show()
{
    Screen::show();
    // Each visit starts afresh, so the page and selection from the last visit are dropped.
    changeOfEstate();
}

void MaidListScreen::changeOfEstate()
{
    // The sort comes first because the selection, page and avatar below all depend on the new
    // order. Slot 0 of page 0 holds the first maid, who is also the one shown in the avatar.
    sortMaids();
    currentRow = sortedMaids.empty() ? nullptr : maidRows.front();
    currentPage = 0;
    updateEstateDetails();
    updateMaidList();
    updateMaidAvatar();
    updatePageButtons();
}

void MaidListScreen::onHiringChange(const Dynamic&) { changeOfEstate(); }

const std::shared_ptr<Estate>& MaidListScreen::currentEstate() const
{
    auto game = Main::activeGame();
    if (!game)
        throw std::runtime_error("Cannot list the maids, no active game has been set.");
    if (!game->currentEstate)
        throw std::runtime_error("Cannot list the maids, no estate is being looked at.");
    return game->currentEstate;
}

void MaidListScreen::sortMaids()
{
    sortedMaids.clear();
    // The estate is fetched before the hired list is touched, so a missing game or estate throws
    // first.
    const int32_t id = currentEstate()->getId();
    auto& hired = Main::activeGame()->hiredMaids;
    // The game keeps this order: every other list of its maids, and its save, follow it.
    std::stable_sort(hired.begin(), hired.end(), nameSortsBefore);
    sortedMaids = hired;
    // Example: hired [Ann at 2, Bea at 5, Cat at 2] with estate 2 gives [Ann, Cat, Bea]. The
    // stable partition keeps name order within each group.
    std::stable_partition(sortedMaids.begin(), sortedMaids.end(),
        [id](const std::shared_ptr<Maid>& maid) { return maid->assignedLocationId == id; });
}

int32_t MaidListScreen::pageCount() const
{
    // Ceiling division: 0 maids give 0 pages, 10 give 1, and 11 give (11 + 9) / 10 = 2.
    return static_cast<int32_t>((sortedMaids.size() + ROWS_PER_PAGE - 1) / ROWS_PER_PAGE);
}

int32_t MaidListScreen::wrappedPage(int32_t page) const { return wrapPagePosition(page, pageCount()); }

void MaidListScreen::updateMaidList()
{
    // Re-wrapping keeps the page valid even if the maid count has shrunk since the page was set.
    currentPage = wrappedPage(currentPage);
    const auto& estate = currentEstate();
    for (size_t slot = 0; slot < maidRows.size(); ++slot) {
        const auto& row = maidRows[slot];
        // Example: on page 1, slot 3 shows sortedMaids[13]. Slots past the end of the list on the
        // last page are hidden.
        const size_t k = static_cast<size_t>(currentPage) * ROWS_PER_PAGE + slot;
        if (k >= sortedMaids.size()) {
            row->hide();
            continue;
        }
        row->maid(sortedMaids[k]).estate(estate);
        row->show();
        // The highlight follows the slot, so after paging the same slot stays selected on a
        // different maid.
        if (row == currentRow)
            row->select();
        else
            row->deselect();
    }
    // With no maids this reads "Page 1 of 0", but updatePageButtons hides the text whenever there
    // are fewer than two pages.
    pageNumberText->setText("Page " + pf::rt::formatInt(currentPage + 1) + " of " + pf::rt::formatInt(pageCount()));
}

void MaidListScreen::updateEstateDetails()
{
    const auto& estate = currentEstate();
    const auto& type = estate->getType();
    // Checked before the title is set, so a typeless estate leaves the header unchanged.
    if (!type)
        throw std::runtime_error("Cannot list the maids of " + estate->getName() + ": it has no estate type.");
    topTitle->setText(estate->getName());
    topIcon->setup(AssetRow::pathOf(type->get_icon()));
}

void MaidListScreen::updateMaidAvatar()
{
    // With no maids the avatar is left showing whatever it showed before.
    if (!sortedMaids.empty())
        showMaidInAvatar(sortedMaids.front());
}

void MaidListScreen::showMaidInAvatar(const std::shared_ptr<Maid>& maid)
{
    // The pose is picked with a seed made from the maid's name.
    maidAvatar->setup(maid).showPose(Maid::generateSeed(maid->name));
}

void MaidListScreen::updatePageButtons()
{
    const int32_t pages = pageCount();
    // With one page or none, both page buttons are disabled and the page number is hidden.
    if (pages <= 1) {
        previousPageButton->disable();
        nextPageButton->disable();
        pageNumberText->hide();
        return;
    }
    // Example with 3 pages: page 0 enables only Next, page 2 only Previous, and page 1 both.
    if (currentPage > 0)
        previousPageButton->enable();
    else
        previousPageButton->disable();
    if (currentPage < pages - 1)
        nextPageButton->enable();
    else
        nextPageButton->disable();
    pageNumberText->show();
}

void MaidListScreen::onNextEstate(const Dynamic&)
{
    // This replaces the game's own current estate, so other screens see the change too, then
    // rebuilds the whole list.
    Main::activeGame()->currentEstate = Main::estateProvider->getNextEstate();
    changeOfEstate();
}

void MaidListScreen::onPreviousEstate(const Dynamic&)
{
    Main::activeGame()->currentEstate = Main::estateProvider->getPreviousEstate();
    changeOfEstate();
}

void MaidListScreen::onNextPage(const Dynamic&)
{
    // Passing through wrappedPage keeps the page in range even if the handler fires on the last
    // page.
    currentPage = wrappedPage(currentPage + 1);
    updateMaidList();
    updatePageButtons();
}

void MaidListScreen::onPreviousPage(const Dynamic&)
{
    currentPage = wrappedPage(currentPage - 1);
    updateMaidList();
    updatePageButtons();
}

void MaidListScreen::onViewMaidButton(const Dynamic&)
{
    // Sends the maid the selected slot shows now, which after paging may be a different maid from
    // the one first clicked.
    if (currentRow)
        EventBus::requestPersonalityScreen.dispatch(currentRow->model);
}

void MaidListScreen::onMaidRowClicked(const Dynamic& payload)
{
    auto row = payload.as<MaidRowUI>();
    // An empty payload or the slot already selected changes nothing, so the avatar does not fade
    // in again.
    if (!row || row == currentRow)
        return;
    showMaidInAvatar(row->model);
    maidAvatar->fadeIn();
    if (currentRow)
        currentRow->deselect();
    currentRow = row;
    row->select();
}

} // namespace maid
