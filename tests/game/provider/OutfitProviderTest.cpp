/*
 * Tests OutfitProvider's static choices of a maid's look. Every choice comes from
 * Maid::generateSeed of her name. nameOfByteSum builds names with a chosen seed, and positionIn
 * reports which table row was chosen. The tests check that only empty fields are filled, that a
 * second call changes nothing, and how the select functions map an index to a row.
 */
#include "game/provider/OutfitProvider.h"

#include "game/dbvos/HairColourRow.h"
#include "game/dbvos/HairTypeRow.h"
#include "game/dbvos/OutfitColourRow.h"
#include "game/dbvos/OutfitTypeRow.h"
#include "game/support/RulesFixture.h"

namespace maid::test {
namespace {

// A name whose seed is (5000 + byteSum) mod 10000.
std::string nameOfByteSum(int byteSum)
{
    // One 0xff byte for each full 255, e.g. a sum of 5065 gives nineteen such bytes (4845) plus
    // one byte of 220.
    std::string name(static_cast<size_t>(byteSum / 255), '\xff');
    // A zero remainder adds no byte, so no NUL byte is appended and the sum stays exact.
    if (byteSum % 255 != 0)
        name += static_cast<char>(byteSum % 255);
    return name;
}

class OutfitProviderTest : public RulesFixture {
protected:
    // Gives a row's position in the table's row list, or -1 if it is null or not in the table, so
    // a wrong or missing choice fails the comparison.
    template <class Row, class Table> int32_t positionIn(const Table& table, const std::shared_ptr<Row>& row)
    {
        auto rows = table.get_rowList();
        // The row list holds base-class pointers, so the row is cast to IDBVORow to compare it
        // with them.
        auto found = std::find(rows.begin(), rows.end(), std::static_pointer_cast<IDBVORow>(row));
        return found == rows.end() ? -1 : static_cast<int32_t>(found - rows.begin());
    }
};

struct LookCase {
    int byteSum;
    int32_t seed;
    int32_t outfitTypeId;
    int32_t outfitColour, undergarmentColour, hairType, hairColour; // positions in table order
    HairAccessoryEnum hairAccessory;
    std::optional<AccessoryEnum> accessory;
};

TEST_F(OutfitProviderTest, TheLookFollowsTheNameSeed)
{
    const LookCase cases[] = {
        { 0, 5000, 2, 2, 2, 0, 5, HairAccessoryEnum::MaidBand, std::nullopt },
        { 4999, 9999, 2, 0, 0, 0, 1, HairAccessoryEnum::YellowRibbon, std::nullopt },
        { 5065, 65, 2, 3, 3, 3, 1, HairAccessoryEnum::MaidBand, AccessoryEnum::Glasses },
        { 294, 5294, 2, 1, 0, 1, 8, HairAccessoryEnum::YellowRibbon, std::nullopt },
        { 5025, 25, 1, 1, 1, 3, 0, HairAccessoryEnum::MaidBand, AccessoryEnum::Glasses },
    };
    const auto& tables = *Main::dbvos;
    for (const auto& c : cases) {
        Maid maid;
        maid.name = nameOfByteSum(c.byteSum);
        // Stops the case when the name does not give the intended seed, since all the checks below
        // depend on it.
        ASSERT_EQ(Maid::generateSeed(maid.name), c.seed);
        OutfitProvider::assignOutfit(maid);
        EXPECT_EQ(maid.outfitType->get_id(), c.outfitTypeId) << c.seed;
        EXPECT_EQ(positionIn(*tables.OUTFIT_COLOUR, maid.outfitColour), c.outfitColour) << c.seed;
        EXPECT_EQ(positionIn(*tables.OUTFIT_COLOUR, maid.undergarmentColour), c.undergarmentColour) << c.seed;
        EXPECT_EQ(positionIn(*tables.HAIR_TYPE, maid.hairType), c.hairType) << c.seed;
        EXPECT_EQ(positionIn(*tables.HAIR_COLOUR, maid.hairColour), c.hairColour) << c.seed;
        EXPECT_EQ(maid.hairAccessory, c.hairAccessory) << c.seed;
        EXPECT_EQ(maid.accessory, c.accessory) << c.seed;
    }
}

TEST_F(OutfitProviderTest, OnlyMissingFieldsAreFilledAndOnlyOnce)
{
    Maid maid;
    maid.name = "Ann";
    auto shortDress = Main::dbvos->OUTFIT_TYPE->getRowCast(2);
    auto lastHairColour = OutfitProvider::selectHairColour(8);
    maid.outfitType = shortDress;
    maid.hairColour = lastHairColour;
    OutfitProvider::assignOutfit(maid);
    EXPECT_EQ(maid.outfitType, shortDress);
    EXPECT_EQ(maid.hairColour, lastHairColour);
    // The fields left empty are filled from the seed of the name.
    EXPECT_TRUE(maid.outfitColour && maid.undergarmentColour && maid.hairType && maid.hairAccessory);

    Dynamic before = maid.serialize();
    OutfitProvider::assignOutfit(maid);
    // Equal serialized forms show that the second call changed nothing.
    EXPECT_EQ(maid.serialize(), before);
}

TEST_F(OutfitProviderTest, SelectionsWrapAndNegativeIndicesGiveNone)
{
    auto hairTypes = Main::dbvos->HAIR_TYPE->get_rowList();
    EXPECT_EQ(OutfitProvider::selectHairType(), hairTypes[0]);
    // An index of 5 gives the second row, so indices past the end wrap; -1 gives none, while -4
    // gives the first row.
    EXPECT_EQ(OutfitProvider::selectHairType(5), hairTypes[1]);
    EXPECT_EQ(OutfitProvider::selectHairType(-1), nullptr);
    EXPECT_EQ(OutfitProvider::selectHairType(-4), hairTypes[0]);
    // With no index no accessory is chosen, while an index of 5 gives glasses.
    EXPECT_EQ(OutfitProvider::selectAccessory(), std::nullopt);
    EXPECT_EQ(OutfitProvider::selectAccessory(5), AccessoryEnum::Glasses);
    EXPECT_EQ(OutfitProvider::selectHairAccessory(-2), std::nullopt);
    EXPECT_EQ(OutfitProvider::selectOutfitType(0)->name, "Long Dress");
    EXPECT_EQ(OutfitProvider::selectOutfitType(3)->name, "Short Dress");
    // An index of 7 gives the third outfit colour in table order.
    EXPECT_EQ(OutfitProvider::selectOutfitColour(7), Main::dbvos->OUTFIT_COLOUR->get_rowList()[2]);
}

} // namespace
} // namespace maid::test
