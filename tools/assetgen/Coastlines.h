#pragma once

#include <vector>

namespace assetgen {

struct LonLat {
    double lon { 0 };
    double lat { 0 };
};

using Outline = std::vector<LonLat>;

// Hand-traced coastlines, coarse but recognisable, in degrees.
const std::vector<Outline>& britishIsles();
const std::vector<Outline>& europeanLand(); // the continent and its larger islands, Britain excepted
const std::vector<Outline>& worldLand(); // every continent, Britain excepted
const std::vector<Outline>& inlandSeas(); // water drawn over the land
const std::vector<Outline>& britishRivers(); // open lines from source to mouth

// The outline with every stretch between two traced points broken into a natural, repeatable ragged line.
// A closed outline also joins its last point to its first.
Outline roughened(const Outline& outline, bool closed = true, int depth = 4);

} // namespace assetgen
