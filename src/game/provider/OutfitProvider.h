#pragma once

#include "game/enums/AccessoryEnum.h"
#include "game/enums/HairAccessoryEnum.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace maid {

class HairColourRow;
class HairTypeRow;
class Maid;
class OutfitColourRow;
class OutfitTypeRow;

// Derives a maid's missing look from the seed of her name, so that the same name always
// looks the same and nothing of the look needs storing before she is hired.
// Each select function takes the entry at index mod the length of its list (no index: 0);
// a negative remainder gives none.
class OutfitProvider {
public:
    // Fills only the look fields that are null.
    static void assignOutfit(Maid& maid);

    static std::shared_ptr<OutfitTypeRow> selectOutfitType(std::optional<int32_t> index = std::nullopt);
    static std::shared_ptr<OutfitColourRow> selectOutfitColour(std::optional<int32_t> index = std::nullopt);
    static std::shared_ptr<HairTypeRow> selectHairType(std::optional<int32_t> index = std::nullopt);
    static std::shared_ptr<HairColourRow> selectHairColour(std::optional<int32_t> index = std::nullopt);
    static std::optional<HairAccessoryEnum> selectHairAccessory(std::optional<int32_t> index = std::nullopt);
    static std::optional<AccessoryEnum> selectAccessory(std::optional<int32_t> index = std::nullopt);
};

} // namespace maid
