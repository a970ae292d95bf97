// The component base: placement on whole pixels, centring, scale and visibility, the dimmed
// disabled look, and the appearance tweens with their take-over rules.
#include "game/ui/BaseUI.h"

#include "platform/app/HeadlessApp.h"
#include "platform/display/Bitmap.h"

#include <gtest/gtest.h>

namespace maid {
namespace {

// Adds nothing, so every check here observes BaseUI's own behaviour.
class PlainUI : public BaseUI { };

class BaseUITest : public ::testing::Test {
protected:
    // Declared before the component, so it is constructed before the component and destroyed after
    // it; its step calls advance the tweens.
    pf::app::HeadlessApp app;
    std::shared_ptr<PlainUI> component = std::make_shared<PlainUI>();

    void expectLook(double alpha, double scale, bool visible) const
    {
        EXPECT_DOUBLE_EQ(component->artwork->alpha(), alpha);
        EXPECT_DOUBLE_EQ(component->artwork->scaleX(), scale);
        EXPECT_DOUBLE_EQ(component->artwork->scaleY(), scale);
        EXPECT_EQ(component->get_visible(), visible);
    }
};

TEST_F(BaseUITest, MoveRoundsHalfUpToWholePixels)
{
    struct Case {
        double x, y, expectedX, expectedY;
    };
    for (auto [x, y, expectedX, expectedY] :
        { Case { 10.5, -0.5, 11, 0 }, Case { -1.5, 2.49, -1, 2 }, Case { 3, -7.51, 3, -8 } }) {
        component->move(x, y);
        EXPECT_EQ(component->artwork->x(), expectedX) << x;
        EXPECT_EQ(component->artwork->y(), expectedY) << y;
    }
}

// Half of the 101-pixel width is 50.5, which becomes 51. That puts the bitmap at -51 around the
// origin and at 100 - 51 = 49 around (100, 100); the height 36 gives 18 exactly.
TEST_F(BaseUITest, CenterPlacesTheMiddleOfATargetOnAPoint)
{
    auto picture = std::make_shared<pf::display::BitmapData>(101, 36);
    pf::display::Bitmap child(picture);
    BaseUI::center(child);
    EXPECT_EQ(child.x(), -51);
    EXPECT_EQ(child.y(), -18);
    BaseUI::center(child, 100, 100);
    EXPECT_EQ(child.x(), 49);
    EXPECT_EQ(child.y(), 82);
}

TEST_F(BaseUITest, ANewComponentIsEnabledForThePointerButNotMarkedEnabled)
{
    EXPECT_FALSE(component->enabled);
    EXPECT_TRUE(component->artwork->mouseEnabled());
    EXPECT_TRUE(component->artwork->mouseChildren());
    expectLook(1, 1, true);
}

// The vertical scale of 3 has no effect; only scaleX is read back.
TEST_F(BaseUITest, ScaleIsReadFromTheHorizontalScaleAlone)
{
    component->set_scale(2);
    component->artwork->setScaleY(3);
    EXPECT_DOUBLE_EQ(component->get_scale(), 2);
}

// Disabling is immediate. Enabling turns the pointer back on at once, but the alpha climbs from
// 0.4 and is still partway after 0.4 s; it reaches 1 by 0.8 s.
TEST_F(BaseUITest, DisableDimsAtOnceAndEnableFadesBackWithThePointerAtOnce)
{
    component->disable();
    EXPECT_FALSE(component->artwork->mouseEnabled());
    EXPECT_FALSE(component->artwork->mouseChildren());
    EXPECT_DOUBLE_EQ(component->artwork->alpha(), 0.4);

    component->enable();
    EXPECT_TRUE(component->enabled);
    EXPECT_TRUE(component->artwork->mouseEnabled());
    EXPECT_TRUE(component->artwork->mouseChildren());
    app.stepSeconds(0.4);
    EXPECT_GT(component->artwork->alpha(), 0.4);
    EXPECT_LT(component->artwork->alpha(), 1);
    app.stepSeconds(0.4);
    EXPECT_DOUBLE_EQ(component->artwork->alpha(), 1);
}

// Three frames into the fade, a second disable must stop the tween, or the tween would keep
// raising the alpha above 0.4.
TEST_F(BaseUITest, DisableRightAfterEnableStopsTheFade)
{
    component->disable();
    component->enable();
    app.step(3);
    component->disable();
    app.stepSeconds(1);
    EXPECT_DOUBLE_EQ(component->artwork->alpha(), 0.4);
}

TEST_F(BaseUITest, EnableShowsAHiddenComponent)
{
    component->hide();
    component->enable();
    EXPECT_TRUE(component->get_visible());
    app.stepSeconds(0.8);
    EXPECT_DOUBLE_EQ(component->artwork->alpha(), 1);
}

// Each case builds a fresh component, so no earlier tween carries into it. After 0.6 s popOut and
// zoomOut must leave the component hidden at their end scales of 0.5 and 2.
TEST_F(BaseUITest, CompletedAppearanceTweensLeaveTheirEndLook)
{
    struct Case {
        pf::tween::TweenHandle (BaseUI::*appear)();
        double alpha, scale;
        bool visible;
    };
    for (auto [appear, alpha, scale, visible] :
        { Case { &BaseUI::popOut, 0, 0.5, false }, Case { &BaseUI::popIn, 1, 1, true },
            Case { &BaseUI::zoomIn, 1, 1, true }, Case { &BaseUI::zoomOut, 0, 2, false } }) {
        component = std::make_shared<PlainUI>();
        ((*component).*appear)();
        app.stepSeconds(0.6);
        expectLook(alpha, scale, visible);
    }
}

// zoomIn begins at alpha 0 and scale 2 and shows the component at once. During the one-second
// delay it holds that starting look; popIn's starting look is alpha 0 and scale 0.5.
TEST_F(BaseUITest, AppearingOnAHiddenComponentShowsItAtOnceAlsoWithADelay)
{
    component->hide();
    component->zoomIn().delay(1);
    expectLook(0, 2, true);
    app.stepSeconds(0.5);
    expectLook(0, 2, true);

    component->hide();
    component->popIn();
    expectLook(0, 0.5, true);
}

// Two frames into a zoomOut, with or without a delay, zoomIn must take over. The stale zoomOut
// must not hide the component later, which the check 1.5 s after the end confirms.
TEST_F(BaseUITest, ZoomInDuringAZoomOutHidesThenShowsAgainAndEndsShown)
{
    for (double delay : { 0.0, 1.0 }) {
        component = std::make_shared<PlainUI>();
        component->zoomOut().delay(delay);
        app.step(2);
        component->zoomIn();
        EXPECT_TRUE(component->get_visible()) << delay;
        app.stepSeconds(0.6);
        expectLook(1, 1, true);
        app.stepSeconds(1.5);
        expectLook(1, 1, true);
    }
}

// After five frames the zoomOut has scaled the artwork above 1; disable hides it and freezes that
// scale instead of snapping it back.
TEST_F(BaseUITest, DisableDuringAZoomOutHidesAtOnceWhereTheScaleStands)
{
    component->zoomOut();
    app.step(5);
    double reached = component->artwork->scaleX();
    component->disable();
    EXPECT_FALSE(component->get_visible());
    EXPECT_DOUBLE_EQ(component->artwork->alpha(), 0.4);
    EXPECT_DOUBLE_EQ(component->artwork->scaleX(), reached);
    EXPECT_GT(reached, 1);
}

TEST_F(BaseUITest, BordersCoverTheArtworkAndReplaceItsDrawing)
{
    // With nothing drawn yet, the border has no size either.
    component->addBorder();
    EXPECT_DOUBLE_EQ(component->artwork->width(), 0);

    component->artwork->graphics().beginFill(0xFF0000);
    component->artwork->graphics().drawRect(0, 0, 300, 200);
    component->artwork->graphics().endFill();
    // The border replaces the 300 by 200 fill, so the artwork measures the border's 40 by 20.
    component->drawBorder(40, 20);
    EXPECT_DOUBLE_EQ(component->artwork->width(), 40);
    EXPECT_DOUBLE_EQ(component->artwork->height(), 20);
}

TEST_F(BaseUITest, ArtworkListenersEndWithTheComponent)
{
    struct ClickCounter : BaseUI {
        int* clicks;
        explicit ClickCounter(int* counter)
            : clicks(counter)
        {
            // The listener captures this; the second dispatch after the component is released
            // checks that it no longer runs, even though the artwork itself is kept alive.
            listen(pf::display::MouseEvent::CLICK, [this] { ++*clicks; });
        }
    };
    int clicks = 0;
    auto counter = std::make_shared<ClickCounter>(&clicks);
    auto artwork = counter->artwork;
    auto click = std::make_shared<pf::display::MouseEvent>(pf::display::MouseEvent::CLICK, 0, 0);
    artwork->dispatchEvent(click);
    counter.reset();
    artwork->dispatchEvent(click);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace maid
