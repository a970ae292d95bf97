/*
 * Fills in a maid's missing look from a seed derived from her name. Each select function builds
 * its list from a data-model table reached through Main, or from fixed enum values, and takes the
 * entry at index mod list length. assignOutfit gives each field its own index by dividing the seed
 * by that field's divisor and rounding; the two accessories use the seed itself.
 */
#include "game/provider/OutfitProvider.h"

#include "game/Main.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/Maid.h"
#include "platform/runtime/ValueText.h"

#include <stdexcept>
#include <vector>

namespace maid {

namespace {

template <class T> T select(const std::vector<T>& list, std::optional<int32_t> index, std::string_view listName)
{
    if (list.empty())
        throw std::runtime_error("Cannot choose from an empty list of " + std::string(listName) + ".");
    // No index picks entry 0. A negative index gives a negative remainder and so a default T,
    // which is a null row or no enum value; e.g. -5 % 3 is -2.
    auto remainder = index.value_or(0) % static_cast<int32_t>(list.size());
    return remainder < 0 ? T {} : list[static_cast<size_t>(remainder)];
}

// The table's rows in table order, as its row class.
template <class Row, class Table> std::vector<std::shared_ptr<Row>> tableRowsAs(const Table& table)
{
    std::vector<std::shared_ptr<Row>> rows;
    for (const auto& row : table.get_rowList())
        rows.push_back(std::dynamic_pointer_cast<Row>(row));
    return rows;
}

// E.g. seed 1000 with divisor 13 gives round(76.9) = 77.
int32_t seedShare(int32_t seed, double divisor) { return pf::rt::roundToInt(seed / divisor); }

} // namespace

void OutfitProvider::assignOutfit(Maid& maid)
{
    int32_t seed = Maid::generateSeed(maid.name);
    if (!maid.outfitType)
        maid.outfitType = selectOutfitType(seedShare(seed, 13));
    if (!maid.outfitColour)
        maid.outfitColour = selectOutfitColour(seedShare(seed, 22));
    if (!maid.undergarmentColour)
        maid.undergarmentColour = selectOutfitColour(seedShare(seed, 23));
    if (!maid.hairType)
        maid.hairType = selectHairType(seedShare(seed, 10));
    if (!maid.hairColour)
        maid.hairColour = selectHairColour(seedShare(seed, 100));
    if (!maid.hairAccessory)
        maid.hairAccessory = selectHairAccessory(seed);
    if (!maid.accessory)
        maid.accessory = selectAccessory(seed);
}

std::shared_ptr<OutfitTypeRow> OutfitProvider::selectOutfitType(std::optional<int32_t> index)
{
    // The dresses only: row 0 is the underwear.
    const auto& table = *Main::dataModel().OUTFIT_TYPE;
    return select(std::vector { table.getRowCast(1), table.getRowCast(2) }, index, "outfit types");
}

std::shared_ptr<OutfitColourRow> OutfitProvider::selectOutfitColour(std::optional<int32_t> index)
{
    return select(tableRowsAs<OutfitColourRow>(*Main::dataModel().OUTFIT_COLOUR), index, "outfit colours");
}

std::shared_ptr<HairTypeRow> OutfitProvider::selectHairType(std::optional<int32_t> index)
{
    return select(tableRowsAs<HairTypeRow>(*Main::dataModel().HAIR_TYPE), index, "hair types");
}

std::shared_ptr<HairColourRow> OutfitProvider::selectHairColour(std::optional<int32_t> index)
{
    return select(tableRowsAs<HairColourRow>(*Main::dataModel().HAIR_COLOUR), index, "hair colours");
}

std::optional<HairAccessoryEnum> OutfitProvider::selectHairAccessory(std::optional<int32_t> index)
{
    using enum HairAccessoryEnum;
    // Each non-negative seed yields one of the five accessories; only a negative seed yields none.
    return select<std::optional<HairAccessoryEnum>>(
        { MaidBand, MaidCap, MaidRibbon, RedRibbon, YellowRibbon }, index, "hair accessories");
}

std::optional<AccessoryEnum> OutfitProvider::selectAccessory(std::optional<int32_t> index)
{
    // Glasses one time in four.
    return select<std::optional<AccessoryEnum>>(
        { std::nullopt, AccessoryEnum::Glasses, std::nullopt, std::nullopt }, index, "accessories");
}

} // namespace maid
