#pragma once

#include "platform/runtime/Dynamic.h"
#include "platform/serial/Resolver.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pf::serial {

// Reads values of the serialised text format, in a form safe for any input: it builds null,
// booleans, integers, floats, texts, arrays, records, and objects and enumeration values
// only of the types its resolver was given. Every length and index is checked against what
// the text holds, nesting is limited, and what a text builds (repeats and runs of nulls
// included) is bounded by a fixed multiple of its size. A bad text throws a FormatError, never more.
class Unserializer {
public:
    // The text and the resolver must outlive the reader.
    explicit Unserializer(std::string_view text, const Resolver& resolver = noTypes());

    // The one value at the start of the text; what follows it is ignored.
    static rt::Dynamic run(std::string_view text, const Resolver& resolver = noTypes());

    // Reads the value at the current position. After an error the reader is spent.
    rt::Dynamic unserialize();

    // Reads the array at the current position, handing each item to `take` as soon as it is
    // read, so that a caller keeps the items before a failure. Throws when no array is there.
    void unserializeArray(const std::function<void(rt::Dynamic)>& take);

    static const Resolver& noTypes();

private:
    rt::Dynamic readTagged();
    int32_t readDigits();
    double readFloatText();
    std::string readNewText();
    std::string readTextReference();
    rt::Array readArray();
    void readItems(const std::function<void(rt::Dynamic)>& take);
    rt::Record readFields(const std::vector<std::string>* allowedFields);
    rt::Instance readInstance();
    rt::EnumValue readEnum(bool byIndex);
    void expectEnumSeparator();
    void chargeBuilt(size_t units, size_t position);

    bool atEnd() const { return m_position >= m_text.size(); }
    char current() const { return m_text[m_position]; }
    [[noreturn]] void failInvalidChar(size_t position) const;
    [[noreturn]] void failUnsupported(char tag, size_t position) const;

    std::string_view m_text;
    const Resolver& m_resolver;
    size_t m_position { 0 };
    std::vector<std::string> m_texts;
    int m_depth { 0 };
    size_t m_unitsLeft;
};

} // namespace pf::serial
