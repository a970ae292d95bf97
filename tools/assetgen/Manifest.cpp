#include "Manifest.h"

#include "platform/runtime/Dynamic.h"
#include "platform/serial/Serializer.h"

namespace assetgen {

namespace {

pf::rt::Dynamic manifestValue(const std::vector<ManifestEntry>& entries)
{
    pf::rt::Array items;
    for (const auto& entry : entries) {
        items.push_back(pf::rt::Instance { "openfl.AssetData",
            { { "id", entry.id }, { "path", entry.path },
                { "type", pf::rt::EnumValue { "openfl.AssetType", entry.type, {} } } } });
    }
    return items;
}

} // namespace

std::string manifestText(const std::vector<ManifestEntry>& entries)
{
    return pf::serial::Serializer::run(manifestValue(entries));
}

} // namespace assetgen
