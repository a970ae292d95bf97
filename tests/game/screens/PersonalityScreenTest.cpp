// The personality page through the real start-up: its controls, the maid it opens on and
// paging through the residents, what the page tells of her and of the estate, firing her,
// and the ways back to the estate screen.
#include "game/screens/PersonalityScreen.h"

#include "game/controller/ScreenSwitcher.h"
#include "game/dbvos/AssetRow.h"
#include "game/dbvos/EstateTypeRow.h"
#include "game/dbvos/SkillRow.h"
#include "game/screens/MaidListScreen.h"
#include "game/screens/StaffFixture.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/CoreStatsUI.h"
#include "game/ui/HeartUI.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/MaidPageUI.h"
#include "game/ui/MaidRowUI.h"
#include "game/ui/MaidUI.h"
#include "game/ui/SkillIconsUI.h"
#include "game/ui/SliderUI.h"
#include "game/ui/TextUI.h"
#include "platform/assets/Assets.h"

#include <cmath>

namespace maid::test {
namespace {

// Tests hire named residents into a fresh game, open the personality page with a request whose
// payload is the maid, and read the page's text fields through the helpers below.
class PersonalityScreenTest : public StaffFixture {
protected:
    // The page is found by asking which screen is shown; throwing here ends a test that got no
    // page instead of letting it use a null pointer.
    std::shared_ptr<PersonalityScreen> open(const std::shared_ptr<Maid>& maid)
    {
        EventBus::requestPersonalityScreen.dispatch(maid);
        auto page = shown<PersonalityScreen>();
        if (!page)
            throw std::runtime_error("The personality page is not shown");
        return page;
    }
    // A new game at Brides Bay with these residents, hired in this order.
    std::vector<std::shared_ptr<Maid>> residents(const std::vector<std::string>& names)
    {
        // Each call starts a new game, so a loop of cases gets the same fresh residents every
        // time.
        newGame({ BRIDES_BAY });
        return employ(names, BRIDES_BAY);
    }
    // The position line holds the word Employed, a line break, and the maid's place among her
    // estate's residents, such as "#2 of 3".
    static std::string positionLine(const PersonalityScreen& page) { return page.page->textHired->getText(); }
    static std::string nameLine(const PersonalityScreen& page) { return page.page->textName->getText(); }
    static std::string housingLine(const PersonalityScreen& page)
    {
        // Housing is written as used over room, with a leading space, e.g. " 1/4" for one resident
        // of four places.
        return page.page->coreStats->textHousingUsed->getText();
    }
};

TEST_F(PersonalityScreenTest, TheControlsStandInTheirPlacesAboveTheBackground)
{
    auto ada = residents({ "Ada" }).front();
    auto page = open(ada);
    EXPECT_EQ(page->backgroundColor, 0x207EFF);

    // Children are listed from the back, so the background comes first and the page's own artwork
    // lies above both buttons.
    const auto& children = page->artwork->children();
    const std::shared_ptr<pf::display::DisplayObject> order[]
        = { page->background, page->backButton->artwork, page->fireButton->artwork, page->page->artwork };
    ASSERT_EQ(children.size(), std::size(order));
    for (size_t i = 0; i < std::size(order); ++i)
        EXPECT_EQ(children[i], order[i]) << i;

    const auto& back = *page->backButton->artwork;
    const auto& icon = *page->page->headingPicture;
    struct Placed {
        const char* name;
        const pf::display::DisplayObject& object;
        double x, y;
    };
    const Placed placed[] = {
        { "back", back, std::floor(back.width() / 2 + 20 + 0.5), std::floor(540 - back.height() / 2 - 20 + 0.5) },
        { "fire", *page->fireButton->artwork, 805, 168 },
        { "page", *page->page->artwork, 0, 0 },
        { "estate icon", icon, 224 - std::floor(icon.width() / 2 + 0.5), 82 - std::floor(icon.height() / 2 + 0.5) },
    };
    for (const Placed& p : placed) {
        EXPECT_EQ(p.object.x(), p.x) << p.name;
        EXPECT_EQ(p.object.y(), p.y) << p.name;
    }
    EXPECT_TRUE(page->fireButton->isShort);
    // The title colour is cast to int32_t so that it compares with the hex literal.
    EXPECT_EQ(static_cast<int32_t>(page->page->textTitle->text->defaultTextFormat().color), 0xFFFFFF);
}

TEST_F(PersonalityScreenTest, PagingWrapsRoundTheResidentsAndEveryShowOpensOnTheMaidAskedFor)
{
    // Opening on the middle maid shows paging both forward and back from a place that is neither
    // end.
    auto maids = residents({ "Ada", "Beatrice", "Cora" });
    auto page = open(maids[1]);
    EXPECT_EQ(positionLine(*page), "Employed\n#2 of 3");
    EXPECT_EQ(nameLine(*page), "Beatrice");

    struct Step {
        const char* button;
        const char* position;
        const char* name;
    };
    // From #2 of 3, Next goes to 3, Next again wraps to 1, and Previous from 1 wraps back to 3.
    const Step steps[] = {
        { "Next", "Employed\n#3 of 3", "Cora" },
        { "Next", "Employed\n#1 of 3", "Ada" },
        { "Previous", "Employed\n#3 of 3", "Cora" },
    };
    for (const Step& step : steps) {
        clickText(step.button);
        EXPECT_EQ(positionLine(*page), step.position) << step.button;
        EXPECT_EQ(nameLine(*page), step.name) << step.button;
        EXPECT_EQ(page->currentMaid->name, step.name);
    }
    EXPECT_EQ(Main::saves->activeGame->currentMaid, maids[1]); // paging is the page's own

    // Pausing and choosing Continue shows the page again; it opens on Beatrice, the game's current
    // maid, not on Cora, where the paging stopped.
    EventBus::requestGamePause.dispatch();
    clickText("Continue");
    ASSERT_EQ(shownScreen(), page);
    EXPECT_EQ(positionLine(*page), "Employed\n#2 of 3");
    EXPECT_EQ(nameLine(*page), "Beatrice");
}

TEST_F(PersonalityScreenTest, ThePageTellsOfTheMaidShownAndOfHerEstate)
{
    auto ada = residents({ "Ada" }).front();
    // Skill rows 2 and 5 are expected to read as "Cooking, Finance" on the skills line and as two
    // skill icons.
    ada->skills = { Main::dataModel().SKILL->getRowCast(2), Main::dataModel().SKILL->getRowCast(5) };
    auto game = Main::saves->activeGame;
    // Seven hearts are shown as the love total " 7", with a leading space.
    game->hearts = 7;
    auto page = open(ada);

    EXPECT_EQ(page->page->textTitle->getText(), "Brides Bay");
    auto iconPath = AssetRow::pathOf(estateAt(BRIDES_BAY)->getType()->get_icon());
    EXPECT_EQ(page->page->headingPicture->bitmapData(), pf::assets::Assets::getBitmapData(iconPath));
    EXPECT_EQ(page->page->coreStats->textLoveTotal->getText(), " 7");
    EXPECT_EQ(housingLine(*page), " 1/4");

    EXPECT_EQ(positionLine(*page), "Employed\n#1 of 1");
    EXPECT_EQ(nameLine(*page), "Ada");
    EXPECT_EQ(page->page->textAge->getText(), ada->describeAge());
    EXPECT_EQ(page->page->textSkills->getText(), "Cooking, Finance");
    EXPECT_EQ(page->page->textSalary->getText(), ada->describeSalary());
    EXPECT_EQ(page->page->textPersonality->getText(), ada->describePersonality() + ". " + ada->describeWorkEthic());
    EXPECT_EQ(page->page->skillIcons->icons.size(), 2u);
    EXPECT_EQ(page->page->avatar->model, ada);
    // The avatar is drawn from the maid herself in pose frame 2.
    EXPECT_EQ(page->page->avatar->poseFrame, 2);

    // With one resident there is nobody to page to; Fire stays.
    EXPECT_FALSE(page->page->previousButton->artwork->visible());
    EXPECT_FALSE(page->page->nextButton->artwork->visible());
    EXPECT_TRUE(page->fireButton->artwork->visible());

    // The meters slide to her warmth and efficiency as meters of their own would.
    EXPECT_EQ(page->page->avatar->artwork->alpha(), 0);
    // Reference meters set up with the same arguments and values give the positions the page's
    // meters must reach, so no pixel position is written into the test.
    SliderUI warmth, efficiency;
    warmth.setup(60, "img/hiring/warmth_meter.png");
    efficiency.setup(30, "img/hiring/efficiency_meter.png");
    warmth.setValue(ada->calculateWarmth());
    efficiency.setValue(ada->calculateEfficiency());
    // After 1.2 seconds the avatar has faded from alpha 0 to 1 and both meters have slid to their
    // places.
    app.stepSeconds(1.2);
    EXPECT_EQ(page->page->avatar->artwork->alpha(), 1);
    EXPECT_EQ(page->page->warmthSlider->position->x(), warmth.position->x());
    EXPECT_EQ(page->page->efficiencySlider->position->x(), efficiency.position->x());
}

TEST_F(PersonalityScreenTest, FiringTheMaidShownTellsThePlayerAndShowsTheMaidNowInHerPlace)
{
    struct Case {
        size_t opened;
        const char* nameAfter;
        const char* positionAfter;
    };
    // Firing Beatrice at #2 leaves Cora in that place as #2 of 2; firing Cora, the last, wraps the
    // page round to Ada at #1 of 2.
    const Case cases[] = {
        { 1, "Cora", "Employed\n#2 of 2" },
        { 2, "Ada", "Employed\n#1 of 2" },
    };
    // Watching starts once for all cases; the log is cleared in each case before the Fire click.
    watchRequests();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        auto maids = residents({ "Ada", "Beatrice", "Cora" });
        auto page = open(maids[c.opened]);
        log.entries.clear();
        clickText("Fire");
        // The fire request comes last in the log, and its payload is the maid fired.
        EXPECT_EQ(log.signals(),
            (std::vector<std::string> {
                "requestAutoSave", "requestMessageShow", "hiringChanged", "maidFired", "requestFireMaid" }));
        EXPECT_EQ(log.entries.back().payload.as<Maid>(), maids[c.opened]);
        EXPECT_EQ(log.messages(),
            (std::vector<std::string> { "Commiserations, " + maids[c.opened]->name + " has been fired." }));
        EXPECT_EQ(shownScreen(), page);
        EXPECT_EQ(nameLine(*page), c.nameAfter);
        EXPECT_EQ(positionLine(*page), c.positionAfter);
        // Housing drops from three used to two of four places.
        EXPECT_EQ(housingLine(*page), " 2/4");
        EXPECT_EQ(Main::saves->activeGame->hiredMaids.size(), 2u);
    }
}

TEST_F(PersonalityScreenTest, FiringTheOnlyResidentReturnsToTheEstateLookedAt)
{
    // With one resident, firing her leaves the estate empty, so the page hands over to the estate
    // screen instead of paging on.
    auto ada = residents({ "Ada" }).front();
    auto page = open(ada);
    watchRequests();
    clickText("Fire");
    auto estateScreen = shown<EstateScreen>();
    ASSERT_TRUE(estateScreen);
    EXPECT_EQ(Main::saves->activeGame->currentEstate, estateAt(BRIDES_BAY));
    EXPECT_TRUE(Main::saves->activeGame->hiredMaids.empty());
    // The page shows nobody, not the maid just fired.
    EXPECT_EQ(nameLine(*page), "No maids employed");
    EXPECT_EQ(positionLine(*page), "Employed\n#1 of 1") << "the position line stays as it was";
    EXPECT_EQ(page->page->avatar->artwork->alpha(), 0);
    // Compared with firing a maid who has housemates, a request for the estate screen is logged
    // between hiringChanged and maidFired.
    EXPECT_EQ(log.signals(),
        (std::vector<std::string> { "requestAutoSave", "requestMessageShow", "hiringChanged", "requestEstateScreen",
            "maidFired", "requestFireMaid" }));
    // The fourth entry, the estate request, carries Brides Bay, the estate being looked at.
    EXPECT_EQ(log.entries[3].payload.as<Estate>(), estateAt(BRIDES_BAY));
}

// Once her estate has nobody left, the page holds and shows nobody: opened again, its Fire
// dismisses no one.
TEST_F(PersonalityScreenTest, AfterTheLastResidentIsFiredTheEmptyPageFiresNobody)
{
    auto ada = residents({ "Ada" }).front();
    auto page = open(ada);
    clickText("Fire");
    ASSERT_TRUE(shown<EstateScreen>());
    // The page now holds no maid, not the one just fired.
    EXPECT_FALSE(page->currentMaid);

    // Opening with no maid shows an empty page: no name and an empty age line.
    open(nullptr);
    EXPECT_EQ(nameLine(*page), "No maids employed");
    EXPECT_EQ(page->page->textAge->getText(), "");
    watchRequests();
    clickText("Fire");
    // Firing from the empty page sends no request at all, not even the auto-save.
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(shownScreen(), page);
    EXPECT_TRUE(Main::saves->activeGame->hiredMaids.empty());
}

TEST_F(PersonalityScreenTest, TheBackIconAsksForTheEstateLookedAt)
{
    auto maids = residents({ "Ada", "Beatrice" });
    auto page = open(maids[0]);
    watchRequests();
    // The back icon is clicked as an object, with no text to find it by.
    click(*page->backButton);
    ASSERT_EQ(log.signals(), (std::vector<std::string> { "requestEstateScreen" }));
    // The estate request carries the estate being looked at.
    EXPECT_EQ(log.entries[0].payload.as<Estate>(), estateAt(BRIDES_BAY));
    EXPECT_TRUE(shown<EstateScreen>());
}

// Chosen in the maid list, a maid of another estate than the one looked at is the maid shown,
// among her own estate's residents, and the one Fire dismisses.
TEST_F(PersonalityScreenTest, AMaidOfAnotherEstateChosenInTheMaidListIsTheOneShownAndFired)
{
    auto game = newGame({ BRIDES_BAY, CARDIFF });
    auto atBridesBay = employ({ "Ada", "Beatrice" }, BRIDES_BAY);
    auto atCardiff = employ({ "Cora" }, CARDIFF);
    // Cardiff is the estate being looked at, so the page has to follow the chosen maid's estate
    // rather than the one in view.
    ASSERT_EQ(game->currentEstate, estateAt(CARDIFF));
    EventBus::requestMaidListScreen.dispatch();
    auto list = shown<MaidListScreen>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->maidRows[2]->model, atBridesBay[1]); // Cora, then Ada and Beatrice
    click(*list->maidRows[2]);
    clickText("View Info");

    auto page = shown<PersonalityScreen>();
    ASSERT_TRUE(page);
    EXPECT_EQ(nameLine(*page), "Beatrice");
    // Beatrice is shown as second of Brides Bay's two residents, and the title and housing are
    // those of Brides Bay, not of Cardiff.
    EXPECT_EQ(positionLine(*page), "Employed\n#2 of 2");
    EXPECT_EQ(page->page->textTitle->getText(), "Brides Bay");
    EXPECT_EQ(housingLine(*page), " 2/4");

    watchRequests();
    clickText("Fire");
    EXPECT_EQ(log.messages(), (std::vector<std::string> { "Commiserations, Beatrice has been fired." }));
    EXPECT_EQ(namesOf(game->hiredMaids), (std::vector<std::string> { "Ada", "Cora" }));
    // After the firing Ada is the only one left at Brides Bay, so she fills the page as #1 of 1.
    EXPECT_EQ(nameLine(*page), "Ada");
    EXPECT_EQ(positionLine(*page), "Employed\n#1 of 1");
    EXPECT_EQ(game->currentEstate, estateAt(CARDIFF)); // the estate looked at stays

    click(*page->backButton);
    // Back leads to the estate screen of Cardiff, the estate looked at, not of Brides Bay.
    ASSERT_TRUE(shown<EstateScreen>());
    EXPECT_EQ(game->currentEstate, estateAt(CARDIFF));
}

TEST_F(PersonalityScreenTest, FireDoesNothingWhileThePageShowsNoMaid)
{
    newGame({ BRIDES_BAY });
    // A new game with no one hired leaves the page with no maid to show.
    auto page = open(nullptr); // no resident, so the page shows nobody
    EXPECT_EQ(nameLine(*page), "No maids employed");
    EXPECT_FALSE(page->currentMaid);
    watchRequests();
    clickText("Fire");
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(shownScreen(), page);
}

} // namespace
} // namespace maid::test
