/*
 * Builds the asset manifest's text. Each entry becomes an openfl.AssetData instance with its id,
 * path and an openfl.AssetType enum value named by the entry's type, and the resulting array is
 * written by the platform serialiser.
 */
#include "Manifest.h"

#include "platform/runtime/Dynamic.h"
#include "platform/serial/Serializer.h"

namespace assetgen {

namespace {

pf::rt::Dynamic manifestValue(const std::vector<ManifestEntry>& entries)
{
    pf::rt::Array items;
    for (const auto& entry : entries) {
        pf::rt::Record fields { { "id", entry.id }, { "path", entry.path },
            { "type", pf::rt::EnumValue { "openfl.AssetType", entry.type, {} } } };
        // sizeScale is written only when it differs from 1.
        if (entry.sizeScale != 1)
            fields["sizeScale"] = entry.sizeScale;
        items.push_back(pf::rt::Instance { "openfl.AssetData", std::move(fields) });
    }
    return items;
}

} // namespace

std::string manifestText(const std::vector<ManifestEntry>& entries)
{
    return pf::serial::Serializer::run(manifestValue(entries));
}

} // namespace assetgen
