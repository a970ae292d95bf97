// The maid list through the real start-up: its controls, the order of the maids (and of the
// game's own list), paging by ten, the selected slot, the transfer, stepping through the
// estates, and an emptied list.
#include "game/screens/MaidListScreen.h"

#include "game/controller/ScreenSwitcher.h"
#include "game/dbvos/AssetRow.h"
#include "game/dbvos/EstateTypeRow.h"
#include "game/screens/PersonalityScreen.h"
#include "game/screens/StaffFixture.h"
#include "game/ui/BitmapUI.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/MaidRowUI.h"
#include "game/ui/MaidUI.h"
#include "game/ui/PanelUI.h"
#include "game/ui/TextUI.h"
#include "platform/assets/Assets.h"

#include <cmath>
#include <cstdio>

namespace maid::test {
namespace {

// Fixture that opens the maid list through the game's own request and reads what its rows show.
class MaidListScreenTest : public StaffFixture {
protected:
    std::shared_ptr<MaidListScreen> openList()
    {
        EventBus::requestMaidListScreen.dispatch();
        auto list = shown<MaidListScreen>();
        // Throwing rather than asserting lets the helper return the list; Google Test fails the
        // test on the uncaught exception.
        if (!list)
            throw std::runtime_error("The maid list is not shown");
        return list;
    }
    // "Maid 01", "Maid 02"... in their sorted order.
    static std::vector<std::string> numberedNames(int count)
    {
        std::vector<std::string> names;
        for (int i = 1; i <= count; ++i) {
            // Sixteen bytes hold "Maid ", the digits and the terminator; zero padding makes byte
            // order match number order, so "Maid 09" comes before "Maid 10".
            char name[16];
            std::snprintf(name, sizeof name, "Maid %02d", i);
            names.emplace_back(name);
        }
        return names;
    }
    // The names in the rows shown, top to bottom.
    static std::vector<std::string> shownNames(const MaidListScreen& list)
    {
        std::vector<std::string> names;
        // Rows past the last maid of the page are hidden, so only the visible rows count.
        for (const auto& row : list.maidRows)
            if (row->artwork->visible())
                names.push_back(row->nameText->getText());
        return names;
    }
    void clickRow(const MaidRowUI& row)
    {
        // The click is sent only once the row's artwork acts on presses, and it lands on the name
        // text.
        waitUntilPressesActOn(*row.artwork);
        app.clickOn(*row.nameText->text);
    }
    // The pose expected for a maid is her name's seed modulo 4, giving a frame from 0 to 3.
    static int32_t seedPose(const Maid& maid) { return Maid::generateSeed(maid.name) % 4; }
};

TEST_F(MaidListScreenTest, TheControlsStandInTheirPlacesAboveTheBackground)
{
    newGame({ BRIDES_BAY });
    employ({ "Ada" }, BRIDES_BAY);
    auto list = openList();
    // The background colour, together with the child order below, checks that the controls are
    // drawn above the background.
    EXPECT_EQ(list->backgroundColor, 0x207EFF);

    const std::shared_ptr<pf::display::DisplayObject> onScreen[]
        = { list->background, list->topPanel->artwork, list->mainPanel->artwork, list->backButton->artwork,
              list->topTitle->artwork, list->topIcon->artwork, list->maidAvatar->artwork, list->viewMaidButton->artwork,
              list->previousEstateButton->artwork, list->nextEstateButton->artwork };
    // The count is checked first, so a missing or extra child fails before the positions are
    // compared one by one.
    ASSERT_EQ(list->artwork->children().size(), std::size(onScreen));
    for (size_t i = 0; i < std::size(onScreen); ++i)
        EXPECT_EQ(list->artwork->children()[i], onScreen[i]) << i;
    // The panel holds the page line first, then the ten rows, then the two page buttons.
    std::vector<std::shared_ptr<pf::display::DisplayObject>> inPanel { list->pageNumberText->artwork };
    for (const auto& row : list->maidRows)
        inPanel.push_back(row->artwork);
    inPanel.push_back(list->previousPageButton->artwork);
    inPanel.push_back(list->nextPageButton->artwork);
    EXPECT_EQ(list->mainPanel->artwork->children(), inPanel);

    const auto& back = *list->backButton->artwork;
    // The panel as drawn, before the controls placed by its size were put in it.
    PanelUI drawn;
    // The width and height are read from this separate panel because the list's own panel now also
    // measures the rows and buttons inside it.
    drawn.setup(760, 390, 20, 0xE0E0E0, 0x3A81BA, 0, 0.5);
    const double panelWidth = drawn.artwork->width();
    const double panelHeight = drawn.artwork->height();
    // Every expected position rounds half up with floor(x + 0.5); for example, a top panel 61 high
    // gives floor(20 + 30.5 + 0.5) = 51 for the header middle.
    const double headerMiddle = std::floor(20 + list->topPanel->artwork->height() / 2 + 0.5);
    struct Placed {
        const char* name;
        const pf::display::DisplayObject& object;
        double x, y;
    };
    const Placed placed[] = {
        { "back", back, std::floor(back.width() / 2 + 20 + 0.5), std::floor(540 - back.height() / 2 - 20 + 0.5) },
        { "top panel", *list->topPanel->artwork, 20, 20 },
        { "main panel", *list->mainPanel->artwork, 180, 120 },
        { "estate icon", *list->topIcon->artwork, 65, headerMiddle },
        { "estate name", *list->topTitle->artwork, 105, 35 },
        { "figure", *list->maidAvatar->artwork, 100, 220 },
        { "view info", *list->viewMaidButton->artwork, 100, 350 },
        { "page line", *list->pageNumberText->artwork, 10, std::floor(panelHeight - 45 + 0.5) },
        { "previous page", *list->previousPageButton->artwork, std::floor(panelWidth - 250 + 0.5),
            std::floor(panelHeight - 30 + 0.5) },
        { "next page", *list->nextPageButton->artwork, std::floor(panelWidth - 90 + 0.5),
            std::floor(panelHeight - 30 + 0.5) },
        { "previous estate", *list->previousEstateButton->artwork, 690, headerMiddle },
        { "next estate", *list->nextEstateButton->artwork, 850, headerMiddle },
    };
    for (const Placed& p : placed) {
        EXPECT_EQ(p.object.x(), p.x) << p.name;
        EXPECT_EQ(p.object.y(), p.y) << p.name;
    }
    // The rows stack 33 apart from y 5 inside the panel, so row 9 sits at 5 + 33 * 9 = 302.
    ASSERT_EQ(list->maidRows.size(), 10u);
    for (size_t i = 0; i < list->maidRows.size(); ++i) {
        EXPECT_EQ(list->maidRows[i]->artwork->x(), 5) << i;
        EXPECT_EQ(list->maidRows[i]->artwork->y(), 5 + 33 * static_cast<double>(i)) << i;
    }
    EXPECT_EQ(list->topTitle->text->width(), 800);
    EXPECT_EQ(list->topTitle->text->defaultTextFormat().size, 37);
    EXPECT_EQ(list->pageNumberText->text->width(), 120);
}

TEST_F(MaidListScreenTest, TheEstatesMaidsComeFirstEachGroupByLowerCasedNameAndTheGameKeepsTheOrder)
{
    auto game = newGame({ BRIDES_BAY, CARDIFF });
    employ({ "Aaron" }, BRIDES_BAY);
    // Only ASCII letters are lower-cased; other bytes count as unsigned, so "É" sorts last.
    employ({ "anna", "Bea", "Anna", "\xC3\x89lise", "Zo\xC3\xAB", "ann" }, CARDIFF);
    auto list = openList();

    EXPECT_EQ(list->topTitle->getText(), "Cardiff");
    // Cardiff's maids come first as the estate shown, and Aaron from Brides Bay follows in his own
    // group; "anna" and "Anna" are equal once lower-cased and stay in the order they were hired.
    EXPECT_EQ(shownNames(*list),
        (std::vector<std::string> { "ann", "anna", "Anna", "Bea", "Zo\xC3\xAB", "\xC3\x89lise", "Aaron" }));
    // The game's own hired list is sorted by name alone, with no estate grouping, so Aaron leads
    // it.
    EXPECT_EQ(namesOf(game->hiredMaids),
        (std::vector<std::string> { "Aaron", "ann", "anna", "Anna", "Bea", "Zo\xC3\xAB", "\xC3\x89lise" }));
    EXPECT_EQ(namesOf(estateAt(CARDIFF)->getListOfResidentMaids()),
        (std::vector<std::string> { "ann", "anna", "Anna", "Bea", "Zo\xC3\xAB", "\xC3\x89lise" }));

    // Her own estate's maids work here; the other can be moved here.
    const auto& home = *list->maidRows[0];
    // Row 6 is Aaron, the seventh name and the only maid from the other estate.
    const auto& elsewhere = *list->maidRows[6];
    EXPECT_TRUE(home.workStatus->artwork->visible());
    EXPECT_FALSE(home.moveButton->artwork->visible());
    EXPECT_FALSE(elsewhere.workStatus->artwork->visible());
    EXPECT_TRUE(elsewhere.moveButton->artwork->visible());

    // The first slot is selected and its maid stands beside the list.
    EXPECT_EQ(list->currentRow, list->maidRows[0]);
    EXPECT_TRUE(list->maidRows[0]->selected);
    EXPECT_FALSE(list->maidRows[1]->selected);
    EXPECT_EQ(list->maidAvatar->model, list->maidRows[0]->model);
    // The selected maid's figure takes the pose the fixture's seed rule gives for her.
    EXPECT_EQ(list->maidAvatar->poseFrame, seedPose(*list->maidRows[0]->model));
}

TEST_F(MaidListScreenTest, TheListPagesByTenWithoutWrappingThroughTheEndButtons)
{
    struct Case {
        int maids;
        const char* firstPageLine;
        bool nextOnFirst;
    };
    // Ten maids fill exactly one page; 11 and 23 spill onto a second and a third page, the last of
    // these holding three maids.
    const Case cases[] = { { 10, "Page 1 of 1", false }, { 11, "Page 1 of 2", true }, { 23, "Page 1 of 3", true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maids);
        newGame({ BRIDES_BAY });
        auto names = numberedNames(c.maids);
        employ(names, BRIDES_BAY);
        auto list = openList();
        EXPECT_EQ(list->pageNumberText->getText(), c.firstPageLine);
        // The page line is shown only when there is more than one page.
        EXPECT_EQ(list->pageNumberText->artwork->visible(), c.nextOnFirst);
        EXPECT_EQ(list->nextPageButton->enabled, c.nextOnFirst);
        EXPECT_FALSE(list->previousPageButton->enabled);
        EXPECT_EQ(shownNames(*list), std::vector<std::string>(names.begin(), names.begin() + 10));
        if (!c.nextOnFirst)
            continue;

        // The page count is the maid count divided by ten, rounded up: (23 + 9) / 10 = 3, so two
        // clicks reach the last page.
        int pages = (c.maids + 9) / 10;
        for (int page = 1; page < pages; ++page)
            click(*list->nextPageButton);
        // The last page holds what remains after the full pages: names 21 to 23 for 23 maids.
        const auto lastPage = std::vector<std::string>(names.begin() + (pages - 1) * 10, names.end());
        EXPECT_EQ(shownNames(*list), lastPage);
        EXPECT_EQ(list->pageNumberText->getText(), "Page " + std::to_string(pages) + " of " + std::to_string(pages));
        EXPECT_TRUE(list->previousPageButton->enabled);
        EXPECT_FALSE(list->nextPageButton->enabled);
        click(*list->nextPageButton); // disabled: no wrap to the first page
        EXPECT_EQ(shownNames(*list), lastPage);
        // Row 9 is hidden on each last page tested here, since neither 11 nor 23 is a multiple of
        // ten.
        EXPECT_FALSE(list->maidRows[9]->artwork->visible());
    }
}

TEST_F(MaidListScreenTest, TheSelectionBelongsToASlotAndViewInfoOpensTheMaidItShows)
{
    newGame({ BRIDES_BAY });
    auto maids = employ(numberedNames(23), BRIDES_BAY);
    auto list = openList();
    // From here on the request log records signals, so the click on View Info is the only request
    // seen.
    watchRequests();

    clickRow(*list->maidRows[3]);
    EXPECT_EQ(list->currentRow, list->maidRows[3]);
    EXPECT_TRUE(list->maidRows[3]->selected);
    EXPECT_FALSE(list->maidRows[0]->selected);
    EXPECT_EQ(list->maidAvatar->model, maids[3]);
    EXPECT_EQ(list->maidAvatar->poseFrame, seedPose(*maids[3]));
    // A newly selected maid's figure starts transparent and reaches full alpha after
    // MaidUI::FADE_IN_SECONDS.
    EXPECT_EQ(list->maidAvatar->artwork->alpha(), 0); // fading in
    app.stepSeconds(MaidUI::FADE_IN_SECONDS);
    EXPECT_EQ(list->maidAvatar->artwork->alpha(), 1);

    // Paging keeps the selection on slot 3, which now holds the fourteenth maid (index 13).
    click(*list->nextPageButton);
    EXPECT_TRUE(list->maidRows[3]->selected);
    EXPECT_EQ(list->maidRows[3]->model, maids[13]);
    click(*list->nextPageButton); // the last page does not reach slot 3: it keeps its maid, hidden
    EXPECT_FALSE(list->maidRows[3]->artwork->visible());
    // View Info opens the maid the selected slot last held, even though that row is hidden on the
    // third page.
    click(*list->viewMaidButton);
    ASSERT_EQ(log.signals(), (std::vector<std::string> { "requestPersonalityScreen" }));
    EXPECT_EQ(log.entries[0].payload.as<Maid>(), maids[13]);
    auto page = shown<PersonalityScreen>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->currentMaid, maids[13]);
    // Opening her page also records her as the game's current maid.
    EXPECT_EQ(Main::saves->activeGame->currentMaid, maids[13]);
}

TEST_F(MaidListScreenTest, ATransferredMaidJoinsTheEstatesGroupOnTheFirstPage)
{
    auto game = newGame({ BRIDES_BAY, CARDIFF });
    auto aaron = employ({ "Aaron" }, BRIDES_BAY).front();
    // Ten Cardiff maids fill the first page, pushing Aaron to page 2, where he sits in row 0.
    employ(numberedNames(10), CARDIFF);
    auto list = openList();
    click(*list->nextPageButton);
    ASSERT_EQ(list->maidRows[0]->model, aaron);
    watchRequests();

    click(*list->maidRows[0]->moveButton);
    // The transfer request is logged after the hiringChanged it causes, since a signal sent while
    // another is served is recorded first.
    EXPECT_EQ(log.signals(), (std::vector<std::string> { "hiringChanged", "requestTransferMaidToCurrentEstate" }));
    EXPECT_EQ(aaron->assignedLocationId, CARDIFF);
    // After the move the list is back on page 0 with row 0 selected; Aaron now belongs to Cardiff
    // and his name sorts first, and 11 maids make two pages.
    EXPECT_EQ(list->currentPage, 0);
    EXPECT_EQ(list->currentRow, list->maidRows[0]);
    EXPECT_EQ(shownNames(*list).front(), "Aaron");
    EXPECT_TRUE(list->maidRows[0]->worksAtEstate);
    EXPECT_EQ(list->pageNumberText->getText(), "Page 1 of 2");
    EXPECT_EQ(game->currentEstate, estateAt(CARDIFF));
}

TEST_F(MaidListScreenTest, TheEstateButtonsChangeTheEstateLookedAtForTheWholeGame)
{
    auto game = newGame({ BRIDES_BAY, CARDIFF });
    employ({ "Zelda" }, BRIDES_BAY);
    employ({ "Cora" }, CARDIFF);
    auto list = openList();
    // The list opens on Cardiff, so its maid Cora leads.
    EXPECT_EQ(shownNames(*list), (std::vector<std::string> { "Cora", "Zelda" }));

    struct Step {
        std::shared_ptr<ButtonUI> button;
        int32_t site;
        const char* title;
        std::vector<std::string> names;
    };
    // With two estates, next from Cardiff reaches Brides Bay and previous steps back; a second
    // previous from Cardiff wraps round to Brides Bay again.
    const Step steps[] = {
        { list->nextEstateButton, BRIDES_BAY, "Brides Bay", { "Zelda", "Cora" } },
        { list->previousEstateButton, CARDIFF, "Cardiff", { "Cora", "Zelda" } },
        { list->previousEstateButton, BRIDES_BAY, "Brides Bay", { "Zelda", "Cora" } },
    };
    for (const Step& step : steps) {
        click(*step.button);
        EXPECT_EQ(game->currentEstate, estateAt(step.site)) << step.title;
        EXPECT_EQ(list->topTitle->getText(), step.title);
        // The icon is checked by its bitmap data, loaded from the path of the estate type's icon
        // asset.
        auto iconPath = AssetRow::pathOf(estateAt(step.site)->getType()->get_icon());
        EXPECT_EQ(list->topIcon->bitmap->bitmapData(), pf::assets::Assets::getBitmapData(iconPath)) << step.title;
        EXPECT_EQ(shownNames(*list), step.names) << step.title;
    }

    // The back button opens the estate screen on the estate last stepped to, so the choice holds
    // for the whole game.
    click(*list->backButton);
    auto estateScreen = shown<EstateScreen>();
    ASSERT_TRUE(estateScreen);
    EXPECT_EQ(estateScreen->textEstateName->getText(), "Brides Bay");
}

TEST_F(MaidListScreenTest, HiringChangesRefreshTheListOnlyOnceItHasBeenShown)
{
    newGame({ BRIDES_BAY });
    employ({ "Ada" }, BRIDES_BAY);
    auto list = main->screenSwitcher->screenMaidList;
    // A hiringChanged heard before the list was ever shown sets nothing up and leaves it with no
    // rows.
    EventBus::hiringChanged.dispatch();
    EXPECT_FALSE(list->get_setupFlag());
    EXPECT_TRUE(list->maidRows.empty());

    openList();
    EXPECT_EQ(shownNames(*list), (std::vector<std::string> { "Ada" }));
    EventBus::requestGamePause.dispatch();
    employ({ "Bea" }, BRIDES_BAY);
    // Once set up, the list refreshes on hiringChanged even while the game menu is in front of it.
    EventBus::hiringChanged.dispatch(); // heard while hidden
    EXPECT_EQ(shownNames(*list), (std::vector<std::string> { "Ada", "Bea" }));
}

// After the last maid is fired the list has no page: it shows no row, no page line and no
// page button, and "View Info" has nobody to open.
TEST_F(MaidListScreenTest, FiringTheLastMaidLeavesAnEmptyListOnItsFirstPage)
{
    auto game = newGame({ BRIDES_BAY });
    auto ada = employ({ "Ada" }, BRIDES_BAY).front();
    auto list = openList();
    // Firing goes through the personality page's Fire button, reached from View Info.
    clickText("View Info");
    clickText("Fire");
    ASSERT_TRUE(game->hiredMaids.empty());

    // Reopening shows the same screen object, so `list` still points at it.
    openList();
    EXPECT_EQ(list->currentPage, 0);
    EXPECT_FALSE(list->currentRow);
    EXPECT_TRUE(shownNames(*list).empty());
    EXPECT_FALSE(list->previousPageButton->enabled);
    EXPECT_FALSE(list->nextPageButton->enabled);
    EXPECT_FALSE(list->pageNumberText->artwork->visible());
    EXPECT_EQ(list->maidAvatar->model, ada); // the figure is left as it was
    watchRequests();
    // With no current row, View Info sends no request and the list stays shown.
    click(*list->viewMaidButton);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(shownScreen(), list);
}

} // namespace
} // namespace maid::test
