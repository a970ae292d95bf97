#pragma once

#include "Catalogue.h"

#include <string>

namespace assetgen {

// One overview picture of every generated picture, each scaled into a labelled cell, for review.
void writeContactSheet(const Catalogue& catalogue, const std::string& assetDir, const std::string& file);

// Composed maid figures in several looks, layered in both orders the game's renderers use.
void writeMaidLooks(const std::string& assetDir, const std::string& file);

} // namespace assetgen
