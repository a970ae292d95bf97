#pragma once

#include "platform/runtime/Dynamic.h"

#include <string>
#include <unordered_map>

namespace pf::serial {

// Writes values in the serialised text format. Texts repeated within one run are written
// once and referred to by index afterwards; everything else is written in full each time.
// Enumeration values are written by constructor name and objects are never shared.
class Serializer {
public:
    // The text of one value. Throws "Cannot serialize ..." for a value the format cannot hold.
    static std::string run(const rt::Dynamic& value);

    // Appends one value to this run's text.
    void serialize(const rt::Dynamic& value);
    const std::string& text() const { return m_text; }

private:
    void writeValue(const rt::Dynamic& value);
    void writeInt(int32_t value);
    void writeFloat(double value);
    void writeText(const std::string& text);
    void writeArray(const rt::Array& items);
    void writeFields(const rt::Record& fields);
    void writeEnum(const rt::EnumValue& value);

    std::string m_text;
    std::unordered_map<std::string, int32_t> m_textIndex;
    int m_depth { 0 };
};

} // namespace pf::serial
