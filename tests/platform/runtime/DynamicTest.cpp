/*
 * Checks how Dynamic treats missing texts and objects, casts of an object payload, and field
 * lookup, which only a Record answers.
 */
#include "platform/runtime/Dynamic.h"

#include <gtest/gtest.h>

namespace pf::rt {
namespace {

struct Model : Object { };
struct OtherModel : Object { };

TEST(Dynamic, MissingTextsAndObjectsAreNull)
{
    EXPECT_TRUE(Dynamic(static_cast<const char*>(nullptr)).isNull());
    EXPECT_TRUE(Dynamic(std::shared_ptr<Model>()).isNull());
    // An empty C string and an empty std::string compare equal.
    EXPECT_EQ(Dynamic(""), Dynamic(std::string()));
}

TEST(Dynamic, PayloadAsAnotherClassIsNone)
{
    auto model = std::make_shared<Model>();
    Dynamic payload = model;
    EXPECT_EQ(payload.as<Model>(), model);
    EXPECT_EQ(payload.as<OtherModel>(), nullptr);
    EXPECT_EQ(Dynamic(5).as<Model>(), nullptr);
}

TEST(Dynamic, OnlyRecordsHaveFields)
{
    Dynamic record = Record { { "a", 1 } };
    EXPECT_TRUE(record.hasField("a"));
    EXPECT_EQ(record.field("a"), Dynamic(1));
    EXPECT_TRUE(record.field("b").isNull());
    EXPECT_FALSE(Dynamic("a").hasField("a"));
    // An Instance holding a field still reads as null, since only Record values give fields.
    EXPECT_TRUE(Dynamic(Instance { "C", { { "a", 1 } } }).field("a").isNull());
    EXPECT_THROW(Dynamic(5).asRecord(), std::runtime_error);
}

} // namespace
} // namespace pf::rt
