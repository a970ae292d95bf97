#pragma once

#include "platform/display/BitmapData.h"

#include <memory>
#include <string>

namespace pf::assets {

// Reads a PNG file into a new transparent picture; null when the file is missing or is not a
// PNG picture that fits a bitmap.
std::shared_ptr<display::BitmapData> decodePngFile(const std::string& path);

} // namespace pf::assets
