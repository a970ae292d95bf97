#include "Manifest.h"

#include "platform/runtime/Dynamic.h"

#include <cstdio>
#include <map>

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

// Interim writer for the manifest's few kinds of value (array, class instance, enumeration, text), to be replaced
// by the platform's serialiser once it exists.
class InterimWriter {
public:
    std::string run(const pf::rt::Dynamic& value)
    {
        write(value);
        return m_out;
    }

private:
    void text(const std::string& value)
    {
        auto known = m_texts.find(value);
        if (known != m_texts.end()) {
            m_out += "R" + std::to_string(known->second);
            return;
        }
        auto index = static_cast<int>(m_texts.size());
        m_texts.emplace(value, index);
        std::string escaped;
        for (unsigned char c : value) {
            bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
                || c == '_' || c == '.';
            if (plain) {
                escaped += static_cast<char>(c);
            } else {
                char buffer[4];
                std::snprintf(buffer, sizeof buffer, "%%%02X", c);
                escaped += buffer;
            }
        }
        m_out += "y" + std::to_string(escaped.size()) + ":" + escaped;
    }

    void write(const pf::rt::Dynamic& value)
    {
        if (value.isString()) {
            text(value.asString());
        } else if (value.isArray()) {
            m_out += "a";
            for (const auto& item : value.asArray())
                write(item);
            m_out += "h";
        } else if (value.isInstance()) {
            m_out += "c";
            text(value.asInstance().className);
            for (const auto& [name, field] : value.asInstance().fields) {
                text(name);
                write(field);
            }
            m_out += "g";
        } else if (value.isEnum()) {
            m_out += "w";
            text(value.asEnum().enumName);
            text(value.asEnum().constructor);
            m_out += ":0";
        }
    }

    std::string m_out;
    std::map<std::string, int> m_texts;
};

} // namespace

std::string manifestText(const std::vector<ManifestEntry>& entries)
{
    return InterimWriter().run(manifestValue(entries));
}

} // namespace assetgen
