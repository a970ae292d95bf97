// The skill row: circles in the colours of the skills' task kinds, spaced by their width as
// shown, popping in one after another, and pooled across refills.
#include "game/ui/SkillIconsUI.h"

#include "game/Main.h"
#include "game/dbvos/AssetRow.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/EstateTaskRow.h"
#include "game/dbvos/SkillRow.h"
#include "game/ui/ComponentFixture.h"
#include "platform/assets/Assets.h"

namespace maid {
namespace {

// These are row ids in the skill table that DBVOsModel::create builds; the colour and picture
// expectations depend on the task kinds those rows point to.
constexpr int32_t COOKING_SKILL = 2, GARDENING_SKILL = 4, FINANCE_SKILL = 5, SERVICE_SKILL = 6;

class SkillIconsUITest : public test::ComponentFixture {
protected:
    // The model is created for each test and reset afterwards, so skills() reads fresh rows and
    // Main::dbvos does not outlive the test.
    SkillIconsUITest() { Main::dbvos = DBVOsModel::create(); }
    ~SkillIconsUITest() override { Main::dbvos.reset(); }

    // Looks up each id in turn, so repeated ids give repeated entries, as the small-circle test
    // uses.
    static SkillIconsUI::Skills skills(std::initializer_list<int32_t> ids)
    {
        SkillIconsUI::Skills list;
        for (int32_t id : ids)
            list.push_back(Main::dbvos->SKILL->getRowCast(id));
        return list;
    }

    // Gives the x positions in the order of row->icons, which is the order of the skills.
    std::vector<double> circleXs() const
    {
        std::vector<double> xs;
        for (const auto& circle : row->icons)
            xs.push_back(circle->artwork->x());
        return xs;
    }

    std::shared_ptr<SkillIconsUI> row = std::make_shared<SkillIconsUI>();
};

// In a 300 by 60 row the holder sits at (40, 30) and the large circles are 50 wide and 58 apart
// (0, 58, 116), which leaves an 8 pixel gap between neighbours.
TEST_F(SkillIconsUITest, LargeCirclesStandApartInTheirKindsColoursWithTheKindsPictures)
{
    row->size(300, 60);
    row->setup(skills({ COOKING_SKILL, GARDENING_SKILL, FINANCE_SKILL }));
    EXPECT_EQ(row->iconHolder->x(), 40);
    EXPECT_EQ(row->iconHolder->y(), 30);
    EXPECT_DOUBLE_EQ(row->border->artwork->width(), 300);
    EXPECT_DOUBLE_EQ(row->border->get_scale(), 1);
    EXPECT_EQ(circleXs(), (std::vector<double> { 0, 58, 116 }));

    // Expected fill colour and task picture for cooking, gardening and finance, in the order
    // passed to setup.
    const std::pair<uint32_t, const char*> looks[] = { { 0xD76C31, "img/icon/task_cooking.png" },
        { 0x469E06, "img/icon/task_gardening.png" }, { 0x467DBA, "img/icon/task_finance.png" } };
    for (size_t i = 0; i < 3; ++i) {
        const auto& circle = *row->icons[i];
        EXPECT_EQ(circle.artwork->graphics().shapes().front().fill.color, looks[i].first) << i;
        EXPECT_DOUBLE_EQ(circle.artwork->graphics().shapes().front().box.width, 50) << i;
        ASSERT_TRUE(circle.icon);
        EXPECT_EQ(circle.icon->bitmap->bitmapData(), pf::assets::Assets::getBitmapData(looks[i].second)) << i;
    }
    // The border lies under the holder.
    ASSERT_EQ(row->artwork->numChildren(), 2);
    EXPECT_EQ(row->artwork->getChildAt(0), row->border->artwork);
    EXPECT_EQ(row->artwork->getChildAt(1), row->iconHolder);
}

// The small circles are 24 wide but only 14 apart, so each overlaps the one before it by 10
// pixels, and they carry no picture.
TEST_F(SkillIconsUITest, SmallCirclesOverlapAndHaveNoPicture)
{
    row->setup(skills({ SERVICE_SKILL, SERVICE_SKILL, COOKING_SKILL }), true);
    EXPECT_EQ(circleXs(), (std::vector<double> { 0, 14, 28 }));
    for (const auto& circle : row->icons) {
        EXPECT_DOUBLE_EQ(circle->artwork->graphics().shapes().front().box.width, 24);
        EXPECT_FALSE(circle->icon);
    }
}

// Right after setup every circle is visible but at alpha 0 and half scale.
TEST_F(SkillIconsUITest, CirclesPopInOneAfterAnother)
{
    row->setup(skills({ COOKING_SKILL, GARDENING_SKILL, FINANCE_SKILL }));
    auto start = app.now();
    for (const auto& circle : row->icons) {
        EXPECT_TRUE(circle->get_visible());
        EXPECT_DOUBLE_EQ(circle->artwork->alpha(), 0);
        EXPECT_DOUBLE_EQ(circle->get_scale(), 0.5);
    }
    // Each pop-in lasts 0.6 s after its delay of 0, 0.05 and 0.1 s.
    struct Moment {
        double seconds;
        std::vector<bool> settled;
    };
    for (const auto& [seconds, settled] : { Moment { 0.61, { true, false, false } },
             Moment { 0.66, { true, true, false } }, Moment { 0.71, { true, true, true } } }) {
        // The time already stepped is subtracted, so each step brings the total since setup up to
        // the moment's seconds; for example 0.61 is followed by a further 0.05 to reach 0.66.
        app.stepSeconds(seconds - static_cast<double>(app.now() - start) / 1000);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(row->icons[i]->artwork->alpha() == 1 && row->icons[i]->get_scale() == 1, settled[i])
                << i << " at " << seconds;
    }
}

// A second setup hands back the same three circle objects in the same order. Shrinking to one
// skill moves the other two to recycled and off the holder; nullopt returns all three. Four skills
// then take all three back first.
TEST_F(SkillIconsUITest, RefillsTakeCirclesFromThePoolInTheirOrder)
{
    row->setup(skills({ COOKING_SKILL, GARDENING_SKILL, FINANCE_SKILL }));
    auto first = row->icons;
    app.stepSeconds(1);

    row->setup(skills({ SERVICE_SKILL, SERVICE_SKILL, SERVICE_SKILL }));
    EXPECT_EQ(row->icons, first);
    // After a full second the circles have reached full scale, so the spacing is 58 again.
    EXPECT_EQ(circleXs(), (std::vector<double> { 0, 58, 116 }));
    app.stepSeconds(1);

    row->setup(skills({ FINANCE_SKILL }));
    EXPECT_EQ(row->icons, std::vector { first[0] });
    EXPECT_EQ(row->recycled.size(), 2u);
    EXPECT_EQ(row->iconHolder->numChildren(), 1);

    row->setup(std::nullopt);
    EXPECT_TRUE(row->icons.empty());
    EXPECT_EQ(row->recycled.size(), 3u);
    EXPECT_EQ(row->iconHolder->numChildren(), 0);

    row->setup(skills({ COOKING_SKILL, GARDENING_SKILL, FINANCE_SKILL, SERVICE_SKILL }));
    EXPECT_EQ(row->recycled.size(), 0u);
    EXPECT_EQ(std::vector(row->icons.begin(), row->icons.begin() + 3), first);
}

// Only 0.1 s into the pop-in the circles are still shrunk, and because spacing uses the width as
// shown, the refill places them closer than 58 and 116.
TEST_F(SkillIconsUITest, AQuickRefillMeasuresCirclesStillShrunkAndSpacesThemTighter)
{
    row->setup(skills({ COOKING_SKILL, GARDENING_SKILL, FINANCE_SKILL }));
    app.stepSeconds(0.1);
    row->setup(skills({ COOKING_SKILL, GARDENING_SKILL, FINANCE_SKILL }));
    EXPECT_LT(row->icons[1]->artwork->x(), 58);
    EXPECT_LT(row->icons[2]->artwork->x(), 116);
}

// nullopt on an unfilled row adds nothing, while even an empty list adds the border and the
// holder.
TEST_F(SkillIconsUITest, NoListBeforeAnyFillLeavesTheArtworkEmpty)
{
    row->setup(std::nullopt);
    EXPECT_EQ(row->artwork->numChildren(), 0);
    row->setup(SkillIconsUI::Skills {});
    EXPECT_EQ(row->artwork->numChildren(), 2);
}

// A new circle given an unparsable task colour keeps its starting fill. A pooled circle last
// filled for finance keeps finance's colour instead.
TEST_F(SkillIconsUITest, AColourThatDoesNotParseKeepsTheCirclesLastColour)
{
    auto odd = std::make_shared<EstateTaskRow>(Main::dbvos);
    odd->init(90, "Odd", 63, "green", 46, 1);
    auto skill = std::make_shared<SkillRow>(Main::dbvos);
    // The skill is tied to the odd task row explicitly through set_task.
    skill->init(91, "Oddity", 1, 0, 0, 90);
    skill->set_task(odd);

    row->setup(SkillIconsUI::Skills { skill });
    EXPECT_EQ(row->icons[0]->artwork->graphics().shapes().front().fill.color, 0x009900u);

    // Filling with finance first makes pooled circle 0's last colour finance's before the odd
    // skill comes back.
    row->setup(skills({ FINANCE_SKILL }));
    row->setup(SkillIconsUI::Skills { skill });
    EXPECT_EQ(row->icons[0]->artwork->graphics().shapes().front().fill.color, 0x467DBAu);
}

} // namespace
} // namespace maid
