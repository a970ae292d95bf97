/*
 * Checks three helpers of Text against fixed cases: number formatting with rounding and thousands
 * grouping, whole-amount formatting in thousands, and building a styled text field from a font in
 * the asset library. The text-field test installs an asset library first and removes it at the
 * end.
 */
#include "game/core/Text.h"

#include "platform/assets/Assets.h"

#include <gtest/gtest.h>

namespace maid {
namespace {

// One numberFormat case. commaDecimal picks "," as the decimal mark and "." for grouping;
// otherwise the marks swap. padDecimals keeps trailing zeros up to decimals.
struct FormatCase {
    double number;
    int decimals;
    bool padDecimals;
    bool commaDecimal;
    const char* expected;
};

TEST(Text, NumberFormatRoundsHalfUpAndGroupsThousands)
{
    // Halves round toward positive infinity, so 0.125 gives 0,13 but -0.125 gives -0,12. A result
    // that rounds to zero loses its sign: -0.4 at 0 decimals gives "0".
    const FormatCase cases[] = {
        { 1234.5, 2, false, true, "1.234,5" },
        { 1234.5, 2, true, true, "1.234,50" },
        { 1234.5, 2, true, false, "1,234.50" },
        { 0.125, 2, false, true, "0,13" },
        { -0.125, 2, false, true, "-0,12" },
        { 1.005, 2, true, true, "1,00" }, // 1.005 * 100 lies just below 100.5
        { 12345.678, 1, false, true, "12.345,7" },
        { -0.4, 0, false, true, "0" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text::numberFormat(c.number, c.decimals, c.padDecimals, c.commaDecimal), c.expected) << c.number;
}

TEST(Text, FormatInThousandsWritesWholeAmounts)
{
    // Amounts round half up to whole units and group with commas. So 999.5 becomes 1,000, while
    // -1234.5 rounds up to -1,234.
    const std::pair<double, const char*> cases[] = {
        { 1234567, "1,234,567" },
        { 999.5, "1,000" },
        { -1234.5, "-1,234" },
        { 123, "123" },
        { -123456, "-123,456" },
        { 26400, "26,400" },
    };
    for (const auto& [number, expected] : cases)
        EXPECT_EQ(Text::formatInThousands(number), expected) << number;
}

TEST(Text, MakeTextFieldStylesAWrappingLabelInAPackagedFont)
{
    // Fonts are looked up through the global asset library, so this test installs one and clears
    // it again at the end.
    pf::assets::Assets::setLibrary(std::make_shared<pf::assets::AssetLibrary>(QUENMOOR_ASSET_DIR));
    auto button = Text::makeTextField("fonts/gabriola.ttf", 32, 0x4E2A38, "center");
    // The fifth argument set to true makes the default format bold, as checked below.
    auto debug = Text::makeTextField("fonts/lucon.ttf", 14, 0xFFFFFF, "left", true);

    const auto& format = button->defaultTextFormat();
    EXPECT_EQ(format.font, pf::assets::Assets::getFont("fonts/gabriola.ttf")->fontName());
    EXPECT_EQ(format.size, 32);
    EXPECT_EQ(format.color, 0x4E2A38u);
    EXPECT_EQ(format.align, pf::display::TextFormatAlign::Center);
    EXPECT_FALSE(format.bold);
    // The format is also applied to the current text, which is still empty.
    EXPECT_EQ(button->textFormat(), format); // applied to the (empty) text as well
    EXPECT_EQ(button->text(), "");
    EXPECT_TRUE(button->embedFonts());
    EXPECT_FALSE(button->mouseEnabled());
    EXPECT_FALSE(button->selectable());
    EXPECT_TRUE(button->wordWrap());
    EXPECT_EQ(button->width(), pf::display::TextField::DEFAULT_SIDE);

    EXPECT_TRUE(debug->defaultTextFormat().bold);
    EXPECT_NE(debug->defaultTextFormat().font, format.font);
    // Clearing the library keeps later tests from seeing it.
    pf::assets::Assets::setLibrary(nullptr);
}

// Nine decimals is refused with a runtime_error rather than formatted.
TEST(Text, NumberFormatRefusesDecimalsItCannotScale) { EXPECT_THROW(Text::numberFormat(1.0, 9), std::runtime_error); }

} // namespace
} // namespace maid
