// Pictures, borders and panels: a picture centred on the origin, and the drawings of the
// border and of the plain and textured panels as they come out of the renderer.
#include "game/ui/PanelUI.h"
#include "game/ui/BitmapUI.h"
#include "game/ui/BorderUI.h"

#include "ComponentFixture.h"

namespace maid {
namespace {

using test::ComponentFixture;

// Each test places its parts on the fixture's stage and reads pixels back from app.render, so
// every expectation below is on rendered colours compared exactly, not on drawing calls.
class PanelUITest : public ComponentFixture {
protected:
    // SHADOW is the exact pixel value expected where only the shadow rim shows over BACKGROUND.
    static constexpr uint32_t SHADOW = 0x0C0000;
    // FILL and LINE are passed explicitly in PanelAlphasChooseWhatShows, but the other tests call
    // setup with the size alone and still expect these values, so they must match what PanelUI
    // draws by default.
    static constexpr uint32_t FILL = 0xDAA8A8;
    static constexpr uint32_t LINE = 0xC03666;
    // Pixels that should have nothing drawn on them read back as this colour, which is why it is
    // checked above the panel, outside its corner and below its rim.
    static constexpr uint32_t BACKGROUND = 0x20A040;

    // A 400 by 250 panel placed at (100, 100): its bottom edge lies at y 350.
    pf::display::BitmapData renderPanel(const std::function<void(PanelUI&)>& draw)
    {
        auto panel = place(std::make_shared<PanelUI>(), 100, 100);
        draw(*panel);
        // The image is taken while the panel is still on the stage, so it holds the panel drawn
        // over BACKGROUND.
        auto image = app.render(BACKGROUND);
        // Taking the panel off the stage again keeps a later render in the same test from still
        // showing it, which matters when this is called once per case in a loop.
        app.stage()->removeChild(panel->artwork);
        return image;
    }
};

// A half that is not whole is rounded up before being negated: 15 by 21 gives 7.5 and 10.5, hence
// -8 and -11, while 72 by 76 gives exactly -36 and -38.
TEST_F(PanelUITest, APictureIsCentredOnTheOriginWithHalvesRoundedUp)
{
    struct Case {
        const char* path;
        double x, y;
    };
    for (auto [path, x, y] : { Case { "img/icon/slider_position.png", -8, -11 }, // 15 by 21
             Case { "img/button/button_plain_up.png", -36, -38 } }) { // 72 by 76
        auto picture = std::make_shared<BitmapUI>();
        picture->setup(path);
        EXPECT_EQ(picture->bitmap->x(), x) << path;
        EXPECT_EQ(picture->bitmap->y(), y) << path;
        // The bitmap has to sit inside the artwork so that placing the artwork carries the picture
        // with it.
        EXPECT_EQ(picture->bitmap->parent(), picture->artwork.get()) << path;
    }
}

// A second setup on the same BitmapUI swaps the picture in its existing bitmap, so there is one
// child and the offset follows the second picture (-36). Two components loading one path get the
// same bitmap data pointer.
TEST_F(PanelUITest, APictureSetUpAgainKeepsItsOneBitmapAndSharesThePicture)
{
    auto first = std::make_shared<BitmapUI>();
    auto second = std::make_shared<BitmapUI>();
    first->setup("img/icon/slider_position.png");
    first->setup("img/button/button_plain_up.png");
    second->setup("img/button/button_plain_up.png");
    EXPECT_EQ(first->artwork->numChildren(), 1);
    EXPECT_EQ(first->bitmap->x(), -36);
    EXPECT_EQ(first->bitmap->bitmapData(), second->bitmap->bitmapData());
}

// An unknown path leaves the bitmap with no data and the artwork 0 wide, rather than failing.
TEST_F(PanelUITest, AMissingPictureShowsNothing)
{
    auto picture = std::make_shared<BitmapUI>();
    picture->setup("img/no/such/picture.png");
    EXPECT_EQ(picture->bitmap->bitmapData(), nullptr);
    EXPECT_DOUBLE_EQ(picture->artwork->width(), 0);
}

// Placed at (50, 60) with size 300 by 40, the border spans x 50 to 350 and y 60 to 100, so (200,
// 80) is inside it while (200, 101) lies below and (351, 80) lies to the right.
TEST_F(PanelUITest, ABorderDrawsItsSizeWithoutRescaling)
{
    auto border = place(std::make_shared<BorderUI>(), 50, 60);
    border->size(300, 40);
    EXPECT_DOUBLE_EQ(border->get_scale(), 1);
    EXPECT_DOUBLE_EQ(border->artwork->width(), 300);
    EXPECT_DOUBLE_EQ(border->artwork->height(), 40);

    auto image = app.render(0x000000);
    // Only the low channel is tested against the alpha: 0.3 x 255 is 76.5, so 76 or 77 both pass.
    EXPECT_NEAR(image.getPixel(200, 80) & 0xFF, 0.3 * 0xFF, 1); // white at alpha 0.3 over black
    // Multiplying one channel by 0x010101 copies it into all three, so this holds only for a grey
    // pixel.
    EXPECT_EQ(image.getPixel(200, 80), (image.getPixel(200, 80) & 0xFF) * 0x010101u);
    EXPECT_EQ(image.getPixel(200, 101), 0x000000u);
    EXPECT_EQ(image.getPixel(351, 80), 0x000000u);
}

// The panel spans 100 to 500 across and 100 to 350 down: (300, 225) is its middle, x 100 its left
// edge, y 350 its bottom edge, and 351 to 352 the rim, while 354 is clear again.
TEST_F(PanelUITest, APlainPanelShowsItsFillOutlineAndAShadowRimBelow)
{
    auto image = renderPanel([](PanelUI& panel) { panel.setup(400, 250); });
    EXPECT_EQ(image.getPixel(300, 225), FILL);
    EXPECT_EQ(image.getPixel(100, 225), LINE); // the left edge
    EXPECT_EQ(image.getPixel(300, 350), LINE); // the bottom edge
    EXPECT_EQ(image.getPixel(300, 351), SHADOW); // the rim below it
    EXPECT_EQ(image.getPixel(300, 352), SHADOW);
    EXPECT_EQ(image.getPixel(300, 354), BACKGROUND);
    EXPECT_EQ(image.getPixel(300, 98), BACKGROUND); // no shadow above
    EXPECT_EQ(image.getPixel(102, 102), BACKGROUND); // outside the rounded corner
}

// Each case redraws with one set of alphas. A zero fill shows SHADOW in the middle, so the shadow
// lies under the whole panel and not only under the rim; row 353 is clear exactly when the shadow
// alpha is 0.
TEST_F(PanelUITest, PanelAlphasChooseWhatShows)
{
    struct Case {
        double shadowAlpha, fillAlpha, lineAlpha;
        uint32_t middle, rim;
    };
    for (auto [shadowAlpha, fillAlpha, lineAlpha, middle, rim] :
        { Case { 0, 1, 1, FILL, BACKGROUND }, // no shadow at all, outline included
            Case { 1, 0, 1, SHADOW, SHADOW }, // the shadow shows through the panel
            Case { 1, 0, 0, SHADOW, SHADOW } }) {
        auto image = renderPanel(
            [&](PanelUI& panel) { panel.setup(400, 250, 30, FILL, LINE, shadowAlpha, fillAlpha, lineAlpha); });
        EXPECT_EQ(image.getPixel(300, 225), middle) << shadowAlpha << fillAlpha << lineAlpha;
        EXPECT_EQ(image.getPixel(300, 352), rim) << shadowAlpha << fillAlpha << lineAlpha;
        // The lower half of the shadow's outline.
        EXPECT_EQ(image.getPixel(300, 353) == BACKGROUND, shadowAlpha == 0) << shadowAlpha << fillAlpha << lineAlpha;
    }
}

// Because the panel sits at (100, 100), the stage pixel (x, y) must equal the texture pixel ((x -
// 100) mod width, (y - 100) mod height); for example (217, 201) reads the texture at (117 mod
// width, 101 mod height).
TEST_F(PanelUITest, ATexturedPanelTilesThePictureFromItsOrigin)
{
    auto texture = pf::assets::Assets::getBitmapData(PanelUI::TEXTURE);
    // The test stops here if the texture is missing, because the loop below reads its width and
    // height.
    ASSERT_TRUE(texture);
    auto image = renderPanel([](PanelUI& panel) { panel.setupTextured(400, 250); });
    for (auto [x, y] : { std::pair { 150, 150 }, std::pair { 217, 201 }, std::pair { 333, 290 } })
        EXPECT_EQ(image.getPixel(x, y), texture->getPixel((x - 100) % texture->width(), (y - 100) % texture->height()))
            << x << "," << y;
    EXPECT_EQ(image.getPixel(300, 350), LINE);
    EXPECT_EQ(image.getPixel(300, 352), SHADOW);
}

// The height depends only on the second size, so the first drawing is replaced rather than kept
// underneath. After drawBorder the width is 30, so the border replaces the panel's drawing as
// well.
TEST_F(PanelUITest, ASecondSetUpOrABorderReplacesThePanel)
{
    auto panel = std::make_shared<PanelUI>();
    panel->setup(400, 250);
    panel->setup(100, 50);
    // From the outline's upper half to the shadow's, 3 pixels lower.
    EXPECT_DOUBLE_EQ(panel->artwork->height(), 1 + 50 + 3 + 0.5);
    panel->drawBorder(30, 20);
    EXPECT_DOUBLE_EQ(panel->artwork->width(), 30);
}

} // namespace
} // namespace maid
