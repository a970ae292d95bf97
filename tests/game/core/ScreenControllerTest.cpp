/*
 * Tests ScreenController on a headless app. The suite covers how set-up orders the stage, the
 * history of shown screens, how refused or nested changes leave the old screen in place, the
 * background fill, centring and scaling of the 960 by 540 screen, key forwarding and extra layers.
 * The fixture clears all EventBus listeners and makes fresh global Settings around each test,
 * because the controller answers bus signals and reads Main::settings. Tests look for each
 * TestScreen's artwork in the screen layer and read its setupCount and hiddenCount. App time is
 * advanced with step or stepSeconds so fades and scale animations can finish.
 */
#include "game/core/ScreenController.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/model/Settings.h"
#include "game/screens/TestScreen.h"

#include "platform/app/HeadlessApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace maid {
namespace {

using pf::display::KeyboardEvent;
using test::TestScreen;

class ScreenControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clearing the bus first means dispatches in a test reach no handlers left by earlier
        // tests.
        EventBus::removeAllListeners();
        Main::settings = std::make_shared<Settings>();
        controller->setup(app.stage());
    }
    void TearDown() override
    {
        EventBus::removeAllListeners();
        Main::settings.reset();
    }

    // Each history entry is cast to TestScreen, so this helper only fits tests whose history holds
    // TestScreens.
    std::vector<std::string> historyNames() const
    {
        std::vector<std::string> names;
        for (const auto& screen : controller->get_screenHistory())
            names.push_back(std::static_pointer_cast<TestScreen>(screen)->name());
        return names;
    }
    const std::vector<pf::display::GraphicsShape>& fill() const
    {
        return controller->get_backgroundFill()->graphics().shapes();
    }
    // Waits out the fade-in so the screen's artwork reaches full alpha before the test goes on.
    void showScreenAndSettle(const std::shared_ptr<Screen>& screen)
    {
        controller->showScreen(screen);
        app.stepSeconds(Screen::FADE_IN_SECONDS);
    }
    // The screen's centre (480, 270), scaled, must sit at the stage centre. At 1920 by 1080 and
    // scale 2, x = 960 - 2 * 480 = 0.
    void expectCentred()
    {
        auto zoom = controller->get_zoomContainer();
        EXPECT_DOUBLE_EQ(zoom->scaleX(), zoom->scaleY());
        EXPECT_DOUBLE_EQ(zoom->x(), app.stage()->stageWidth() * 0.5 - zoom->scaleX() * 480);
        EXPECT_DOUBLE_EQ(zoom->y(), app.stage()->stageHeight() * 0.5 - zoom->scaleY() * 270);
    }

    pf::app::HeadlessApp app;
    std::shared_ptr<ScreenController> controller = std::make_shared<ScreenController>();
    std::shared_ptr<TestScreen> a = TestScreen::make("a");
    // b has its own background colour. a gives none and so gets the default.
    std::shared_ptr<TestScreen> b = TestScreen::make("b", 0xFF611B);
};

// The fill sits under the zoom container, and the screen layer is the container's first child.
TEST_F(ScreenControllerTest, SetupPutsTheFillThenTheZoomContainerOnTheStage)
{
    auto& children = app.stage()->children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], controller->get_backgroundFill());
    EXPECT_EQ(children[1], controller->get_zoomContainer());
    EXPECT_EQ(controller->get_zoomContainer()->getChildAt(0), controller->get_screenLayer());
    EXPECT_TRUE(fill().empty()); // set-up neither paints nor scales
    EXPECT_EQ(controller->get_activeScreen(), nullptr);
}

// Showing a, b, a, b pushes each outgoing screen onto the history, repeats included. Each screen
// is set up only once, even though it is shown twice, and a is hidden each time it leaves.
TEST_F(ScreenControllerTest, ShowingReplacesTheScreenAndBackStepsWalkTheHistoryDown)
{
    controller->showScreen(a);
    controller->showScreen(b);
    controller->showScreen(a);
    controller->showScreen(b);
    EXPECT_EQ(historyNames(), (std::vector<std::string> { "a", "b", "a" }));
    EXPECT_EQ(a->setupCount, 1);
    EXPECT_EQ(b->setupCount, 1);
    EXPECT_EQ(a->hiddenCount, 2);
    ASSERT_EQ(controller->get_screenLayer()->numChildren(), 1);
    EXPECT_EQ(controller->get_screenLayer()->getChildAt(0), b->artwork);

    struct Step {
        std::shared_ptr<TestScreen> shown;
        std::vector<std::string> history;
    };
    for (const Step& step : { Step { a, { "a", "b" } }, Step { b, { "a" } }, Step { a, {} } }) {
        // Each back step pops the newest history entry and shows it, down to an empty history.
        EventBus::requestLastScreen.dispatch(b); // the payload (a sender) is ignored
        EXPECT_EQ(controller->get_activeScreen(), step.shown);
        EXPECT_EQ(historyNames(), step.history);
        EXPECT_EQ(controller->get_screenLayer()->getChildAt(0), step.shown->artwork);
    }
    try {
        // With nothing left in the history, a back step raises an error and a stays shown.
        controller->showLastScreen();
        FAIL() << "a back step with no history must fail";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No screens left in the history to show.");
    }
    EXPECT_EQ(controller->get_activeScreen(), a);
}

// Showing the current screen again raises an error. Nothing is hidden, the history is unchanged
// and the fill, cleared just before, is not repainted.
TEST_F(ScreenControllerTest, ShowingTheScreenShownFailsAndChangesNothing)
{
    controller->showScreen(a);
    controller->showScreen(b);
    controller->get_backgroundFill()->graphics().clear();
    try {
        controller->showScreen(b);
        FAIL() << "showing the shown screen must fail";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot show same screen a second time");
    }
    EXPECT_EQ(controller->get_activeScreen(), b);
    EXPECT_EQ(historyNames(), (std::vector<std::string> { "a" }));
    EXPECT_EQ(b->hiddenCount, 0);
    EXPECT_TRUE(fill().empty());
}

// A change refused when the new screen shows, when it is told what to show, or on the way
// back, also when taking the refused screen off fails too: the screen before was never left
// (not hidden, not shown anew), and the first refusal is the error reported.
TEST_F(ScreenControllerTest, ARefusedChangeLeavesTheScreenBeforeUntouchedAndReportsTheFirstError)
{
    // Each override runs TestScreen's own behaviour first, so hiddenCount still goes up before
    // hidden throws.
    struct RefusingScreen : TestScreen {
        using TestScreen::TestScreen;
        void show() override
        {
            TestScreen::show();
            if (refuseShow)
                throw std::runtime_error("Cannot show this");
        }
        void hidden() override
        {
            TestScreen::hidden();
            if (failHidden)
                throw std::runtime_error("Cannot hide this either");
        }
        bool refuseShow { false };
        bool failHidden { false };
    };
    auto refusing = std::make_shared<RefusingScreen>("refusing", 0x123456);
    showScreenAndSettle(a);
    showScreenAndSettle(refusing);
    showScreenAndSettle(b);
    // A snapshot of the change counter. It must be the same after each refused change and one
    // higher after the successful back step at the end.
    const auto changes = controller->get_screenChanges();
    // Passed as showScreen's second argument, the callable that tells the new screen what to show.
    // It fails in the same way a refusing show does.
    const auto tellRefuses = [] { throw std::runtime_error("Cannot show this"); };
    struct Case {
        std::string way;
        bool refuseShow;
        bool failHidden;
        std::function<void()> change;
    };
    const std::vector<Case> cases {
        { "its show refuses", true, false, [&] { controller->showScreen(refusing); } },
        { "told what to show, it refuses", false, false, [&] { controller->showScreen(refusing, tellRefuses); } },
        { "gone back to, its show refuses", true, false, [&] { EventBus::requestLastScreen.dispatch(); } },
        { "its show refuses and taking it off fails", true, true, [&] { controller->showScreen(refusing); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        refusing->refuseShow = c.refuseShow;
        refusing->failHidden = c.failHidden;
        // Each case must take the refused screen off exactly once more than before.
        const int refusedHidden = refusing->hiddenCount;
        try {
            c.change();
            ADD_FAILURE() << "the error must reach the caller";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Cannot show this");
        }
        EXPECT_EQ(controller->get_activeScreen(), b);
        ASSERT_EQ(controller->get_screenLayer()->numChildren(), 1);
        EXPECT_EQ(controller->get_screenLayer()->getChildAt(0), b->artwork);
        EXPECT_EQ(historyNames(), (std::vector<std::string> { "a", "refusing" }));
        EXPECT_EQ(b->hiddenCount, 0);
        // An alpha of 1 shows that b was not faded in again.
        EXPECT_EQ(b->artwork->alpha(), 1); // no fade-in starts again
        EXPECT_EQ(refusing->hiddenCount, refusedHidden + 1); // taken off again
        EXPECT_EQ(controller->get_backgroundColor(), 0xFF611B);
        EXPECT_EQ(controller->get_screenChanges(), changes);
    }
    refusing->refuseShow = false;
    refusing->failHidden = false;
    // With the flags cleared, the same back step succeeds and counts as one change.
    controller->showLastScreen();
    EXPECT_EQ(controller->get_activeScreen(), refusing);
    EXPECT_EQ(historyNames(), (std::vector<std::string> { "a" }));
    EXPECT_EQ(controller->get_screenChanges(), changes + 1);
}

// A showScreen call made from inside b's setup raises the quoted error. The whole change to b is
// then refused, so a stays shown and the screen asked for inside it is never set up.
TEST_F(ScreenControllerTest, AChangeAskedForWhileAScreenIsBroughtInIsRefusedWithIt)
{
    controller->showScreen(a);
    auto other = TestScreen::make("other");
    b->onSetup = [&] { controller->showScreen(other); };
    try {
        controller->showScreen(b);
        FAIL() << "a change within a change must fail";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot change the screen while another screen is being shown");
    }
    EXPECT_EQ(controller->get_activeScreen(), a);
    ASSERT_EQ(controller->get_screenLayer()->numChildren(), 1);
    EXPECT_EQ(controller->get_screenLayer()->getChildAt(0), a->artwork);
    EXPECT_EQ(other->setupCount, 0);
}

// With nothing registered, a next step raises an error. addScreen returns its argument. Next steps
// start at the first registered screen and wrap after the last, and each outgoing screen still
// goes onto the history.
TEST_F(ScreenControllerTest, NextScreenStartsAtTheFirstRegisteredAndWraps)
{
    EXPECT_THROW(controller->showNextScreen(), std::runtime_error); // nothing registered: no screen to show
    EXPECT_EQ(controller->addScreen(a), a);
    controller->addScreen(b);
    std::vector<std::shared_ptr<Screen>> shown;
    for (int i = 0; i < 3; ++i) {
        EventBus::requestNextScreen.dispatch();
        shown.push_back(controller->get_activeScreen());
    }
    EXPECT_EQ(shown, (std::vector<std::shared_ptr<Screen>> { a, b, a }));
    EXPECT_EQ(historyNames(), (std::vector<std::string> { "a", "b" }));
}

// b is set up while a is still the active screen, and a is hidden only once, after that.
TEST_F(ScreenControllerTest, TheIncomingScreenIsSetUpWhileTheOutgoingOneIsStillCurrent)
{
    controller->showScreen(a);
    std::shared_ptr<Screen> currentDuringSetup;
    b->onSetup = [&] { currentDuringSetup = controller->get_activeScreen(); };
    controller->showScreen(b);
    EXPECT_EQ(currentDuringSetup, a);
    EXPECT_EQ(a->hiddenCount, 1);
}

// The stored colour starts out black, so showing a black screen paints nothing until
// updateScreenSize repaints. After that the fill changes only when the colour actually changes.
TEST_F(ScreenControllerTest, TheBackgroundIsRepaintedOnlyWhenTheColourChanges)
{
    auto black = TestScreen::make("black", 0);
    controller->showScreen(black);
    EXPECT_TRUE(fill().empty()); // black is the colour already stored: nothing painted yet
    controller->updateScreenSize();
    ASSERT_EQ(fill().size(), 1u);
    EXPECT_EQ(fill()[0].fill.color, 0u);

    // A screen with no colour gives the default 0x207EFF, filled over a box of 960 by 540 here.
    controller->showScreen(a); // no colour given: the default blue
    ASSERT_EQ(fill().size(), 1u);
    EXPECT_EQ(fill()[0].fill.color, 0x207EFFu);
    EXPECT_EQ(fill()[0].box, (pf::display::Rectangle { 0, 0, 960, 540 }));

    controller->get_backgroundFill()->graphics().clear();
    // Asking for the colour already stored paints nothing. A dispatch with no payload counts as
    // black and repaints.
    EventBus::requestScreenColourChange.dispatch(0x207EFF);
    EXPECT_TRUE(fill().empty());
    EventBus::requestScreenColourChange.dispatch(); // a missing colour counts as black
    EXPECT_EQ(controller->get_backgroundColor(), 0);
    ASSERT_EQ(fill().size(), 1u);
    EXPECT_EQ(fill()[0].fill.color, 0u);
}

// Scale is min(width / 960, height / 540), kept no higher than 1 when fitting is off, and the
// screen is centred. For 800 by 600 unfitted: min(0.833, 1.11) = 0.833, x = 400 - 0.833 * 480 = 0
// and y = 300 - 0.833 * 270 = 75. For 2560 by 1080 fitted: min(2.67, 2) = 2 and x = 1280 - 960 =
// 320.
TEST_F(ScreenControllerTest, WindowSizesPlaceTheScreenCentredWithOrWithoutFitting)
{
    struct Case {
        int width, height;
        bool scaleToFit;
        double scale, x, y;
    };
    // Fitted, the whole screen shows: a window wider than the screen's proportion leaves
    // bands at the sides, a taller one above and below. Unfitted, it shows 1:1 where the
    // window holds it whole and as fitted where the window is smaller, never cut.
    const double wideScale = 800.0 / 540;
    const double smallScale = 800.0 / 960;
    const Case cases[] = {
        { 1920, 1080, false, 1.0, 480, 270 },
        { 960, 540, false, 1.0, 0, 0 },
        { 1024, 540, false, 1.0, 32, 0 },
        { 640, 360, false, 640.0 / 960, 0, 0 },
        { 800, 600, false, smallScale, 0, 75 },
        { 1280, 400, false, 400.0 / 540, 640 - 400.0 / 540 * 480, 0 },
        { 900, 1080, false, 900.0 / 960, 0, 540 - 900.0 / 960 * 270 },
        { 1920, 800, true, wideScale, 960 - wideScale * 480, 0 },
        { 2560, 1080, true, 2.0, 320, 0 },
        { 3840, 1080, true, 2.0, 960, 0 },
        { 1920, 1200, true, 2.0, 0, 60 },
        { 960, 540, true, 1.0, 0, 0 },
    };
    showScreenAndSettle(a);
    for (const Case& c : cases) {
        // The setting is changed before the resize, and SCALE_SECONDS of app time pass, so the
        // scale animation ends at its target.
        Main::settings->scaleToFit = c.scaleToFit;
        app.host().resize(c.width, c.height);
        app.stepSeconds(ScreenController::SCALE_SECONDS);
        auto zoom = controller->get_zoomContainer();
        EXPECT_DOUBLE_EQ(controller->get_scale(), c.scale) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(zoom->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(zoom->x(), c.x) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(zoom->y(), c.y) << c.width << "x" << c.height;
        ASSERT_EQ(fill().size(), 1u);
        // The fill always covers the whole window, bands included.
        EXPECT_EQ(fill()[0].box, (pf::display::Rectangle { 0, 0, double(c.width), double(c.height) }));
    }
}

// changeDisplayScaling starts an animation from the old scale, and the screen stays centred on
// every frame. A resize during the animation starts a new one from the scale reached so far: 1440
// by 810 ends at 1.5, since both 1440 / 960 and 810 / 540 are 1.5. loadGameSettingsComplete also
// applies the setting again.
TEST_F(ScreenControllerTest, TurningFittingOnAnimatesTheScaleAndKeepsTheScreenCentred)
{
    showScreenAndSettle(a);
    app.host().resize(1920, 1080);
    Main::settings->scaleToFit = true;
    EventBus::changeDisplayScaling.dispatch();
    EXPECT_DOUBLE_EQ(controller->get_scale(), 1.0); // the animation starts from the old scale
    expectCentred();
    app.step(2);
    double reached = controller->get_scale();
    EXPECT_GT(reached, 1.0);
    EXPECT_LT(reached, 2.0);
    expectCentred();

    app.host().resize(1440, 810); // a new animation from the scale reached
    EXPECT_DOUBLE_EQ(controller->get_scale(), reached);
    app.step();
    expectCentred();
    app.stepSeconds(ScreenController::SCALE_SECONDS);
    EXPECT_DOUBLE_EQ(controller->get_scale(), 1.5);
    expectCentred();

    Main::settings->scaleToFit = false;
    EventBus::loadGameSettingsComplete.dispatch(Main::settings);
    app.stepSeconds(ScreenController::SCALE_SECONDS);
    EXPECT_DOUBLE_EQ(controller->get_scale(), 1.0);
    expectCentred();
}

// A key released before any screen is shown goes nowhere. A shown TestScreen passes the same event
// object on to requestGlobalKeyHandle, and a KeylessTestScreen passes nothing.
TEST_F(ScreenControllerTest, KeysGoToTheShownScreenWhichPassesThemOnUnlessItIgnoresKeys)
{
    std::vector<pf::rt::Object*> passedOn;
    EventBus::requestGlobalKeyHandle.add(
        Listener([&](const Dynamic& event) { passedOn.push_back(event.asObject().get()); }));
    auto key = std::make_shared<KeyboardEvent>(KeyboardEvent::KEY_UP, 27, 0, false);

    EventBus::keyUp.dispatch(key); // before any screen: ignored
    EXPECT_TRUE(passedOn.empty());
    controller->showScreen(a);
    EventBus::keyUp.dispatch(key);
    EXPECT_EQ(passedOn, (std::vector<pf::rt::Object*> { key.get() }));

    controller->showScreen(std::make_shared<test::KeylessTestScreen>("settings"));
    EventBus::keyUp.dispatch(key);
    EXPECT_EQ(passedOn.size(), 1u);
}

// Layers go into the zoom container above the screen layer, so they scale with the screens and
// stay put when the screen changes. Adding a layer again moves it to the top, which puts messages
// above overlay.
TEST_F(ScreenControllerTest, LayersStayAboveTheScreensAndScaleWithThem)
{
    auto messages = std::make_shared<pf::display::Sprite>();
    auto overlay = std::make_shared<pf::display::Sprite>();
    controller->showScreen(a);
    controller->addLayer(messages);
    controller->addLayer(overlay);
    controller->showScreen(b);
    controller->addLayer(messages); // added again: moves to the top
    auto zoom = controller->get_zoomContainer();
    ASSERT_EQ(zoom->numChildren(), 3);
    EXPECT_EQ(zoom->getChildAt(0), controller->get_screenLayer());
    EXPECT_EQ(zoom->getChildAt(1), overlay);
    EXPECT_EQ(zoom->getChildAt(2), messages);
}

} // namespace
} // namespace maid
