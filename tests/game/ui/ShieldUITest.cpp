// The agency shield: its faces following the pointer and `enabled`, the emblem or the
// question mark, the click reported at once, and disabling at full opacity.
#include "game/ui/ShieldUI.h"

#include "game/dbvos/AgencyRow.h"
#include "game/dbvos/AssetRow.h"

#include "TableComponentFixture.h"

namespace maid::test {
namespace {

// SetUp places the shield at (X, Y), so pointer actions at (X, Y) land on it, while (10, 10) is
// off it.
class ShieldUITest : public TableComponentFixture {
protected:
    static constexpr double X = 480;
    static constexpr double Y = 270;

    void SetUp() override
    {
        TableComponentFixture::SetUp();
        shield = place(std::make_shared<ShieldUI>(), X, Y);
        // Each click's payload is cast back to the ShieldUI and recorded, so tests can count
        // clicks and check which shield sent them.
        shield->clicked.add(Listener([this](const Dynamic& payload) { clicks.push_back(payload.as<ShieldUI>()); }));
    }

    // Rows come from the shared database model that the table fixture sets up.
    std::shared_ptr<AgencyRow> agency(int32_t id) const { return Main::dbvos->AGENCY->getRowCast(id); }

    // The face must show the picture for the named state, and its centre must lie within half a
    // pixel of the shield's origin whatever that picture's size.
    void expectFace(const std::string& state) const
    {
        EXPECT_TRUE(shows(*shield->shieldBitmap, "img/button/button_shield_" + state + ".png")) << state;
        auto& face = *shield->shieldBitmap;
        EXPECT_NEAR(face.x() + face.width() / 2, 0, 0.5) << state;
        EXPECT_NEAR(face.y() + face.height() / 2, 0, 0.5) << state;
    }

    std::shared_ptr<ShieldUI> shield;
    std::vector<std::shared_ptr<ShieldUI>> clicks;
};

// The emblem is centred 8 pixels above the origin. As child 1 it is drawn over the face at child
// 0.
TEST_F(ShieldUITest, AnAgencyShowsItsEmblemAboveTheMiddleOfTheUpFace)
{
    auto shown = agency(3);
    shield->setup(shown);
    EXPECT_TRUE(shield->enabled);
    EXPECT_EQ(shield->agency, shown);
    EXPECT_EQ(shield->iconPath, shown->get_icon()->path);
    EXPECT_TRUE(shows(*shield->iconBitmap, shown->get_icon()->path));
    auto& emblem = *shield->iconBitmap;
    EXPECT_NEAR(emblem.x() + emblem.width() / 2, 0, 0.5);
    EXPECT_NEAR(emblem.y() + emblem.height() / 2, -8, 0.5);
    expectFace("up");
    ASSERT_EQ(shield->artwork->numChildren(), 2);
    EXPECT_EQ(shield->artwork->getChildAt(1), shield->iconBitmap);
}

// The steps run in order on one shield: hover gives over, press gives down, release returns to
// over, and leaving gives up. Exactly one click is reported over the whole sequence.
TEST_F(ShieldUITest, TheFaceFollowsThePointerAndAClickIsReportedAtOnce)
{
    shield->setup(agency(1));
    struct Step {
        std::function<void(pf::app::HeadlessApp&)> act;
        const char* face;
    };
    const Step steps[] = {
        { [](auto& app) { app.moveTo(X, Y); }, "over" },
        { [](auto& app) { app.press(X, Y); }, "down" },
        { [](auto& app) { app.release(X, Y); }, "over" },
        { [](auto& app) { app.moveTo(10, 10); }, "up" },
    };
    for (const auto& step : steps) {
        step.act(app);
        expectFace(step.face);
    }
    ASSERT_EQ(clicks.size(), 1U);
    EXPECT_EQ(clicks[0], shield);
}

// Without an agency the shield shows the disabled face, yet hovering still switches to over and a
// click is still reported.
TEST_F(ShieldUITest, NoAgencyShowsAQuestionMarkOnTheDisabledFaceButStillTakesThePointer)
{
    shield->setup(nullptr);
    EXPECT_FALSE(shield->enabled);
    EXPECT_EQ(shield->iconPath, "img/icon/shield_question.png");
    EXPECT_TRUE(shows(*shield->iconBitmap, "img/icon/shield_question.png"));
    expectFace("disabled");

    app.moveTo(X, Y);
    expectFace("over");
    app.moveTo(10, 10);
    expectFace("disabled");
    app.click(X, Y);
    EXPECT_EQ(clicks.size(), 1U);
}

// After disable the alpha stays 1 and both hover and click are ignored. After enable, 0.9 s passes
// with no change in alpha and the face stays disabled until the pointer arrives.
TEST_F(ShieldUITest, DisabledItIsOpaqueAndDeafAndEnabledTheFaceWaitsForThePointer)
{
    shield->setup(agency(1));
    shield->disable();
    EXPECT_FALSE(shield->enabled);
    EXPECT_DOUBLE_EQ(shield->artwork->alpha(), 1);
    expectFace("disabled");
    app.moveTo(X, Y);
    app.click(X, Y);
    expectFace("disabled");
    EXPECT_TRUE(clicks.empty());

    app.moveTo(10, 10);
    shield->enable();
    EXPECT_DOUBLE_EQ(shield->artwork->alpha(), 1);
    app.stepSeconds(0.9);
    EXPECT_DOUBLE_EQ(shield->artwork->alpha(), 1);
    expectFace("disabled");
    app.moveTo(X, Y);
    expectFace("over");
    app.moveTo(10, 10);
    expectFace("up");
}

// A second setup reuses the emblem bitmap, so there are still two children, now showing agency 2's
// icon.
TEST_F(ShieldUITest, ASecondSetupReplacesTheEmblemWithoutAddingParts)
{
    shield->setup(agency(1));
    shield->setup(agency(2));
    EXPECT_EQ(shield->artwork->numChildren(), 2);
    EXPECT_TRUE(shows(*shield->iconBitmap, agency(2)->get_icon()->path));
}

} // namespace
} // namespace maid::test
