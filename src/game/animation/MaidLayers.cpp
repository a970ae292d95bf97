/*
 * Turns a maid's appearance into the sheet path of each figure layer and into the frame cache key.
 * Play time swaps the outfit for outfit-type row 0 drawn in her undergarment colour.
 */
#include "game/animation/MaidLayers.h"

#include "game/Main.h"
#include "game/core/PathTemplate.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/HairColourRow.h"
#include "game/dbvos/HairTypeRow.h"
#include "game/dbvos/OutfitColourRow.h"
#include "game/dbvos/OutfitTypeRow.h"
#include "game/model/Maid.h"

namespace maid {
namespace {

constexpr const char* SKIN_SHEET = "img/skin/skin_pale.png";
// The outfit-type row drawn as the outfit in play time ("underwear").
constexpr int32_t UNDERWEAR_OUTFIT_TYPE = 0;

const std::shared_ptr<OutfitColourRow>& outfitColourDrawn(const Maid& maid, bool playtime)
{
    return playtime ? maid.undergarmentColour : maid.outfitColour;
}

std::optional<std::string> outfitSheet(const Maid& maid, bool playtime)
{
    // In play time the type is looked up as row 0 of the outfit-type table instead of her own. A
    // missing row leaves the outfit layer out.
    auto type = playtime ? Main::dataModel().OUTFIT_TYPE->getRowCast(UNDERWEAR_OUTFIT_TYPE) : maid.outfitType;
    const auto& colour = outfitColourDrawn(maid, playtime);
    if (!type || !colour)
        return std::nullopt;
    // The template is filled with the type's path first and then the colour's path.
    return PathTemplate::fill(PathTemplate::get(PathTemplate::OUTFIT), type->path, colour->path);
}

std::optional<std::string> hairSheet(const Maid& maid)
{
    // Hair needs both a type and a colour. Either one missing drops the whole layer rather than
    // drawing a partial sheet.
    if (!maid.hairType || !maid.hairColour)
        return std::nullopt;
    return PathTemplate::fill(PathTemplate::get(PathTemplate::HAIR), maid.hairType->path, maid.hairColour->path);
}

template <class Row> std::string idText(const std::shared_ptr<Row>& row)
{
    // "n" marks a missing row, so a look without a part never shares a key with a look that has
    // it. Present rows are written as their decimal id.
    return row ? std::to_string(row->get_id()) : "n";
}

template <class E> std::string indexText(const std::optional<E>& value)
{
    // Optional enum parts are keyed by their enumIndex, or "n" when absent.
    return value ? std::to_string(enumIndex(*value)) : "n";
}

} // namespace

std::optional<std::string> MaidLayers::sheetPath(MaidLayer layer, const Maid& maid, bool playtime)
{
    switch (layer) {
    case MaidLayer::Skin:
        // The skin sheet is the same for every maid, so this layer is never left out.
        return SKIN_SHEET;
    case MaidLayer::Outfit:
        return outfitSheet(maid, playtime);
    case MaidLayer::Hair:
        return hairSheet(maid);
    case MaidLayer::Accessory:
        return maid.accessory ? std::optional(AccessoryUtil::getTemplate(*maid.accessory)) : std::nullopt;
    case MaidLayer::HairAccessory:
        return maid.hairAccessory ? std::optional(HairAccessoryUtil::getTemplate(*maid.hairAccessory)) : std::nullopt;
    }
    // Reached only for a layer value outside the named members, such as a cast integer. It gives
    // no sheet.
    return std::nullopt;
}

std::string MaidLayers::cacheKey(const std::string& prefix, const Maid& maid, bool playtime, int32_t frame)
{
    // For example, prefix "w", outfit type 3, drawn colour 7, hair type 2, hair colour 5, no hair
    // accessory, accessory index 1 and frame 4 give "w3_7_2_5_n_1_4". In play time the key carries
    // her own outfit type, not row 0, but it does carry the colour actually drawn.
    return prefix + idText(maid.outfitType) + "_" + idText(outfitColourDrawn(maid, playtime)) + "_"
        + idText(maid.hairType) + "_" + idText(maid.hairColour) + "_" + indexText(maid.hairAccessory) + "_"
        + indexText(maid.accessory) + "_" + std::to_string(frame);
}

} // namespace maid
