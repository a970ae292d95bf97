/*
 * Tests the Screen base class, mostly through TestScreen, on a headless app with a fresh event
 * bus. It covers the colour request and fade-in on every show, the set-up running only once, the
 * base set-up throwing, and how center places a box. SetUp clears all bus listeners and records
 * each requestScreenColourChange payload as an int, so colours lists one entry per show, in order.
 * TearDown clears the bus again so no listener outlives the test.
 */
#include "game/screens/Screen.h"

#include "game/controller/EventBus.h"
#include "game/screens/TestScreen.h"

#include "platform/app/HeadlessApp.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

namespace maid {
namespace {

using test::TestScreen;

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EventBus::removeAllListeners();
        EventBus::requestScreenColourChange.add(
            Listener([this](const Dynamic& colour) { colours.push_back(colour.asInt()); }));
    }
    void TearDown() override { EventBus::removeAllListeners(); }

    pf::app::HeadlessApp app;
    std::vector<int32_t> colours;
};

TEST_F(ScreenTest, EveryShowFadesInAndRequestsTheColourButSetsUpOnce)
{
    // The plain screen gives no colour, so its show requests 0x207EFF, while orange requests its
    // own 0xFF611B.
    auto plain = TestScreen::make("plain");
    auto orange = TestScreen::make("orange", 0xFF611B);
    for (int round = 0; round < 2; ++round) {
        plain->show();
        orange->show();
    }
    // Two rounds make four shows and four colour requests, alternating, yet setupCount stays at 1.
    EXPECT_EQ(colours, (std::vector<int32_t> { 0x207EFF, 0xFF611B, 0x207EFF, 0xFF611B }));
    EXPECT_EQ(plain->setupCount, 1);
    EXPECT_TRUE(plain->get_setupFlag());
    // The set-up puts the background first, beneath everything else the screen adds.
    EXPECT_EQ(plain->artwork->getChildAt(0), plain->background);

    // Right after show the artwork is fully transparent; the fade-in starts from alpha 0.
    EXPECT_DOUBLE_EQ(plain->artwork->alpha(), 0);
    app.step(11); // 458 ms
    EXPECT_EQ(plain->showCompleteCount, 0);
    EXPECT_LT(plain->artwork->alpha(), 1);
    app.step(); // 500 ms: the first frame at or after the fade's end
    EXPECT_EQ(plain->showCompleteCount, 1);
    EXPECT_DOUBLE_EQ(plain->artwork->alpha(), 1);
}

TEST_F(ScreenTest, TheBaseSetupIsAbstract)
{
    // The bare Screen has no set-up override, so its show throws. The set-up flag stays false and
    // backgroundColor stays 0.
    auto screen = std::make_shared<Screen>();
    try {
        screen->show();
        FAIL() << "the base set-up must throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Abstract method, requires an override in a sub class.");
    }
    EXPECT_FALSE(screen->get_setupFlag());
    EXPECT_EQ(screen->backgroundColor, 0);
}

TEST_F(ScreenTest, CenterRoundsTheTargetsBoxIntoTheWindowsMiddle)
{
    struct Case {
        double width, height, dx, dy, x, y;
    };
    // x = round(480 - width / 2 + dx) and y = round(270 - height / 2 + dy). For example, a 200 by
    // 100 box with dx 10.4 gives 390.4, which rounds to 390, and y 220.
    const Case cases[] = {
        { 200, 100, 0, 0, 380, 220 }, { 200, 100, 10.4, 0, 390, 220 },
        { 201, 100, 0, 0, 380, 220 }, // round(379.5) = 380
        { 200, 101, 0, -0.5, 380, 219 }, // round(219) with floor(v + 0.5)
    };
    Screen screen;
    // The centres are half of a 960 by 540 window.
    EXPECT_DOUBLE_EQ(screen.get_horizontalCenter(), 480);
    EXPECT_DOUBLE_EQ(screen.get_verticalCenter(), 270);
    for (const Case& c : cases) {
        pf::display::Shape box;
        box.graphics().beginFill(0);
        box.graphics().drawRect(0, 0, c.width, c.height);
        screen.center(box, c.dx, c.dy);
        EXPECT_DOUBLE_EQ(box.x(), c.x) << c.width << " dx " << c.dx;
        EXPECT_DOUBLE_EQ(box.y(), c.y) << c.height << " dy " << c.dy;
    }
}

} // namespace
} // namespace maid
