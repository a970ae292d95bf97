/*
 * Checks how Unserializer::run turns text back into values. It covers the exact forms the writer
 * makes, the lenient forms it still accepts, and the FormatError message for each malformed,
 * unsupported, too deep or over-expanding text. Classes and enumerations are rebuilt only when the
 * Resolver given lists them, which read() does by passing the manifest types.
 */
#include "platform/serial/Unserializer.h"

#include "SerialTestTypes.h"
#include "platform/serial/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pf::serial {
namespace {

using rt::Array;
using rt::Dynamic;
using rt::Record;

Dynamic read(std::string_view text) { return Unserializer::run(text, test::manifestTypes()); }

TEST(Unserializer, ReadsTheWorkedExamples)
{
    // i1 reads as the integer 1, so this array equals the one the writer was given with 1.0.
    EXPECT_EQ(read("ay5:a%20bu3R0zi1d2.5h"), Dynamic(Array { "a b", nullptr, nullptr, nullptr, "a b", 0, 1, 2.5 }));
    EXPECT_EQ(read("au2h"), Dynamic(Array { nullptr, nullptr }));
    EXPECT_EQ(read("anh"), Dynamic(Array { nullptr }));
    EXPECT_EQ(read("oy9:remainingd42.5g"), Dynamic(Record { { "remaining", 42.5 } }));
}

TEST(Unserializer, ReadsTheGoldenSettingsStore)
{
    Dynamic settings = Record { { "showDebugInfo", "false" }, { "scaleToFit", "false" } };
    // The fields arrive in another order than the writer's, and R2 still names "false", the third
    // text seen.
    EXPECT_EQ(
        read("oy8:settingsoy13:showDebugInfoy5:falsey10:scaleToFitR2gg"), Dynamic(Record { { "settings", settings } }));
}

TEST(Unserializer, ReadsTheLenientFormsOfTheFormat)
{
    struct Case {
        const char* text;
        Dynamic expected;
    };
    // A number takes as many characters as can form one and leaves the rest, so "i12x" gives 12.
    // Percent escapes accept hex digits of either case.
    const Case cases[] = {
        { "i", 0 }, // no digits
        { "i-", 0 },
        { "i-2147483648", std::numeric_limits<int32_t>::min() },
        { "i12x", 12 }, // what follows the value is ignored
        { "d1e3", 1000.0 },
        { "d+2.5,7", 2.5 }, // the longest number of the run
        { "y:", "" }, // no length digits: empty
        { "y3:a+b", "a b" },
        { "y6:%c3%a9", "\xC3\xA9" },
        { "y3:%zz", std::string(1, '\0') }, // non-hex digits count as 0
        { "y2:a%", "a" }, // a final "%" is dropped
        { "y2:%4", "@" }, // a missing digit counts as 0
        { "oy1:ai1R0i2g", Record { { "a", 2 } } }, // a name given twice keeps the later value
        { "wy16:openfl.AssetTypey4:FONT:0", rt::EnumValue { "openfl.AssetType", "FONT", {} } },
        { "jy16:openfl.AssetType:2:0", rt::EnumValue { "openfl.AssetType", "IMAGE", {} } },
        { "cy16:openfl.AssetDatay2:idy1:xg", rt::Instance { "openfl.AssetData", { { "id", "x" } } } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(c.text), c.expected) << c.text;
    // "k" and a bare "d" read as NaN, and so does a "d" inside an array, whose first element is
    // checked.
    for (const char* text : { "k", "d", "adh" }) {
        Dynamic value = read(text);
        EXPECT_TRUE(std::isnan((value.isArray() ? value.asArray().at(0) : value).asNumber())) << text;
    }
    EXPECT_EQ(read("p"), Dynamic(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(read("m"), Dynamic(-std::numeric_limits<double>::infinity()));
}

TEST(Unserializer, RefusesMalformedTextsWithAClearError)
{
    struct Case {
        std::string text;
        std::string error;
    };
    // Positions count from 0 at the offending character, and the text's end shows as an empty
    // char, as "ai1" at position 3 does. "x" raises its value's text as the message, and one past
    // the int32 maximum is out of range. Both long runs of a single tag stop at position 64.
    const Case cases[] = {
        { "", "Invalid char  at position 0" },
        { "?", "Invalid char ? at position 0" },
        { "ai1", "Invalid char  at position 3" },
        { "oy1:a", "Invalid char  at position 5" },
        { "y5:ab", "Invalid string length" },
        { "y2ab", "Invalid string length" },
        { "y-1:", "Invalid string length" },
        { "ay1:ay1:by1:cR3h", "Invalid string reference" },
        { "R-1", "Invalid string reference" },
        { "R0", "Invalid string reference" },
        { "oy1:az", "Invalid object" },
        { "oi1y1:ag", "Invalid object key" },
        { "cy3:Foog", "Class not found Foo" },
        { "ci5g", "Class not found 5" },
        { "cy16:openfl.AssetDatay3:badzg", "Invalid field:bad" },
        { "cy16:openfl.AssetDatay2:idz", "Invalid object" },
        { "wy3:Fooy1:A:0", "Enum not found Foo" },
        { "wy16:openfl.AssetTypey4:NOPE:0", "Invalid constructor" },
        { "wy16:openfl.AssetTypez:0", "Invalid constructor" },
        { "wy16:openfl.AssetTypey5:IMAGE0", "Invalid enum format" },
        { "jy16:openfl.AssetType:2", "Invalid enum format" },
        { "jy16:openfl.AssetType:8:0", "Unknown enum index openfl.AssetType@8" },
        { "jy16:openfl.AssetType:-1:0", "Unknown enum index openfl.AssetType@-1" },
        { "wy16:openfl.AssetTypey5:IMAGE:1z", "Constructor IMAGE does not need parameters" },
        { "xy4:boom", "boom" },
        { "i2147483648", "Number out of range at position 1" },
        { "i99999999999999999999999", "Number out of range at position 1" },
        { "au-1h", "Invalid null run -1 at position 1" },
        { "l", "Unsupported list (tag l) at position 0" },
        { "ab", "Unsupported map keyed by text (tag b) at position 1" },
        { "M", "Unsupported map keyed by object (tag M) at position 0" },
        { "q", "Unsupported map keyed by integer (tag q) at position 0" },
        { "v2024-01-01 00:00:00", "Unsupported date (tag v) at position 0" },
        { "s4:AAAA", "Unsupported bytes value (tag s) at position 0" },
        { "aahr0h", "Unsupported object reference (tag r) at position 3" },
        { "Cy3:Foog", "Unsupported object with its own encoding (tag C) at position 0" },
        { std::string(maxNesting + 1, 'a'), "Nesting deeper than 64 levels at position 64" },
        { std::string(100000, 'x'), "Nesting deeper than 64 levels at position 64" },
    };
    // Each case must throw a FormatError with exactly this message; a value read instead is
    // reported by its description.
    for (const auto& c : cases) {
        try {
            Dynamic value = read(c.text);
            ADD_FAILURE() << c.text << " gave " << value.describe();
        } catch (const FormatError& error) {
            EXPECT_EQ(error.what(), c.error) << c.text;
        }
    }
}

TEST(Unserializer, RefusesTextsThatBuildFarMoreThanTheyHold)
{
    // A short run of 400000 nulls is accepted, whereas 2000000000 nulls, or thousands of
    // references to one long text, are refused for building far more than the text holds.
    EXPECT_EQ(read("au400000h").asArray().size(), 400000u); // large, but within bounds

    const std::string nullBomb = "au2000000000h";
    // Each R0 repeats the 1000-byte text, so about 11000 bytes of input would build about 5
    // million bytes.
    std::string repeatBomb = "ay1000:" + std::string(1000, 'a');
    for (int i = 0; i < 5000; ++i)
        repeatBomb += "R0";
    repeatBomb += 'h';
    for (const std::string& text : { nullBomb, repeatBomb }) {
        try {
            read(text);
            ADD_FAILURE() << "expanded " << text.substr(0, 20);
        } catch (const FormatError& error) {
            EXPECT_TRUE(std::string(error.what()).ends_with(": the text builds far more than it holds"))
                << error.what();
        }
    }
}

TEST(Unserializer, BuildsNoTypeItWasNotGiven)
{
    // Without a Resolver naming them, the class and the enumeration are refused; with
    // manifestTypes the class is built.
    EXPECT_THROW(Unserializer::run("cy16:openfl.AssetDatag"), FormatError);
    EXPECT_THROW(Unserializer::run("wy16:openfl.AssetTypey5:IMAGE:0"), FormatError);
    EXPECT_NO_THROW(read("cy16:openfl.AssetDatag"));
}

} // namespace
} // namespace pf::serial
