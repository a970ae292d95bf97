// The character portrait: the picture over its shadow ellipse, the slide and fade tweens,
// and a click anywhere on it reported through `clicked` unless it is disabled.
#include "game/ui/CharacterUI.h"

#include "game/dbvos/AssetRow.h"
#include "game/dbvos/CharacterRow.h"
#include "game/ui/PressGate.h"

#include "TableComponentFixture.h"

namespace maid::test {
namespace {

// Fixture placing one portrait on the stage at (X, Y) and recording every portrait that `clicked`
// reports, so tests can count the clicks and check which component sent each one.
class CharacterUITest : public TableComponentFixture {
protected:
    // X and Y are stage coordinates; the click test adds the shadow offset to Y so it can aim at
    // the ellipse below the picture.
    static constexpr double X = 300;
    static constexpr double Y = 250;

    void SetUp() override
    {
        TableComponentFixture::SetUp();
        // place moves the component and adds its artwork to the stage, so clicks given in stage
        // coordinates can reach it.
        portrait = place(std::make_shared<CharacterUI>(), X, Y);
        // Each report appends its payload cast back to CharacterUI, so clicks.size() counts the
        // reports and clicks[i] names the sender.
        portrait->clicked.add(
            Listener([this](const Dynamic& payload) { clicks.push_back(payload.as<CharacterUI>()); }));
    }

    // Reads the character row with this id from Main::dbvos->CHARACTER.
    std::shared_ptr<CharacterRow> character(int32_t id) const { return Main::dbvos->CHARACTER->getRowCast(id); }

    std::shared_ptr<CharacterUI> portrait;
    std::vector<std::shared_ptr<CharacterUI>> clicks;
};

TEST_F(CharacterUITest, ThePictureStandsCentredOverABlueEllipseAtTheShadowOffset)
{
    // Several characters are used so the shadow's y is checked against more than one
    // shadowOffsetY.
    for (int32_t id : { 2, 3, 4, 5 }) {
        auto row = character(id);
        portrait->setup(row);
        EXPECT_EQ(portrait->model, row);
        const auto& shapes = portrait->artwork->graphics().shapes();
        ASSERT_EQ(shapes.size(), 1U) << id;
        const auto& shadow = shapes[0];
        EXPECT_EQ(shadow.kind, pf::display::GraphicsShape::Kind::Ellipse);
        // The ellipse box is 80 by 40, centred on x and with its top at shadowOffsetY - 20, so its
        // centre lies at shadowOffsetY; an offset of 100 gives a box from y 80 to 120.
        EXPECT_EQ(shadow.box.x, -40);
        EXPECT_EQ(shadow.box.y, row->shadowOffsetY - 20) << id;
        EXPECT_EQ(shadow.box.width, 80);
        EXPECT_EQ(shadow.box.height, 40);
        EXPECT_EQ(shadow.fill.color, 0x3D85C6U);
        EXPECT_DOUBLE_EQ(shadow.fill.alpha, 1);
        EXPECT_FALSE(shadow.line.active);

        // The artwork's only child is the pose's artwork at the origin; the shadow is drawn in the
        // portrait's own graphics, beneath that child.
        ASSERT_EQ(portrait->artwork->numChildren(), 1) << id;
        EXPECT_EQ(portrait->artwork->getChildAt(0), portrait->pose->artwork);
        EXPECT_EQ(portrait->pose->artwork->x(), 0);
        EXPECT_EQ(portrait->pose->artwork->y(), 0);
        auto& picture = *portrait->pose->bitmap;
        EXPECT_TRUE(shows(picture, row->get_artwork()->path)) << id;
        // The half-pixel tolerance lets a picture of odd width or height, whose half is
        // fractional, still count as centred.
        EXPECT_NEAR(picture.x() + picture.width() / 2, 0, 0.5) << id;
        EXPECT_NEAR(picture.y() + picture.height() / 2, 0, 0.5) << id;
    }
}

TEST_F(CharacterUITest, ANullCharacterIsStoredThenRefusedWithNothingDrawn)
{
    // setup(nullptr) must throw with this exact message; reaching FAIL means the call returned.
    try {
        portrait->setup(nullptr);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot setup CharacterUI with null model.");
    }
    // The null is still stored in model even though setup threw, and neither the shadow nor a
    // child was added.
    EXPECT_EQ(portrait->model, nullptr);
    EXPECT_TRUE(portrait->artwork->graphics().shapes().empty());
    EXPECT_EQ(portrait->artwork->numChildren(), 0);
}

TEST_F(CharacterUITest, SlideToMovesAndFadesInFromWhereItIsOrFromInvisible)
{
    portrait->setup(character(2));
    // Starting at alpha 0.5 shows that slideTo(false, ...) keeps the current alpha at the start of
    // the slide.
    portrait->artwork->setAlpha(0.5);
    portrait->slideTo(false, 200);
    EXPECT_DOUBLE_EQ(portrait->artwork->alpha(), 0.5);
    // After 0.3 s the x lies strictly between the start at 300 and the target 200, so the move is
    // tweened; by 0.6 s it has arrived and alpha has reached 1.
    app.stepSeconds(0.3);
    EXPECT_GT(portrait->artwork->x(), 200);
    EXPECT_LT(portrait->artwork->x(), X);
    app.stepSeconds(0.3);
    EXPECT_DOUBLE_EQ(portrait->artwork->x(), 200);
    EXPECT_DOUBLE_EQ(portrait->artwork->alpha(), 1);
    // Only x moves; y stays at the placed Y.
    EXPECT_EQ(portrait->artwork->y(), Y);

    // With true the alpha drops to 0 at once, and the tween then fades it back to 1 over the same
    // 0.6 s while moving to 600.
    portrait->slideTo(true, 600);
    EXPECT_DOUBLE_EQ(portrait->artwork->alpha(), 0);
    app.stepSeconds(0.6);
    EXPECT_DOUBLE_EQ(portrait->artwork->x(), 600);
    EXPECT_DOUBLE_EQ(portrait->artwork->alpha(), 1);
}

TEST_F(CharacterUITest, FadeOutTakesTheAlphaToNothingAfterAnyDelay)
{
    portrait->setup(character(2));
    // fadeOut returns its tween so a delay can be chained; with a 0.5 s delay the alpha is still 1
    // at 0.4 s and 0 by 1.1 s.
    portrait->fadeOut().delay(0.5);
    app.stepSeconds(0.4);
    EXPECT_DOUBLE_EQ(portrait->artwork->alpha(), 1);
    app.stepSeconds(0.7);
    EXPECT_DOUBLE_EQ(portrait->artwork->alpha(), 0);
}

TEST_F(CharacterUITest, AClickOnTheShadowAloneIsAClickOnThePortraitUnlessDisabled)
{
    auto row = character(3);
    portrait->setup(row);
    // This is the picture's bottom edge in portrait coordinates; shadowY must lie below it so that
    // the first click lands on the ellipse alone.
    double pictureBottom = portrait->pose->bitmap->y() + portrait->pose->bitmap->height();
    double shadowY = row->shadowOffsetY + 15; // inside the ellipse's lower half
    ASSERT_GT(shadowY, pictureBottom);

    app.click(X, Y + shadowY);
    ASSERT_EQ(clicks.size(), 1U);
    EXPECT_EQ(clicks[0], portrait);
    // Each counted click is followed by PressGate::SEEING_SECONDS of stepping before the next
    // click is expected to count.
    app.stepSeconds(PressGate::SEEING_SECONDS);
    app.click(X, Y);
    EXPECT_EQ(clicks.size(), 2U);
    app.stepSeconds(PressGate::SEEING_SECONDS);

    // Once the portrait is disabled, neither the picture nor the shadow reports a click, so the
    // count stays at 2.
    portrait->disable();
    app.click(X, Y);
    app.click(X, Y + shadowY);
    EXPECT_EQ(clicks.size(), 2U);
}

} // namespace
} // namespace maid::test
