// The hiring screen through the real start-up: the page and where it stands, paging round an
// agency's recruits, hiring the recruit shown (the requests in their order, the recruit taken
// off the agency's own list) or being refused for want of a room, the page without recruits,
// the estate's statistics and the way back.
#include "game/screens/HiringScreen.h"

#include "game/controller/ScreenSwitcher.h"
#include "game/dbvos/AgencyRow.h"
#include "game/dbvos/AssetRow.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/model/Estate.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/provider/HirelingProvider.h"
#include "game/provider/OutfitProvider.h"
#include "game/screens/EstateScreen.h"
#include "game/screens/PauseScreen.h"
#include "game/screens/RequestLog.h"
#include "game/screens/ShieldSelectScreen.h"
#include "game/support/ContentIds.h"
#include "game/support/GameFixture.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/CoreStatsUI.h"
#include "game/ui/HeartUI.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/MaidPageUI.h"
#include "game/ui/MaidUI.h"
#include "game/ui/SkillIconsUI.h"
#include "game/ui/SliderUI.h"
#include "game/ui/TextUI.h"

#include <algorithm>
#include <cmath>

namespace maid::test {
namespace {

// Each test starts a new game through the event bus and opens the hiring screen for the data
// model's first agency. It then drives the screen only by clicks, key presses and dispatched
// requests, and checks the page's texts, places and visibility, the saved game and the screen
// shown. newGame must run before openAgency, so that an active game owning an estate exists when
// the page fills its statistics. watchHiring attaches the request log only after that set-up, so
// the log holds just what the hire itself sets off. position reads the page's counter text, which
// the tests use to tell which recruit is shown and of how many.
class HiringScreenTest : public GameFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs before main and the data model are read below.
        GameFixture::SetUp();
        screen = main->screenSwitcher->screenHiring;
        // Row 0 of AGENCY is the agency every test opens; openAgency hands back the provider's
        // recruits for this same row.
        agency = Main::dataModel().AGENCY->getRowCast(0);
    }

    // A new game owning the household at Brides Bay, every agency offering sixteen recruits.
    std::shared_ptr<SaveGame> newGame()
    {
        // The new game is made first, then the purchase at Brides Bay gives it an estate, and only
        // then is newGameStarted sent with that game; the statistics test relies on that estate
        // being current.
        EventBus::requestNewGame.dispatch();
        auto game = Main::saves->activeGame;
        EventBus::requestPurchaseEstateAt.dispatch(Main::dataModel().MAP_LOCATION->getRowCast(BRIDES_BAY));
        EventBus::newGameStarted.dispatch(game);
        return game;
    }
    // As the agency screen's arrow asks for it.
    HiringScreen::RecruitList& openAgency()
    {
        EventBus::requestHiringScreen.dispatch(agency);
        // Returned by reference, so a test sees the removals a hire makes in the very list the
        // screen holds, which the first test checks is the same object.
        return *Main::hirelingProvider->getRecruits(agency);
    }
    void watchHiring()
    {
        // Each signal is logged under its name, in the order it is recorded, and the hire tests
        // compare that whole sequence.
        for (auto [name, signal] : { std::pair { "requestHireMaid", &EventBus::requestHireMaid },
                 std::pair { "requestAutoSave", &EventBus::requestAutoSave },
                 std::pair { "requestMessageShow", &EventBus::requestMessageShow },
                 std::pair { "requestEstateScreen", &EventBus::requestEstateScreen },
                 std::pair { "hiringChanged", &EventBus::hiringChanged },
                 std::pair { "maidHired", &EventBus::maidHired } })
            log.watch(name, *signal);
    }
    void previous() { click(*screen->page->previousButton); }
    void next() { click(*screen->page->nextButton); }
    void hire() { click(*screen->hireButton); }
    std::string position() const { return screen->page->textHired->getText(); }
    // Visibility is read from the control's artwork, so a hidden button still exists on the page
    // and can be checked.
    static bool visible(const BaseUI& control) { return control.artwork->visible(); }

    std::shared_ptr<HiringScreen> screen;
    std::shared_ptr<AgencyRow> agency;
    RequestLog log;
};

TEST_F(HiringScreenTest, ThePageStandsInItsPlacesAndShowsTheRecruitOfTheAgency)
{
    newGame();
    auto& recruits = openAgency();
    ASSERT_EQ(shownScreen(), screen);
    ASSERT_EQ(screen->recruitmentList.get(), &recruits); // the provider's own list, not a copy

    const auto& children = screen->artwork->children();
    // The screen's children must be exactly these four in this order, the background first and the
    // page last.
    const std::shared_ptr<pf::display::DisplayObject> order[]
        = { screen->background, screen->backButton->artwork, screen->hireButton->artwork, screen->page->artwork };
    ASSERT_EQ(children.size(), std::size(order));
    for (size_t i = 0; i < std::size(order); ++i)
        EXPECT_EQ(children[i], order[i]) << i;

    const auto& back = *screen->backButton->artwork;
    // The back icon is centred 20 pixels in from the left and bottom edges of a 540-high screen,
    // halves rounded up: a 50 by 50 icon lands at x 45 and y 495.
    EXPECT_EQ(back.x(), roundHalfUp(back.width() / 2 + 20));
    EXPECT_EQ(back.y(), roundHalfUp(540 - back.height() / 2 - 20));
    EXPECT_EQ(screen->hireButton->artwork->x(), 790);
    EXPECT_EQ(screen->hireButton->artwork->y(), 415);
    EXPECT_TRUE(screen->hireButton->isShort);
    EXPECT_EQ(screen->page->artwork->x(), 0); // the page stands in the screen's coordinates
    EXPECT_EQ(screen->page->artwork->y(), 0);
    // The shield keeps the corner of the first picture, centred on (224, 82).
    auto rose = pf::assets::Assets::getBitmapData("img/icon/shield_icon_rose.png");
    // Half the width is rounded half up before it is subtracted: a 45-pixel-wide shield gives 224
    // - 23 = 201.
    EXPECT_EQ(screen->page->headingPicture->x(), 224 - roundHalfUp(rose->width() / 2.0));
    EXPECT_EQ(screen->page->headingPicture->y(), 82 - roundHalfUp(rose->height() / 2.0));
    EXPECT_EQ(screen->backgroundColor, 0x207EFF);

    auto maid = recruits.at(0);
    EXPECT_EQ(screen->maid, maid);
    EXPECT_EQ(screen->page->avatar->model, maid);
    EXPECT_TRUE(maid->outfitType && maid->hairColour); // dressed from her name
    EXPECT_EQ(screen->page->headingPicture->bitmapData(), pf::assets::Assets::getBitmapData(agency->get_icon()->path));
    EXPECT_EQ(screen->page->textTitle->getText(), agency->name);
    EXPECT_EQ(position(), "Resumé\n#1 of 16");
    EXPECT_EQ(screen->page->textName->getText(), maid->name);
    EXPECT_EQ(screen->page->textAge->getText(), maid->describeAge());
    EXPECT_EQ(screen->page->textSkills->getText(), maid->describeSkills());
    EXPECT_EQ(screen->page->textSalary->getText(), maid->describeSalary());
    // Personality and work ethic share one text, joined by a full stop and a space.
    EXPECT_EQ(screen->page->textPersonality->getText(), maid->describePersonality() + ". " + maid->describeWorkEthic());
    EXPECT_EQ(screen->page->skillIcons->icons.size(), maid->skills.size());
    EXPECT_EQ(screen->page->avatar->artwork->alpha(), 0); // fading in over a second
    // Stepping 1.2 s rather than exactly one second leaves room for the frame that ends the fade.
    app.stepSeconds(1.2);
    EXPECT_EQ(screen->page->avatar->artwork->alpha(), 1);
}

TEST_F(HiringScreenTest, PreviousAndNextPageRoundTheSixteenRecruits)
{
    newGame();
    auto& recruits = openAgency();
    ASSERT_EQ(recruits.size(), 16u);
    EXPECT_TRUE(
        visible(*screen->page->previousButton) && visible(*screen->page->nextButton) && visible(*screen->hireButton));

    // Each step gives the click's direction, the expected counter text and the index of the
    // recruit shown; from #1, previous wraps to #16 (index 15) and next wraps back to #1.
    const struct {
        bool forward;
        const char* position;
        size_t recruit;
    } pages[] = { { false, "Resumé\n#16 of 16", 15 }, { true, "Resumé\n#1 of 16", 0 }, { true, "Resumé\n#2 of 16", 1 },
        { false, "Resumé\n#1 of 16", 0 } };
    for (const auto& page : pages) {
        if (page.forward)
            next();
        else
            previous();
        EXPECT_EQ(position(), page.position);
        EXPECT_EQ(screen->maid, recruits[page.recruit]) << page.position;
        EXPECT_EQ(screen->page->textName->getText(), recruits[page.recruit]->name) << page.position;
    }
}

TEST_F(HiringScreenTest, HireAsksForTheRecruitShownAndTakesHerOffTheAgencysList)
{
    auto game = newGame();
    auto& recruits = openAgency();
    // Two clicks forward show the third recruit, index 2.
    next();
    next();
    auto third = recruits[2];
    auto fourth = recruits[3];
    watchHiring();
    hire();

    // A request answered inside another is recorded before the one that caused it.
    EXPECT_EQ(log.signals(),
        (std::vector<std::string> { "requestAutoSave", "requestMessageShow", "requestEstateScreen", "hiringChanged",
            "maidHired", "requestHireMaid" }));
    EXPECT_EQ(log.messages(), std::vector<std::string> { "Congratulations, " + third->name + " has been hired!" });
    // Entries 4 and 5 are maidHired and requestHireMaid, and both carry the recruit who was shown.
    EXPECT_EQ(log.entries[4].payload.as<Maid>(), third);
    EXPECT_EQ(log.entries[5].payload.as<Maid>(), third);
    EXPECT_EQ(game->hiredMaids, std::vector<std::shared_ptr<Maid>> { third });
    EXPECT_EQ(shownScreen(), main->screenSwitcher->screenEstate);
    ASSERT_EQ(recruits.size(), 15u);
    EXPECT_EQ(std::count(recruits.begin(), recruits.end(), third), 0);
    EXPECT_EQ(screen->maid, fourth); // now third of fifteen
    EXPECT_EQ(position(), "Resumé\n#3 of 15");

    // The last recruit hired: the page wraps to the first.
    openAgency();
    EXPECT_EQ(position(), "Resumé\n#1 of 15");
    previous();
    auto last = recruits.back();
    hire();
    EXPECT_EQ(game->hiredMaids.back(), last);
    ASSERT_EQ(recruits.size(), 14u);
    // The shown index would pass the end of the fourteen left, so the page falls back to the first
    // recruit.
    EXPECT_EQ(position(), "Resumé\n#1 of 14");
    EXPECT_EQ(screen->maid, recruits.front());
}

TEST_F(HiringScreenTest, AFullEstateRefusesTheHireAndThePageStaysAsItWas)
{
    auto game = newGame();
    for (const char* name : { "Ada", "Bea", "Cleo", "Dora" }) { // four rooms filled
        auto maid = Main::hirelingProvider->makeHirelingByName(name);
        // These hires go straight to the bus, without the hiring screen.
        EventBus::requestGamePause.dispatch();
        EventBus::requestHireMaid.dispatch(maid);
    }
    auto& recruits = openAgency();
    EXPECT_EQ(screen->page->coreStats->textHousingUsed->getText(), " 4/4");
    watchHiring();
    hire();
    // A refusal sends only the message and the request itself: no autosave, no change of screen,
    // and neither hiringChanged nor maidHired.
    EXPECT_EQ(log.signals(), (std::vector<std::string> { "requestMessageShow", "requestHireMaid" }));
    EXPECT_EQ(
        log.messages(), std::vector<std::string> { "Could not hire the maid, no free rooms available at the estate." });
    EXPECT_EQ(shownScreen(), screen);
    EXPECT_EQ(recruits.size(), 16u);
    EXPECT_EQ(screen->maid, recruits[0]);
    EXPECT_EQ(position(), "Resumé\n#1 of 16");
    EXPECT_EQ(game->hiredMaids.size(), 4u);
}

TEST_F(HiringScreenTest, HiringTheOnlyRecruitLeavesThePageWithoutRecruitsWhoseHireAsksForNoOne)
{
    auto game = newGame();
    auto& recruits = *Main::hirelingProvider->getRecruits(agency);
    // The provider's list is cut to one before the screen opens, so the screen reads the shortened
    // list.
    recruits.resize(1);
    auto only = recruits[0];
    openAgency();
    EXPECT_EQ(position(), "Resumé\n#1 of 1");
    EXPECT_FALSE(visible(*screen->page->previousButton));
    EXPECT_FALSE(visible(*screen->page->nextButton));
    EXPECT_TRUE(visible(*screen->hireButton));
    // The fade is let finish before the hire, so the alpha of 0 checked below shows the avatar was
    // reset rather than a fade that never began.
    app.stepSeconds(1.2);
    hire();
    ASSERT_TRUE(recruits.empty());

    // The empty page is checked twice: as the hire leaves it, and as freshly opened on the empty
    // list.
    for (bool reopened : { false, true }) {
        SCOPED_TRACE(reopened ? "opened again" : "after the hire");
        if (reopened)
            openAgency();
        EXPECT_FALSE(screen->maid);
        EXPECT_EQ(screen->page->textName->getText(), "No maids to employ");
        EXPECT_EQ(position(), "Resumé\nunavailable");
        for (const auto& text : { screen->page->textAge, screen->page->textSkills, screen->page->textSalary,
                 screen->page->textPersonality })
            EXPECT_EQ(text->getText(), "");
        EXPECT_TRUE(screen->page->skillIcons->icons.empty());
        EXPECT_EQ(screen->page->avatar->artwork->alpha(), 0);
        EXPECT_EQ(screen->page->textTitle->getText(), agency->name);
        EXPECT_TRUE(visible(*screen->hireButton));
        app.stepSeconds(1.2);
        // With no recruit, both sliders rest at 0 once time has passed.
        EXPECT_EQ(screen->page->warmthSlider->position->x(), 0);
        EXPECT_EQ(screen->page->efficiencySlider->position->x(), 0);
    }

    watchHiring();
    hire();
    // The empty page still sends requestHireMaid, but with a null payload, and nothing follows: no
    // hire, no message and no change of screen.
    ASSERT_EQ(log.signals(), std::vector<std::string> { "requestHireMaid" });
    EXPECT_TRUE(log.entries[0].payload.isNull());
    EXPECT_EQ(game->hiredMaids, std::vector<std::shared_ptr<Maid>> { only });
    EXPECT_EQ(shownScreen(), screen);
}

TEST_F(HiringScreenTest, TheStatisticsShowTheCurrentEstateAndHideWithoutOne)
{
    auto game = newGame();
    game->money = 1234567.89;
    game->hearts = 7;
    openAgency();
    const auto& stats = *screen->page->coreStats;
    EXPECT_TRUE(stats.artwork->visible());
    EXPECT_EQ(stats.textLoveTotal->getText(), " 7");
    // 1234567.89 shows as $1,234,567, with the cents dropped and the thousands separated by
    // commas.
    EXPECT_EQ(stats.textCashTotal->getText(), " $1,234,567");
    EXPECT_EQ(stats.textHousingUsed->getText(), " 0/4");

    EventBus::requestGamePause.dispatch();
    EventBus::requestMapScreen.dispatch(); // the world map leaves no current estate
    ASSERT_FALSE(game->currentEstate);
    openAgency();
    // With no current estate, the statistics are hidden.
    EXPECT_FALSE(stats.artwork->visible());
}

TEST_F(HiringScreenTest, TheBackIconReturnsAndComingBackKeepsThePageButCountsFromTheFirst)
{
    newGame();
    // The shield selection screen is shown first, so the back icon has a screen to return to.
    EventBus::requestShieldSelectScreen.dispatch();
    auto& recruits = openAgency();
    click(*screen->backButton);
    EXPECT_EQ(shownScreen(), main->screenSwitcher->screenShieldSelect);

    openAgency();
    next();
    next();
    app.pressKey(KEY_ESCAPE);
    ASSERT_TRUE(shown<PauseScreen>());
    // This returns to the hiring screen without sending requestHiringScreen again, so the page is
    // not refilled.
    EventBus::requestLastScreen.dispatch(); // the game menu's "Continue"
    ASSERT_EQ(shownScreen(), screen);
    EXPECT_EQ(position(), "Resumé\n#3 of 16");
    // The counter text still reads #3 while displayPosition is back at 0, so the next click shows
    // #2, index 1.
    EXPECT_EQ(screen->displayPosition, 0);
    next();
    EXPECT_EQ(position(), "Resumé\n#2 of 16");
    EXPECT_EQ(screen->maid, recruits[1]);
}

} // namespace
} // namespace maid::test
