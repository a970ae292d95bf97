#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/Geometry.h"

#include <memory>
#include <optional>
#include <string>

namespace maid {

// Rectangular regions of packaged pictures, copied into new pictures.
struct Image {
    // A new picture the size of `area`, opaque white, with `area` of the packaged picture at
    // `path` copied to `offset` (the origin when none), alpha included. Where the copy does
    // not reach, and when there is no such picture, it stays white.
    static std::shared_ptr<pf::display::BitmapData> getImage(const std::string& path,
        const pf::display::Rectangle& area, std::optional<pf::display::Point> offset = std::nullopt);
    static std::shared_ptr<pf::display::BitmapData> getImageRegion(
        const std::string& path, int x, int y, int width, int height);
};

} // namespace maid
