/*
 * Checks the compact text toJson writes, with keys sorted, no spaces, and quotes, backslashes and
 * control characters escaped.
 */
#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pf::rt {
namespace {

TEST(Json, CompactTextOfSavedValues)
{
    Record inner { { "b", Dynamic(2.5) }, { "a", Dynamic(true) } };
    Record record { { "name", Dynamic("Ann \"Lee\"\\\n\t\x01") }, { "list", Dynamic(Array { 1, 3.0, nullptr }) },
        { "inner", Dynamic(inner) }, { "empty", Dynamic(Array {}) }, { "none", Dynamic(Record {}) } };
    EXPECT_EQ(toJson(record),
        "{\"empty\":[],\"inner\":{\"a\":true,\"b\":2.5},\"list\":[1,3,null],"
        "\"name\":\"Ann \\\"Lee\\\"\\\\\\n\\t\\u0001\",\"none\":{}}");
}

TEST(Json, NumbersAsTheGameWritesThem)
{
    EXPECT_EQ(toJson(-7), "-7");
    // A whole double drops its fraction, while NaN and an empty Dynamic both become null.
    EXPECT_EQ(toJson(1200000.0), "1200000");
    EXPECT_EQ(toJson(0.1), "0.1");
    EXPECT_EQ(toJson(std::nan("")), "null");
    EXPECT_EQ(toJson(Dynamic()), "null");
    EXPECT_EQ(toJson(Dynamic("caf\xC3\xA9")), "\"caf\xC3\xA9\""); // UTF-8 bytes pass as they are
}

} // namespace
} // namespace pf::rt
