/*
 * Builds the full picture list by letting each group append its entries in a fixed order, then
 * throws if two entries share a path.
 */
#include "Catalogue.h"

#include <set>
#include <stdexcept>

namespace assetgen {

Catalogue buildCatalogue()
{
    Catalogue catalogue;
    addInterface(catalogue);
    addIcons(catalogue);
    addEmblems(catalogue);
    addMaps(catalogue);
    addPortraits(catalogue);
    addFigureSheets(catalogue);
    std::set<std::string> seen;
    for (const auto& picture : catalogue) {
        // insert reports false for a path already seen, so the error names the later duplicate.
        if (!seen.insert(picture.path).second)
            throw std::runtime_error("two pictures share the path " + picture.path);
    }
    return catalogue;
}

} // namespace assetgen
