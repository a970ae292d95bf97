// The meter: marker and meter picture centred, the marker sliding to value x width after a
// short wait, and stopping at the meter's ends for the values a maid can reach.
#include "game/ui/SliderUI.h"

#include "game/ui/ComponentFixture.h"

namespace maid {
namespace {

constexpr const char* WARMTH = "img/hiring/warmth_meter.png";
constexpr const char* EFFICIENCY = "img/hiring/efficiency_meter.png";
constexpr const char* EFFICIENCY_SMALL = "img/hiring/efficiency_meter_small.png";

class SliderUITest : public test::ComponentFixture {
protected:
    // The marker's place once a slide has ended.
    double slidTo(double value)
    {
        slider->setValue(value);
        app.stepSeconds(1.1);
        return slider->position->x();
    }

    std::shared_ptr<SliderUI> slider = std::make_shared<SliderUI>();
};

TEST_F(SliderUITest, MarkerAndMeterPictureAreCentredOnTheOrigin)
{
    slider->setup(60, WARMTH);
    EXPECT_EQ(slider->bitmap->x(), -8); // 15 by 21
    EXPECT_EQ(slider->bitmap->y(), -10);
    EXPECT_EQ(slider->background->x(), -75); // 150 by 24
    EXPECT_EQ(slider->background->y(), -12);
    ASSERT_EQ(slider->artwork->numChildren(), 2);
    EXPECT_EQ(slider->artwork->getChildAt(0), slider->background);
    EXPECT_EQ(slider->artwork->getChildAt(1), slider->position);

    auto small = std::make_shared<SliderUI>();
    small->setup(20, EFFICIENCY_SMALL, true);
    EXPECT_EQ(small->bitmap->x(), -6); // 11 by 15
    EXPECT_EQ(small->bitmap->y(), -7);
}

TEST_F(SliderUITest, TheMarkerSlidesToValueTimesWidthAfterATenthOfASecond)
{
    slider->setup(60, WARMTH);
    slider->setValue(0.5);
    app.stepSeconds(0.08);
    EXPECT_EQ(slider->position->x(), 0);
    app.stepSeconds(1.02);
    EXPECT_DOUBLE_EQ(slider->position->x(), 30);
    EXPECT_DOUBLE_EQ(slidTo(-1), -60);
    EXPECT_DOUBLE_EQ(slidTo(0), 0);
}

TEST_F(SliderUITest, ASecondValueDuringASlideStartsFromWhereTheMarkerIs)
{
    slider->setup(60, WARMTH);
    slider->setValue(1);
    app.stepSeconds(0.4);
    double reached = slider->position->x();
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 60);
    slider->setValue(-1);
    app.stepSeconds(0.08);
    EXPECT_DOUBLE_EQ(slider->position->x(), reached);
    app.stepSeconds(1.1);
    EXPECT_DOUBLE_EQ(slider->position->x(), -60);
}

TEST_F(SliderUITest, WithoutAMeterPictureTheMarkerShowsAloneAndGoesAsFarAsTheValueSays)
{
    slider->setup(20);
    EXPECT_FALSE(slider->background->bitmapData());
    EXPECT_DOUBLE_EQ(slidTo(3), 60);
    EXPECT_DOUBLE_EQ(slidTo(-2.5), -50);
}

// A maid's efficiency runs from -2 to 2; the meters in play show it at 30 and 20 pixels a
// unit on pictures 84 and 60 wide, so the marker would leave them. It stops at their ends.
TEST_F(SliderUITest, TheMarkerNeverLeavesTheMeterPicture)
{
    struct Meter {
        double width;
        const char* picture;
        bool small;
        double lowest, highest;
    };
    for (const auto& meter : { Meter { 30, EFFICIENCY, false, -34, 35 }, Meter { 20, EFFICIENCY_SMALL, true, -24, 25 },
             Meter { 60, WARMTH, false, -67, 68 } }) {
        slider = std::make_shared<SliderUI>();
        slider->setup(meter.width, meter.picture, meter.small);
        EXPECT_DOUBLE_EQ(slidTo(1), meter.width) << meter.picture;
        EXPECT_DOUBLE_EQ(slidTo(-1), -meter.width) << meter.picture;
        EXPECT_DOUBLE_EQ(slidTo(2), meter.highest) << meter.picture;
        auto marker = slider->bitmap->getBounds(slider->artwork.get());
        auto picture = slider->background->getBounds(slider->artwork.get());
        EXPECT_DOUBLE_EQ(marker.right(), picture.right()) << meter.picture;
        EXPECT_DOUBLE_EQ(slidTo(-2), meter.lowest) << meter.picture;
        marker = slider->bitmap->getBounds(slider->artwork.get());
        EXPECT_DOUBLE_EQ(marker.x, picture.x) << meter.picture;
    }
}

} // namespace
} // namespace maid
