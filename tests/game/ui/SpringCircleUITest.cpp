// The bubble and estate circles: drawing in the last colour given, the radius sprung from 20
// below, fading out at size 0, the polar glide, the one picture above the disc, and the
// bubble redrawn smaller as a task's work goes down.
#include "game/ui/BubbleCircleUI.h"
#include "game/ui/ComponentFixture.h"
#include "game/ui/EstateCircleUI.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace maid {
namespace {

using pf::display::FillStyle;
using pf::display::GraphicsShape;

// Setting a second cross must replace the first picture rather than add another.
constexpr const char* GREEN_CROSS = "img/icon/cross/cross_green.png";
constexpr const char* PINK_CROSS = "img/icon/cross/cross_pink.png";

// What a circle's drawing shows: the disc and the outline stroked over its edge.
struct Drawing {
    uint32_t fill;
    double fillAlpha;
    // The radius is half the disc box's width.
    double radius;
    uint32_t line;
};

// Gives nothing unless there are exactly two shapes, so a cleared circle reads as no drawing. The
// expectations require an ellipse disc with no line and an unfilled, fully opaque 2 pixel outline
// on the same box, centred across the origin.
std::optional<Drawing> drawingOf(const SpringCircleUI& circle)
{
    const auto& shapes = circle.artwork->graphics().shapes();
    if (shapes.size() != 2)
        return std::nullopt;
    const GraphicsShape& disc = shapes[0];
    const GraphicsShape& outline = shapes[1];
    EXPECT_EQ(disc.kind, GraphicsShape::Kind::Ellipse);
    EXPECT_FALSE(disc.line.active);
    EXPECT_EQ(outline.fill.kind, FillStyle::Kind::None);
    EXPECT_TRUE(outline.line.active);
    EXPECT_DOUBLE_EQ(outline.line.thickness, 2);
    EXPECT_DOUBLE_EQ(outline.line.alpha, 1);
    EXPECT_EQ(outline.box, disc.box);
    EXPECT_DOUBLE_EQ(disc.box.x, -disc.box.width / 2);
    return Drawing { disc.fill.color, disc.fill.alpha, disc.box.width / 2, outline.line.color };
}

// Each typed test runs once for each circle class. discAlpha and fillOf cover where the classes
// differ: the estate circle's disc is drawn at 0.8 alpha and its colour is read through
// lastFillColor.
template <class Circle> class SpringCircleUITest : public test::ComponentFixture {
protected:
    static double discAlpha()
    {
        if constexpr (std::is_same_v<Circle, EstateCircleUI>)
            return 0.8;
        else
            return 1;
    }
    static int fillOf(const Circle& circle)
    {
        if constexpr (std::is_same_v<Circle, EstateCircleUI>)
            return circle.lastFillColor();
        else
            return circle.fillColour();
    }

    std::shared_ptr<Circle> circle = std::make_shared<Circle>();
};

using CircleClasses = ::testing::Types<BubbleCircleUI, EstateCircleUI>;
TYPED_TEST_SUITE(SpringCircleUITest, CircleClasses);

// A new circle has no shapes yet, reports 0x009900, has size and radius 1 and angle 0, before
// anything is drawn.
TYPED_TEST(SpringCircleUITest, ANewCircleDrawsNothingAndStartsGreen)
{
    EXPECT_TRUE(this->circle->artwork->graphics().shapes().empty());
    EXPECT_EQ(this->fillOf(*this->circle), 0x009900);
    EXPECT_EQ(this->circle->tweenSize, 1);
    EXPECT_EQ(this->circle->tweenAngle, 0);
    EXPECT_EQ(this->circle->tweenRadius, 1);
}

// The cases run in turn on one circle. A missing colour, and -1, keep the previous fill, which
// starts at 0x009900. An outline colour applies to that draw only, and the next draw without one
// outlines in white again.
TYPED_TEST(SpringCircleUITest, DrawKeepsTheLastColourGivenAndOutlinesInWhiteUnlessTold)
{
    struct Case {
        std::optional<int> colour, line;
        double radius;
        uint32_t fill, outline;
    };
    const Case cases[] = {
        { std::nullopt, std::nullopt, 5, 0x009900, 0xFFFFFF },
        { 0x333333, std::nullopt, 25, 0x333333, 0xFFFFFF },
        { std::nullopt, std::nullopt, 10, 0x333333, 0xFFFFFF },
        { -1, 0x000000, 12, 0x333333, 0x000000 },
        { 0xFF0000, std::nullopt, 25, 0xFF0000, 0xFFFFFF },
    };
    for (const auto& c : cases) {
        this->circle->draw(c.colour, c.line, c.radius);
        auto drawn = drawingOf(*this->circle);
        ASSERT_TRUE(drawn) << c.radius;
        EXPECT_EQ(drawn->fill, c.fill) << c.radius;
        EXPECT_DOUBLE_EQ(drawn->fillAlpha, this->discAlpha());
        EXPECT_DOUBLE_EQ(drawn->radius, c.radius);
        EXPECT_EQ(drawn->line, c.outline) << c.radius;
        EXPECT_EQ(this->fillOf(*this->circle), static_cast<int>(c.fill));
    }
    // Only animateSize moves tweenSize. A draw with an explicit radius does not.
    EXPECT_EQ(this->circle->tweenSize, 1) << "a plain draw leaves the sprung radius alone";
}

// The spring starts twenty below the size reached so far, not the radius drawn: after draw(40)
// tweenSize is still 1, so it starts at 1 - 20 = -19, and the disc is drawn at the absolute value.
TYPED_TEST(SpringCircleUITest, ASpringStartsTwentyBelowTheRadiusReachedAndSettlesOnTheSize)
{
    auto& circle = *this->circle;
    circle.draw(0x333333, std::nullopt, 40);
    circle.artwork->setAlpha(0);
    circle.animateSize(0x467DBA, 25);
    EXPECT_DOUBLE_EQ(circle.tweenSize, -19);
    EXPECT_EQ(this->fillOf(circle), 0x467DBA);
    this->app.stepSeconds(0.25);
    EXPECT_NE(circle.tweenSize, 25);
    EXPECT_DOUBLE_EQ(drawingOf(circle)->radius, std::abs(circle.tweenSize)) << "redrawn on every step";
    this->app.stepSeconds(1);
    EXPECT_DOUBLE_EQ(circle.tweenSize, 25);
    EXPECT_DOUBLE_EQ(drawingOf(circle)->radius, 25);
    EXPECT_EQ(drawingOf(circle)->fill, 0x467DBAu);
    // The spring also brings the alpha from 0 back to 1.
    EXPECT_DOUBLE_EQ(circle.artwork->alpha(), 1);

    // Once settled at 25, the same call restarts from 25 - 20 = 5.
    circle.animateSize(0x467DBA, 25);
    EXPECT_DOUBLE_EQ(circle.tweenSize, 5);
    this->app.stepSeconds(0.3);
    double reached = circle.tweenSize;
    circle.animateSize(0x467DBA, 40);
    EXPECT_DOUBLE_EQ(circle.tweenSize, reached - 20) << "a new spring takes over mid-flight";
    this->app.stepSeconds(1.25);
    EXPECT_DOUBLE_EQ(circle.tweenSize, 40);
}

// Size 0 fades the circle out over about half a second and hides it, but leaves tweenSize at 30
// and the colour unchanged. The next spring therefore starts at 30 - 20 = 10 and fades back in.
TYPED_TEST(SpringCircleUITest, SizeZeroFadesOutKeepingSizeAndColourAndALaterSpringFadesBackIn)
{
    auto& circle = *this->circle;
    circle.animateSize(0xE5AC23, 30);
    this->app.stepSeconds(1.25);
    circle.animateSize(0x000000, 0);
    this->app.stepSeconds(0.25);
    EXPECT_GT(circle.artwork->alpha(), 0);
    EXPECT_LT(circle.artwork->alpha(), 1);
    this->app.stepSeconds(0.25);
    EXPECT_DOUBLE_EQ(circle.artwork->alpha(), 0);
    EXPECT_FALSE(circle.get_visible());
    EXPECT_DOUBLE_EQ(circle.tweenSize, 30);
    EXPECT_EQ(this->fillOf(circle), 0xE5AC23);
    EXPECT_EQ(drawingOf(circle)->fill, 0xE5AC23u);

    circle.animateSize(0xE5AC23, 25);
    EXPECT_TRUE(circle.get_visible());
    EXPECT_DOUBLE_EQ(circle.tweenSize, 10);
    this->app.stepSeconds(1.25);
    EXPECT_DOUBLE_EQ(circle.artwork->alpha(), 1);
    EXPECT_DOUBLE_EQ(drawingOf(circle)->radius, 25);
}

// The angle is in degrees and the circle ends at radius x cos and radius x sin of it, so 90 gives
// (0, 50) and 180 gives (-50, 0). -72 degrees is -0.4 pi.
TYPED_TEST(SpringCircleUITest, APolarGlideEndsOnTheAngleAndDistanceFromTheParentsOrigin)
{
    struct Case {
        double angle, radius, x, y;
    };
    for (auto [angle, radius, x, y] : { Case { 90, 50, 0, 50 }, Case { 180, 50, -50, 0 },
             Case {
                 -72, 80.07, 80.07 * std::cos(-0.4 * std::numbers::pi), 80.07 * std::sin(-0.4 * std::numbers::pi) } }) {
        this->circle->animatePolar(angle, radius);
        this->app.stepSeconds(0.5);
        EXPECT_DOUBLE_EQ(this->circle->tweenAngle, angle);
        EXPECT_DOUBLE_EQ(this->circle->tweenRadius, radius);
        EXPECT_NEAR(this->circle->artwork->x(), x, 1e-9) << angle;
        EXPECT_NEAR(this->circle->artwork->y(), y, 1e-9) << angle;
    }
}

// Going from 350 to 10 the angle falls through every value between them instead of wrapping past
// 360, so partway through it is near 180 and x is negative.
TYPED_TEST(SpringCircleUITest, AnglesGlideAsPlainNumbers)
{
    auto& circle = *this->circle;
    circle.animatePolar(350, 50);
    this->app.stepSeconds(0.5);
    circle.animatePolar(10, 50);
    this->app.stepSeconds(0.2);
    EXPECT_GT(circle.tweenAngle, 10);
    EXPECT_LT(circle.tweenAngle, 350);
    EXPECT_LT(circle.artwork->x(), 0) << "sweeps back through 180";
}

// A second setIcon reuses the same icon, which stays the artwork's only child, centred at (-12,
// -12). clear removes the shapes but keeps the icon.
TYPED_TEST(SpringCircleUITest, OnePictureStaysAboveTheDiscThroughRedrawsAndClears)
{
    auto& circle = *this->circle;
    circle.draw(0x9D0758, std::nullopt, 25);
    circle.setIcon(GREEN_CROSS);
    auto icon = circle.icon;
    circle.setIcon(PINK_CROSS);
    EXPECT_EQ(circle.icon, icon);
    ASSERT_EQ(circle.artwork->numChildren(), 1);
    EXPECT_EQ(circle.artwork->getChildAt(0), icon->artwork);
    EXPECT_EQ(icon->bitmap->bitmapData(), pf::assets::Assets::getBitmapData(PINK_CROSS));
    EXPECT_EQ(icon->bitmap->x(), -12);
    EXPECT_EQ(icon->bitmap->y(), -12);

    circle.clear();
    EXPECT_TRUE(circle.artwork->graphics().shapes().empty());
    EXPECT_EQ(circle.artwork->numChildren(), 1);
}

// The circle is released while both tweens are pending; the test passes if stepping on afterwards
// runs without failing.
TYPED_TEST(SpringCircleUITest, TweensOfAGoneCircleEndQuietly)
{
    this->circle->animateSize(0x469E06, 30);
    this->circle->animatePolar(90, 60);
    this->circle.reset();
    this->app.stepSeconds(1.5);
}

class BubbleCircleUITest : public test::ComponentFixture {
protected:
    std::shared_ptr<BubbleCircleUI> bubble = std::make_shared<BubbleCircleUI>();
};

// The maid figure's task bubble: drawn once in the kind's colour with its cross, then
// redrawn without a colour at 20 x (work left / 100) + 15 as the work goes down.
TEST_F(BubbleCircleUITest, ATaskBubbleKeepsColourPictureAndPlaceAsItShrinksWithTheWorkLeft)
{
    bubble->setIcon(GREEN_CROSS);
    bubble->draw(0x469E06, std::nullopt, 35);
    bubble->move(0, -60);
    // The radii follow 20 x (work left / 100) + 15 for work left of 100, 75, 50 and 0.
    for (double radius : { 35.0, 30.0, 25.0, 15.0 }) {
        bubble->draw(std::nullopt, std::nullopt, radius);
        auto drawn = drawingOf(*bubble);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->fill, 0x469E06u);
        EXPECT_DOUBLE_EQ(drawn->radius, radius);
        // The 2 pixel outline lies half outside the disc on each side, so radius 25 gives a width
        // of 52.
        EXPECT_DOUBLE_EQ(bubble->artwork->width(), 2 * radius + 2) << "the outline lies half outside";
        EXPECT_EQ(bubble->artwork->numChildren(), 1);
        EXPECT_EQ(bubble->artwork->x(), 0);
        EXPECT_EQ(bubble->artwork->y(), -60);
    }
}

// fillAlpha is set before the draw, and the disc takes it.
TEST_F(BubbleCircleUITest, FillAlphaIsTheDiscsOpacityNotTheOutlines)
{
    bubble->fillAlpha = 0.25;
    bubble->draw(0x333333, std::nullopt, 20);
    EXPECT_DOUBLE_EQ(drawingOf(*bubble)->fillAlpha, 0.25);
}

// The move starts hidden and at alpha 0. It shows the bubble at once, is past the halfway x of 60
// after 0.3 s, and by 0.6 s has reached (120, -40) at full alpha.
TEST_F(BubbleCircleUITest, AMoveGlidesToThePointWhileFadingIn)
{
    bubble->artwork->setAlpha(0);
    bubble->hide();
    bubble->animateMove(120, -40);
    EXPECT_TRUE(bubble->get_visible());
    app.stepSeconds(0.3);
    EXPECT_GT(bubble->artwork->x(), 60) << "eases out";
    EXPECT_LT(bubble->artwork->x(), 120);
    app.stepSeconds(0.3);
    EXPECT_DOUBLE_EQ(bubble->artwork->x(), 120);
    EXPECT_DOUBLE_EQ(bubble->artwork->y(), -40);
    EXPECT_DOUBLE_EQ(bubble->artwork->alpha(), 1);
}

} // namespace
} // namespace maid
