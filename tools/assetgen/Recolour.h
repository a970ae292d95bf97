#pragma once

#include "Canvas.h"

namespace assetgen {

// Turns every pixel of the base colour's hue into the target colour, keeping its shading; the ink, the white
// trims and every other hue stay as drawn. This is how one drawing yields all colour variants.
void recolour(const Canvas& canvas, Colour base, Colour target);

} // namespace assetgen
