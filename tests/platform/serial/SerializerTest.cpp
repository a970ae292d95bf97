/*
 * Checks the exact text Serializer::run writes for every value kind, and that Unserializer::run
 * reads it back equal. Scalars get one-letter tags, and texts are percent-encoded after their
 * encoded length. A repeated text becomes a reference to its index, and runs of nulls in an array
 * are shortened. Records write their fields by name, and instances and enumeration values by type
 * name. Values the format cannot hold, or nested past maxNesting, are refused with a
 * runtime_error.
 */
#include "platform/serial/Serializer.h"

#include "SerialTestTypes.h"
#include "platform/serial/Format.h"
#include "platform/serial/Unserializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pf::serial {
namespace {

using rt::Array;
using rt::Dynamic;
using rt::Record;

// Wraps arrays depth levels deep: depth 1 gives an empty array, and depth 3 gives [[[]]]. A depth
// below 1 also gives an empty array.
Dynamic nested(int depth)
{
    Dynamic value = Array {};
    for (int level = 1; level < depth; ++level)
        value = Array { value };
    return value;
}

TEST(Serializer, WritesTheWorkedExamples)
{
    // Traced: "a b" is written as y5:a%20b, its encoded length being 5, and the three nulls as u3.
    // The second "a b" becomes R0, the first text, then 0 is z, 1.0 is i1 and 2.5 is d2.5, and h
    // closes the array.
    EXPECT_EQ(Serializer::run(Array { "a b", nullptr, nullptr, nullptr, "a b", 0, 1.0, 2.5 }), "ay5:a%20bu3R0zi1d2.5h");
    EXPECT_EQ(Serializer::run(Array { nullptr, nullptr }), "au2h");
    EXPECT_EQ(Serializer::run(Array { nullptr }), "anh");
    EXPECT_EQ(Serializer::run(Array { nullptr, nullptr, nullptr, 5 }), "au3i5h");
    EXPECT_EQ(Serializer::run(Record { { "remaining", 42.5 } }), "oy9:remainingd42.5g");
}

TEST(Serializer, WritesTheSettingsStoreWithRepeatedTextsByReference)
{
    Dynamic settings = Record { { "showDebugInfo", "false" }, { "scaleToFit", "false" } };
    // Fields go out in byte order of their names; "false" is still the third text of the run.
    EXPECT_EQ(Serializer::run(Record { { "settings", settings } }),
        "oy8:settingsoy10:scaleToFity5:falsey13:showDebugInfoR2gg");
}

TEST(Serializer, WritesEachScalarKind)
{
    struct Case {
        Dynamic value;
        const char* text;
    };
    // Doubles equal to 0 or 1, -0.0 among them, are written as integers (z, i1), while 2.0 and
    // -1.0 stay doubles. NaN and both infinities have tags of their own.
    const Case cases[] = {
        { nullptr, "n" },
        { true, "t" },
        { false, "f" },
        { 0, "z" },
        { -5, "i-5" },
        { std::numeric_limits<int32_t>::min(), "i-2147483648" },
        { 0.0, "z" },
        { -0.0, "z" },
        { 1.0, "i1" },
        { 2.0, "d2" },
        { -1.0, "d-1" },
        { 1.0 / 3.0, "d0.3333333333" },
        { 1e20, "d1e+20" },
        { std::numeric_limits<double>::quiet_NaN(), "k" },
        { -std::numeric_limits<double>::infinity(), "m" },
        { std::numeric_limits<double>::infinity(), "p" },
        { "", "y0:" },
        { "\xC3\xA9", "y6:%C3%A9" },
        { "A-z_0.9+~", "y13:A-z_0.9%2B%7E" },
        { Array {}, "ah" },
        { Record {}, "og" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Serializer::run(c.value), c.text) << c.value.describe();
}

TEST(Serializer, WritesObjectsAndEnumerationValuesByName)
{
    // The class name counts among the texts: openfl.AssetData is 0, id is 1 and "img/a.png" is 2,
    // so the repeated path is written as R2. The enumeration value ends with a parameter count of
    // 0.
    Dynamic type = rt::EnumValue { "openfl.AssetType", "IMAGE", {} };
    Dynamic entry
        = rt::Instance { "openfl.AssetData", { { "id", "img/a.png" }, { "path", "img/a.png" }, { "type", type } } };
    EXPECT_EQ(Serializer::run(Array { entry }),
        "acy16:openfl.AssetDatay2:idy11:img%2Fa.pngy4:pathR2y4:typewy16:openfl.AssetTypey5:IMAGE:0gh");
}

TEST(Serializer, RefusesWhatTheFormatCannotHold)
{
    // A plain rt::Object has no form in the format, so writing one throws a message naming it
    // "[object]".
    struct Thing : rt::Object { };
    try {
        Serializer::run(Record { { "thing", Dynamic(std::make_shared<Thing>()) } });
        FAIL() << "an object was written";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot serialize [object]");
    }
    try {
        // maxNesting + 1 is the first depth refused; RoundTripsEveryKind shows that maxNesting
        // itself is written.
        Serializer::run(nested(maxNesting + 1));
        FAIL() << "a value too deep for the reader was written";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot serialize a value nested deeper than 64 levels");
    }
}

TEST(Serializer, RoundTripsEveryKind)
{
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    const Dynamic values[] = {
        nullptr,
        true,
        false,
        0,
        123456,
        std::numeric_limits<int32_t>::max(),
        std::numeric_limits<int32_t>::min(),
        2.5,
        -0.125,
        1e-300,
        -1.5e300,
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        "",
        "Rose Manor \xC3\xA9 % + : y5: R0",
        everyByte,
        Array { nullptr, 1, nullptr, nullptr, "x", Array { nullptr, nullptr, nullptr }, "x", nullptr },
        Array { nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr },
        Record { { "a", Record { { "b", Array { "a", "b" } } } }, { "", "empty name" }, { "z", nullptr } },
        rt::Instance { "openfl.AssetData",
            { { "id", "fonts/x.ttf" }, { "type", rt::EnumValue { "openfl.AssetType", "FONT", {} } } } },
        rt::EnumValue { "openfl.AssetType", "TEXT", {} },
        nested(maxNesting),
    };
    for (const Dynamic& value : values) {
        std::string text = Serializer::run(value);
        // manifestTypes lets the reader rebuild the instance and the enumeration value.
        EXPECT_EQ(Unserializer::run(text, test::manifestTypes()), value) << text;
    }
    // NaN is checked apart, since it never compares equal to itself.
    EXPECT_TRUE(std::isnan(Unserializer::run(Serializer::run(std::nan(""))).asNumber()));
}

TEST(Serializer, RoundTripKeepsTenSignificantDigitsAndTurnsZeroAndOneIntoIntegers)
{
    // Only ten significant digits survive, and 1.0 and 0.0 come back as integers while 3.0 stays a
    // double.
    EXPECT_EQ(Unserializer::run(Serializer::run(1.0 / 3.0)), Dynamic(0.3333333333));
    EXPECT_EQ(Unserializer::run(Serializer::run(1.0)), Dynamic(1));
    EXPECT_EQ(Unserializer::run(Serializer::run(0.0)), Dynamic(0));
    EXPECT_EQ(Unserializer::run(Serializer::run(3.0)), Dynamic(3.0));
}

} // namespace
} // namespace pf::serial
