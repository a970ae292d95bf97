// The message queue: one notice at a time, sliding up from below the bottom edge, resting and
// fading out, a long one in a taller box; at most six waiting, later requests dropped; the global
// keys' messages.
#include "game/controller/MessageController.h"

#include "game/controller/EventBus.h"
#include "game/controller/KeyController.h"
#include "game/core/ScreenController.h"
#include "game/screens/TestScreen.h"
#include "game/ui/MessageUI.h"
#include "game/ui/TableComponentFixture.h"

#include "platform/display/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace maid {
namespace {

// Builds on the table component fixture, whose app steps frames and keeps the clock in
// milliseconds; each test starts with no notice shown.
class MessageControllerTest : public test::TableComponentFixture {
protected:
    void SetUp() override
    {
        TableComponentFixture::SetUp();
        // Screens are set up on the stage before the message controller is given them, because the
        // tests look for the message box among the zoom container's children.
        screens->setup(app.stage());
        messages->setup(screens);
    }
    // One notice as watch saw it: its text when it appeared, the clock then, and goneAt left at -1
    // until it is seen leaving.
    struct Notice {
        std::string text;
        int64_t startedAt;
        int64_t goneAt { -1 };
    };

    // The message box artwork; it has a parent only while a notice is on stage.
    const pf::display::Sprite& box() const { return *messages->get_messageDisplay()->artwork; }
    // True when the box is the last child of the zoom container, which the tests take as drawn
    // above every screen.
    bool boxOnTop() const
    {
        const auto& layers = screens->get_zoomContainer()->children();
        return !layers.empty() && layers.back() == messages->get_messageDisplay()->artwork;
    }
    // Steps frames for `seconds`, noting each notice as it starts (the box placed below the
    // edge again) and as it goes.
    std::vector<Notice> watch(double seconds, std::vector<Notice> notices = {})
    {
        // A notice ends when the box leaves the stage or jumps back down below the edge (a larger
        // y), and the next one starts on that same frame, so a follower's startedAt equals the
        // previous goneAt.
        bool wasShown = box().parent() != nullptr;
        double lastY = box().y();
        auto note = [&] {
            bool shown = box().parent() != nullptr;
            if (wasShown && (!shown || box().y() > lastY))
                notices.back().goneAt = app.now();
            if (shown && (!wasShown || box().y() > lastY))
                notices.push_back({ messages->get_messageDisplay()->messageText->text(), app.now() });
            wasShown = shown;
            lastY = box().y();
        };
        // A notice already showing when watching begins is recorded as starting now, so its
        // startedAt is the watch start and not its real start; callers that pass notices in keep
        // their earlier record instead.
        if (wasShown && notices.empty())
            notices.push_back({ messages->get_messageDisplay()->messageText->text(), app.now() });
        // Seconds become milliseconds, truncated: watch(7 * 4.5 + 1) runs to 32500 ms past now.
        int64_t end = app.now() + int64_t(seconds * 1000);
        while (app.now() < end) {
            app.step();
            note();
        }
        return notices;
    }

    std::shared_ptr<ScreenController> screens = std::make_shared<ScreenController>();
    std::shared_ptr<MessageController> messages = std::make_shared<MessageController>();
};

TEST_F(MessageControllerTest, ANoticeSlidesUpRestsTwoSecondsAndFadesOutInFourAndAHalfSeconds)
{
    EXPECT_FALSE(box().parent());
    EventBus::requestMessageShow.dispatch("Welcome back master!");
    EXPECT_TRUE(messages->get_animating());
    EXPECT_TRUE(boxOnTop());
    EXPECT_EQ(messages->get_messageDisplay()->messageText->text(), "Welcome back master!");
    const double h = box().height();
    // The box's y is its centre, so 540 + h / 2 puts its top exactly on the bottom edge: the top
    // is 540 + h / 2 - h / 2 = 540.
    const double below = 540 + h / 2; // wholly below the bottom edge
    EXPECT_EQ(box().x(), 480);
    EXPECT_EQ(box().y(), below);

    int64_t restedAt = -1, fadingAt = -1, goneAt = -1;
    double lastY = box().y();
    // The 6000 ms bound stops the loop if the box never leaves.
    while (goneAt < 0 && app.now() < 6000) {
        app.step();
        int64_t t = app.now();
        if (!box().parent()) {
            goneAt = t;
            break;
        }
        if (t < 400) {
            EXPECT_EQ(box().y(), below) << t; // the delay before the slide
        }
        EXPECT_LE(box().y(), lastY) << t; // only ever up
        lastY = box().y();
        // Rest is the first frame with y at 520; the bounds below allow up to one frame past 1400
        // ms.
        if (restedAt < 0 && box().y() == 520)
            restedAt = t;
        if (fadingAt < 0 && box().alpha() < 1)
            fadingAt = t;
        if (fadingAt < 0) {
            EXPECT_TRUE(box().isShown()) << t;
        }
    }
    // Each stage ends on the first frame at or after its time (frames come every 41.7 ms).
    EXPECT_GE(restedAt, 1400);
    EXPECT_LT(restedAt, 1442);
    EXPECT_GT(fadingAt, 3500);
    EXPECT_LT(fadingAt, 3600);
    // Gone between 4500 and 4626 ms, that is at most three frames late.
    EXPECT_GE(goneAt, 4500);
    EXPECT_LT(goneAt, 4500 + 3 * 42);
    EXPECT_FALSE(messages->get_animating());
    EXPECT_EQ(box().alpha(), 0);
}

TEST_F(MessageControllerTest, ALongNoticeGrowsUpwardStartingWhollyBelowTheEdgeAndRestingOnTheSameBottom)
{
    const std::string texts[] = { "Welcome back master!",
        "The game was not saved: Could not open /home/a-long-user-name/.local/share/vorrelt "
        "games/Quenmoor/net.vorrelt.games.maid.saves.sol: Not a directory; the file is left as it is" };
    std::vector<pf::display::Rectangle> atRest;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // Each text is shown in turn, the second only after the first has left the stage.
        EventBus::requestMessageShow.dispatch(text);
        EXPECT_EQ(box().getBounds().y, 540); // its top on the bottom edge
        // 0.3 s is still inside the 400 ms delay; 0.3 + 1.2 = 1.5 s is past the 1400 ms rest.
        app.stepSeconds(0.3);
        EXPECT_EQ(box().getBounds().y, 540) << "still hidden while the slide waits";
        app.stepSeconds(1.2);
        ASSERT_EQ(box().y(), 520);
        atRest.push_back(box().getBounds());
        // 3.5 more seconds bring the clock to 5 s, past the latest end at 4626 ms.
        watch(3.5);
        ASSERT_FALSE(box().parent());
    }
    EXPECT_LT(atRest[1].y, atRest[0].y); // taller
    EXPECT_EQ(atRest[1].y + atRest[1].height, atRest[0].y + atRest[0].height);
}

TEST_F(MessageControllerTest, SixRequestsWaitTheSeventhIsDroppedAndEachFollowsTheLastWithoutAGap)
{
    // "1" is shown at once, "2" to "7" fill the six waiting places and "8" is dropped.
    for (const char* text : { "1", "2", "3", "4", "5", "6", "7", "8" })
        EventBus::requestMessageShow.dispatch(text);
    EXPECT_EQ(messages->get_queue(), (std::deque<std::string> { "2", "3", "4", "5", "6", "7" }));

    // Seven notices of at most 4626 ms each fit in 32500 ms.
    auto notices = watch(7 * 4.5 + 1);
    ASSERT_EQ(notices.size(), 7u);
    for (size_t i = 0; i < notices.size(); ++i) {
        EXPECT_EQ(notices[i].text, std::to_string(i + 1));
        int64_t length = notices[i].goneAt - notices[i].startedAt;
        EXPECT_GE(length, 4500) << i;
        EXPECT_LT(length, 4500 + 3 * 42) << i;
        if (i > 0) {
            EXPECT_EQ(notices[i].startedAt, notices[i - 1].goneAt) << i; // the next starts at once
        }
    }
    EXPECT_FALSE(box().parent());
    EXPECT_TRUE(messages->get_queue().empty());
}

TEST_F(MessageControllerTest, ARequestWhileTheLastWaitingTextIsShownStartsWhenThatOneHasGone)
{
    EventBus::requestMessageShow.dispatch("Saved");
    EventBus::requestMessageShow.dispatch("Saved"); // the same text again is shown again
    // Five seconds cover the first notice and the start of the second.
    auto notices = watch(5);
    ASSERT_EQ(notices.size(), 2u);
    EventBus::requestMessageShow.dispatch(""); // shows the empty box for the full time
    EventBus::requestMessageShow.dispatch(42); // a payload that is not text, in its text form
    // The notices so far are passed in, so the second one gets its goneAt instead of being
    // recorded again; 5 + 15 = 20 s covers all four.
    notices = watch(15, notices);
    ASSERT_EQ(notices.size(), 4u);
    const char* texts[] = { "Saved", "Saved", "", "42" };
    for (size_t i = 0; i < notices.size(); ++i) {
        EXPECT_EQ(notices[i].text, texts[i]) << i;
        EXPECT_GE(notices[i].goneAt - notices[i].startedAt, 4500) << i;
    }
    EXPECT_EQ(notices[2].startedAt, notices[1].goneAt);
}

TEST_F(MessageControllerTest, ANoticeStaysOnTopAndRunsWhileScreensChange)
{
    auto first = screens->addScreen(test::TestScreen::make("first"));
    auto second = screens->addScreen(test::TestScreen::make("second"));
    screens->showScreen(first);
    EventBus::requestMessageShow.dispatch("Welcome back master!");
    app.stepSeconds(1);
    screens->showScreen(second);
    EXPECT_TRUE(boxOnTop());
    auto notices = watch(4);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_GE(notices[0].goneAt, 4500);
    EXPECT_LT(notices[0].goneAt, 4500 + 3 * 42);
}

TEST_F(MessageControllerTest, TheEndAndUpKeysShowTheirMessagesAndAnEighthQuickPressIsDropped)
{
    auto keys = std::make_shared<KeyController>();
    // The key controller is set up on the same stage the app steps and presses keys on.
    keys->setup(app.stage());
    screens->showScreen(screens->addScreen(test::TestScreen::make("title")));

    app.pressKey(pf::display::Keyboard::UP);
    EXPECT_EQ(messages->get_messageDisplay()->messageText->text(), "Up, up, and away!");
    // Five seconds let the UP notice finish, so the END presses start with an empty queue.
    watch(5);
    for (int press = 0; press < 8; ++press)
        app.pressKey(pf::display::Keyboard::END);
    // The first END press is shown, the next six wait and the eighth is dropped, giving seven
    // notices.
    auto notices = watch(7 * 4.5 + 1);
    ASSERT_EQ(notices.size(), 7u);
    for (const auto& notice : notices)
        EXPECT_EQ(notice.text, "The end is nigh!");
}

} // namespace
} // namespace maid
