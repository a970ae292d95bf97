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
    for (const auto& spec : catalogue) {
        if (!seen.insert(spec.path).second)
            throw std::runtime_error("two pictures share the path " + spec.path);
    }
    return catalogue;
}

} // namespace assetgen
