#pragma once

#include "Canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// One picture the game asks for: its path under the asset folder, its size and how to draw it.
struct PictureSpec {
    std::string path;
    int width { 0 };
    int height { 0 };
    std::function<void(const Canvas&)> paint;
};

using Catalogue = std::vector<PictureSpec>;

void addFigureSheets(Catalogue& catalogue);
void addInterface(Catalogue& catalogue);
void addIcons(Catalogue& catalogue);
void addEmblems(Catalogue& catalogue);
void addMaps(Catalogue& catalogue);
void addPortraits(Catalogue& catalogue);

// Every picture of the game; throws when two entries share a path.
Catalogue buildCatalogue();

} // namespace assetgen
