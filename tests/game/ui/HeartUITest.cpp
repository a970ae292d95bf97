// The large heart: scaled and centred on its origin, and a click that swells it three times
// and leaves it at scale 1, restarting when clicked again.
#include "game/ui/HeartUI.h"

#include "game/assets/PackagedAssets.h"

#include "TableComponentFixture.h"

#include <cmath>

namespace maid::test {
namespace {

class HeartUITest : public TableComponentFixture {
protected:
    static constexpr double X = 480;
    static constexpr double Y = 270;

    void SetUp() override
    {
        TableComponentFixture::SetUp();
        heart = place(std::make_shared<HeartUI>(), X, Y);
        heart->setup();
    }

    double scale() const { return heart->artwork->scaleX(); }

    // Steps frame by frame for `seconds`, counting the swells (rises from near 1 to near 1.3).
    int swellsDuring(double seconds)
    {
        int swells = 0;
        bool swollen = false;
        for (int64_t end = app.now() + static_cast<int64_t>(seconds * 1000); app.now() < end;) {
            app.step();
            EXPECT_DOUBLE_EQ(heart->artwork->scaleY(), scale());
            if (!swollen && scale() > 1.25)
                ++swells;
            swollen = swollen ? scale() > 1.05 : scale() > 1.25;
        }
        return swells;
    }

    std::shared_ptr<HeartUI> heart;
};

TEST_F(HeartUITest, SetupShowsTheHeartSmoothedAtTwoThirdsSizeCentredOnTheOrigin)
{
    auto& bitmap = *heart->bitmap;
    EXPECT_EQ(bitmap.bitmapData(), pf::assets::Assets::getBitmapData("img/icon/heart_icon_large.png"));
    EXPECT_TRUE(bitmap.smoothing());
    EXPECT_DOUBLE_EQ(bitmap.scaleX(), 0.65);
    EXPECT_DOUBLE_EQ(bitmap.scaleY(), 0.65);
    auto [width, height] = maid::test::pictureSize("img/icon/heart_icon_large.png");
    EXPECT_EQ(bitmap.x(), -std::floor(width * 0.65 * 0.5 + 0.5));
    EXPECT_EQ(bitmap.y(), -std::floor(height * 0.65 * 0.5 + 0.5));
}

TEST_F(HeartUITest, AClickSwellsTheHeartThreeTimesAndRestsAtScaleOne)
{
    app.click(X, Y);
    EXPECT_EQ(swellsDuring(1.85), 3);
    EXPECT_DOUBLE_EQ(scale(), 1);
}

TEST_F(HeartUITest, ASecondClickRestartsThePulseFromScaleOne)
{
    app.click(X, Y);
    app.stepSeconds(0.2);
    ASSERT_GT(scale(), 1.1);
    app.click(X, Y);
    EXPECT_DOUBLE_EQ(scale(), 1);
    EXPECT_EQ(swellsDuring(1.85), 3);
    EXPECT_DOUBLE_EQ(scale(), 1);
}

} // namespace
} // namespace maid::test
