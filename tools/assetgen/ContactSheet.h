#pragma once

#include "Catalogue.h"

#include <string>
#include <vector>

namespace assetgen {

struct FontSample {
    std::string id; // the name the game asks for
    std::string path; // the packaged file, relative to the asset folder
};

// One overview picture of every generated picture, each scaled into a labelled cell, with a line of text in each
// packaged font above them, for review.
void writeContactSheet(const Catalogue& catalogue, const std::vector<FontSample>& fonts, const std::string& assetDir,
    const std::string& file);

// Composed maid figures in several looks, layered in both orders the game's renderers use.
void writeMaidLooks(const std::string& assetDir, const std::string& file);

} // namespace assetgen
