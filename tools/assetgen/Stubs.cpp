#include "Catalogue.h"
namespace assetgen {
void addMaps(Catalogue&) { }
} // namespace assetgen
