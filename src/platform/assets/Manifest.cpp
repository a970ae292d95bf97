/*
 * Turns the manifest text into AssetEntry values. readManifest lets the unserializer build only
 * the entry class, with its four fields, and the kind enumeration. It then hands each array item
 * through entryOf to `store` as soon as the item is read. entryOf checks the item's class and
 * takes the kind from an enumerator without arguments. It also requires a text id, a text path and
 * a valid size scale, and the first violation throws.
 */
#include "platform/assets/Manifest.h"

#include "platform/serial/Unserializer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pf::assets {
namespace {

// The names the manifest's file format gives its entry class and kind enumeration.
constexpr const char* ENTRY_CLASS = "openfl.AssetData";
constexpr const char* TYPE_ENUM = "openfl.AssetType";

const std::string& textField(const rt::Record& fields, const char* name)
{
    auto found = fields.find(name);
    if (found == fields.end() || !found->second.isString())
        throw std::runtime_error(std::string("Manifest entry without a text ") + name);
    return found->second.asString();
}

// A font's optional size scale; 1 when the entry gives none.
double sizeScaleField(const rt::Record& fields)
{
    auto found = fields.find("sizeScale");
    if (found == fields.end())
        return 1;
    // Checked for every kind, not only fonts: an entry giving 0, a negative, NaN or an infinite
    // scale throws.
    if (!found->second.isNumber() || !std::isfinite(found->second.asNumber()) || found->second.asNumber() <= 0)
        throw std::runtime_error("Manifest entry with a bad size scale: " + found->second.describe());
    return found->second.asNumber();
}

AssetEntry entryOf(const rt::Dynamic& item)
{
    if (!item.isInstance() || item.asInstance().className != ENTRY_CLASS)
        throw std::runtime_error("Manifest item is not an asset entry: " + item.describe());
    const rt::Record& fields = item.asInstance().fields;
    auto type = fields.find("type");
    if (type == fields.end() || !type->second.isEnum() || type->second.asEnum().enumName != TYPE_ENUM
        || !type->second.asEnum().arguments.empty())
        throw std::runtime_error("Manifest entry without a kind: " + item.describe());
    const auto& names = assetTypeNames();
    // The kind's position among the names is taken as its enumerator value, since both follow the
    // same order; "IMAGE" sits at 2 and becomes AssetType::IMAGE.
    auto index = std::find(names.begin(), names.end(), type->second.asEnum().constructor) - names.begin();
    if (static_cast<size_t>(index) == names.size())
        throw std::runtime_error("Manifest entry of an unknown kind: " + item.describe());
    return { textField(fields, "id"), textField(fields, "path"), static_cast<AssetType>(index),
        sizeScaleField(fields) };
}

} // namespace

void readManifest(std::string_view text, const std::function<void(const AssetEntry&)>& store)
{
    serial::Resolver resolver;
    resolver.allowClass(ENTRY_CLASS, { "id", "path", "type", "sizeScale" });
    resolver.allowEnum(TYPE_ENUM, assetTypeNames());
    serial::Unserializer reader(text, resolver);
    reader.unserializeArray([&store](rt::Dynamic item) { store(entryOf(item)); });
}

} // namespace pf::assets
