/*
 * Tests CoreModel's static helpers that read typed values from, and write them to, Dynamic records
 * by field name. SetUp puts a fresh DBVOsModel in the global Main::dbvos, builds and initialises a
 * ProbeTable on it and indexes that table, so row references to ids 0 and 7 resolve. TearDown
 * drops the model. Each read takes a field name, a source value and a default, and the tests pin
 * down which shapes of source give the field, which give the default and which raise an error. The
 * write tests check that a record target is required and how bools, enums and rows are stored.
 */
#include "game/core/CoreModel.h"

#include "game/Main.h"
#include "game/dbvos/DBVOsModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace maid {

// A two-value enum that exists only to exercise enum reading and writing by constructor name.
enum class Ribbon { Red, Yellow };
// Supplies the names CoreModel writes and accepts for Ribbon, in enum order, so Ribbon::Yellow is
// stored as "YellowRibbon" (checked in the write test).
template <> struct EnumConstructors<Ribbon> {
    static constexpr std::array<std::string_view, 2> names { "RedRibbon", "YellowRibbon" };
};

namespace {

using pf::rt::Array;
using pf::rt::Record;

class ProbeRow final : public DBVORow {
public:
    // The type name handed to readDBVO and convertDBVOReference to find rows of this table. The
    // ReadDBVO test shows that "probeRow", cased differently, finds nothing.
    static constexpr std::string_view ROW_TYPE { "ProbeRow" };
    explicit ProbeRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }
    // Sets the row's key through initKey and returns the row itself so calls can be chained.
    ProbeRow& init(int32_t id, std::string name)
    {
        initKey(id, std::move(name));
        return *this;
    }
};

// Rows 0 and 7, registered after the game's tables under a row type of its own.
class ProbeTable final : public DBVOTable<ProbeRow> {
public:
    using DBVOTable::DBVOTable;
    std::string_view get_tableName() const override { return "Probe"; }

private:
    // Only ids 0 and 7 exist. The tests use ids in between, such as 3 and 5, as references to rows
    // that are not there.
    void addRows() override
    {
        add(0, "zero");
        add(7, "seven");
    }
};

class CoreModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table is built on the new model, initialised and then indexed, so getRow(0) and
        // getRow(7) resolve in every test.
        Main::dbvos = DBVOsModel::create();
        probes = std::make_shared<ProbeTable>(Main::dbvos);
        probes->init();
        Main::dbvos->index(probes);
    }
    // Dropping the global model leaves nothing behind for later tests.
    void TearDown() override { Main::dbvos.reset(); }

    // A one-field record under "k", the field name most of the reads below ask for.
    static Dynamic recordWith(const Dynamic& value) { return Record { { "k", value } }; }

    std::shared_ptr<ProbeTable> probes;
};

// A null target raises the quoted error for plain, bool, enum and row writes alike. A null row or
// an empty enum value raises nothing, even with a null target, because null values are skipped.
TEST_F(CoreModelTest, WriteNeedsARecordAndSkipsNullValues)
{
    Dynamic none;
    try {
        CoreModel::write("k", none, nullptr);
        FAIL() << "write to null did not fail";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Value of 'to' is null, cannot write.");
    }
    EXPECT_THROW(CoreModel::writeBool("k", none, false), std::runtime_error);
    EXPECT_THROW(CoreModel::writeEnum<Ribbon>("k", none, Ribbon::Red), std::runtime_error);
    EXPECT_THROW(CoreModel::writeDBVO("k", none, probes->getRow(0)), std::runtime_error);
    CoreModel::writeDBVO("k", none, nullptr);
    CoreModel::writeEnum<Ribbon>("k", none, std::nullopt);

    Dynamic record = recordWith(5);
    // Writing a null value leaves the existing 5 in place instead of clearing it.
    CoreModel::write("k", record, nullptr);
    EXPECT_EQ(record.field("k"), Dynamic(5));
    CoreModel::write("k", record, "six");
    CoreModel::writeBool("b", record, true);
    CoreModel::writeEnum<Ribbon>("e", record, Ribbon::Yellow);
    CoreModel::writeDBVO("r", record, probes->getRow(7));
    // The bool is stored as the string "true", the enum as its name and the row as its id 7.
    EXPECT_EQ(record, Dynamic(Record { { "k", "six" }, { "b", "true" }, { "e", "YellowRibbon" }, { "r", 7 } }));
}

// read hands back the field as stored, even when it is null. The default 3 comes back only when
// the field is absent or the source is not a record: a null source, an array or a row.
TEST_F(CoreModelTest, ReadGivesTheFieldEvenWhenNullElseTheDefault)
{
    EXPECT_EQ(CoreModel::read("k", recordWith(nullptr), 3), Dynamic());
    EXPECT_EQ(CoreModel::read("k", recordWith("x"), 3), Dynamic("x"));
    EXPECT_EQ(CoreModel::read("other", recordWith("x"), 3), Dynamic(3));
    EXPECT_EQ(CoreModel::read("k", Dynamic(), 3), Dynamic(3));
    EXPECT_EQ(CoreModel::read("k", Dynamic(Array { 1 }), 3), Dynamic(3));
    EXPECT_EQ(CoreModel::read("k", Dynamic(probes->getRow(0)), 3), Dynamic(3));
}

TEST_F(CoreModelTest, ReadBool)
{
    struct Case {
        Dynamic from;
        bool defaultValue;
        bool expected;
    };
    // Only the exact string "true" or the bool true reads as true. "TRUE" and 1 read as false
    // rather than as the default, while a null field, a missing field or a null source gives the
    // default.
    const std::vector<Case> cases {
        { recordWith("true"), false, true },
        { recordWith(true), false, true },
        { recordWith("TRUE"), true, false },
        { recordWith("false"), true, false },
        { recordWith(1), true, false },
        { recordWith(nullptr), true, true },
        { Record {}, true, true },
        { Dynamic(), true, true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CoreModel::readBool("k", c.from, c.defaultValue), c.expected) << c.from.describe();
}

TEST_F(CoreModelTest, ReadFloat)
{
    struct Case {
        Dynamic from;
        double expected;
    };
    // Text is read from a leading number: "12.5kg" gives 12.5 and " -2e3" gives -2000. Text with
    // no number gives the default -1. The third case compares exactly with 0.3333333333, so 1/3
    // comes back rounded to ten decimal places.
    const std::vector<Case> cases {
        { recordWith("12.5kg"), 12.5 },
        { recordWith("abc"), -1 },
        { recordWith(3), 3 },
        { recordWith(1.0 / 3.0), 0.3333333333 },
        { recordWith(" -2e3"), -2000 },
        { recordWith(nullptr), -1 },
        { Record {}, -1 },
        { Dynamic(), -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CoreModel::readFloat("k", c.from, -1), c.expected) << c.from.describe();
}

TEST_F(CoreModelTest, ReadInt)
{
    // Leading spaces are skipped, "0x" reads as hex (0x1A gives 26), trailing junk is cut and a
    // decimal is truncated (3.7 gives 3). Text with no number gives nullopt, not the default 99.
    const std::vector<std::pair<std::string, std::optional<int32_t>>> texts { { " -5", -5 }, { "0x1A", 26 },
        { "12abc", 12 }, { "3.7", 3 }, { "abc", std::nullopt } };
    for (const auto& [text, expected] : texts)
        EXPECT_EQ(CoreModel::readInt("k", recordWith(text), 99), expected) << text;
    EXPECT_EQ(CoreModel::readInt("k", recordWith(3.7), 99), 3);
    // A null field also gives nullopt. Only a missing field or a non-record source, such as a null
    // value or a row, falls back to 99.
    EXPECT_EQ(CoreModel::readInt("k", recordWith(nullptr), 99), std::nullopt);
    EXPECT_EQ(CoreModel::readInt("k", Record {}, 99), 99);
    EXPECT_EQ(CoreModel::readInt("k", Dynamic(), 99), 99);
    EXPECT_EQ(CoreModel::readInt("k", probes->getRow(0), 99), 99);
}

// A name must match exactly. A wrong case, a trailing space or an empty string raises "Invalid
// constructor", whatever the default. A null field with a nullopt default gives nullopt.
TEST_F(CoreModelTest, ReadEnum)
{
    EXPECT_EQ(CoreModel::readEnum<Ribbon>("k", recordWith("YellowRibbon"), Ribbon::Red), Ribbon::Yellow);
    EXPECT_EQ(CoreModel::readEnum<Ribbon>("k", Record {}, Ribbon::Yellow), Ribbon::Yellow);
    EXPECT_EQ(CoreModel::readEnum<Ribbon>("k", recordWith(nullptr), std::nullopt), std::nullopt);
    for (const char* bad : { "yellowribbon", "YellowRibbon ", "" }) {
        try {
            CoreModel::readEnum<Ribbon>("k", recordWith(bad), std::nullopt);
            FAIL() << "accepted " << bad;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Invalid constructor");
        }
    }
}

// An id given as text or as a number finds the row, and 7.9 is truncated to 7. A null field and
// the text "none" both give row 0. An id with no row, such as 5, gives nullptr rather than the
// fallback. -1, a missing field and a null source give the fallback.
TEST_F(CoreModelTest, ReadDBVO)
{
    auto fallback = probes->getRow(7);
    struct Case {
        Dynamic from;
        std::shared_ptr<IDBVORow> expected;
    };
    const std::vector<Case> cases {
        { recordWith("7"), probes->getRow(7) },
        { recordWith(7), probes->getRow(7) },
        { recordWith(7.9), probes->getRow(7) },
        { recordWith(nullptr), probes->getRow(0) },
        { recordWith("none"), probes->getRow(0) },
        { recordWith(5), nullptr },
        { recordWith(-1), fallback },
        { Record {}, fallback },
        { Dynamic(), fallback },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CoreModel::readDBVO("k", c.from, "ProbeRow", fallback), c.expected) << c.from.describe();
    // The row type is matched case-sensitively, so "probeRow" finds no table and the result is
    // nullptr.
    EXPECT_EQ(CoreModel::readDBVO("k", recordWith(7), "probeRow", fallback), nullptr);
}

// With no model, a missing field still returns the default without an error. A field that holds an
// id raises an error, because the id has to be looked up.
TEST_F(CoreModelTest, AbsentFieldNeedsNoDataModel)
{
    Main::dbvos.reset();
    EXPECT_EQ(CoreModel::readDBVO("k", Record {}, "ProbeRow", nullptr), nullptr);
    EXPECT_THROW(CoreModel::readDBVO("k", recordWith(7), "ProbeRow", nullptr), std::runtime_error);
}

// A null reference gives nullptr. A number or a digit string finds the row with that id, and an id
// that is not in the table, such as 3, gives nullptr.
TEST_F(CoreModelTest, ConvertDBVOReference)
{
    EXPECT_EQ(CoreModel::convertDBVOReference(nullptr, "ProbeRow"), nullptr);
    EXPECT_EQ(CoreModel::convertDBVOReference(7, "ProbeRow"), probes->getRow(7));
    EXPECT_EQ(CoreModel::convertDBVOReference("0", "ProbeRow"), probes->getRow(0));
    EXPECT_EQ(CoreModel::convertDBVOReference(3, "ProbeRow"), nullptr);
}

} // namespace
} // namespace maid
