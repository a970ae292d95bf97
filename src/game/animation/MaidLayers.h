#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace maid {

class Maid;

// The pictures a maid figure is composed of, each drawn from one layer sheet.
enum class MaidLayer { Skin, Outfit, Hair, Accessory, HairAccessory };

// What a maid's appearance makes of her figure's layers. While play time is on, the outfit is
// drawn as underwear in her undergarment colour; the rest of her look stays.
struct MaidLayers {
    // The path of the layer's sheet, or none when her appearance leaves the layer out.
    static std::optional<std::string> sheetPath(MaidLayer layer, const Maid& maid, bool playtime);

    // The frame cache's key of one frame of her look: the prefix, then her outfit type, the
    // colour her outfit is drawn in, her hair type and colour, her hair accessory and accessory
    // and the frame number, "_" between all but the first two; "n" for what she lacks.
    static std::string cacheKey(const std::string& prefix, const Maid& maid, bool playtime, int32_t frame);
};

} // namespace maid
