/*
 * Implements Dynamic's typed accessors: each checks the variant's alternative and throws a
 * runtime_error naming the wanted and found kinds. Field lookup, the debug text form and equality
 * build on them. kindName supplies the words for the messages, and describe walks arrays and
 * records recursively.
 */
#include "platform/runtime/Dynamic.h"

#include "platform/runtime/ValueText.h"

#include <stdexcept>

namespace pf::rt {

namespace {

// Supplies the words used in wrong-kind messages. The fallback is reached only for a value outside
// the enum.
const char* kindName(Dynamic::Kind kind)
{
    switch (kind) {
    case Dynamic::Kind::Null:
        return "null";
    case Dynamic::Kind::Bool:
        return "boolean";
    case Dynamic::Kind::Int:
        return "integer";
    case Dynamic::Kind::Float:
        return "float";
    case Dynamic::Kind::String:
        return "text";
    case Dynamic::Kind::Array:
        return "array";
    case Dynamic::Kind::Record:
        return "record";
    case Dynamic::Kind::Instance:
        return "class instance";
    case Dynamic::Kind::Enum:
        return "enumeration value";
    case Dynamic::Kind::Object:
        return "object";
    }
    return "unknown";
}

[[noreturn]] void throwWrongKind(const char* wanted, Dynamic::Kind actual)
{
    throw std::runtime_error(std::string("Expected a ") + wanted + " but found a " + kindName(actual));
}

// Returns the T alternative when it is held, with const stripped so get_if sees the variant's own
// type; otherwise it throws, so it never returns without a value. For example, asBool on a String
// throws "Expected a boolean but found a text".
template <class T, class Variant> T& get(Variant& value, const char* wanted, Dynamic::Kind actual)
{
    if (auto found = std::get_if<std::remove_const_t<T>>(&value))
        return *found;
    throwWrongKind(wanted, actual);
}

} // namespace

bool Instance::operator==(const Instance&) const = default;
bool EnumValue::operator==(const EnumValue&) const = default;

bool Dynamic::asBool() const { return get<const bool>(m_value, "boolean", kind()); }
int32_t Dynamic::asInt() const { return get<const int32_t>(m_value, "integer", kind()); }

// An Int widens to double; any other kind except Float throws, with "number" as the wanted word.
double Dynamic::asNumber() const
{
    if (isInt())
        return std::get<int32_t>(m_value);
    return get<const double>(m_value, "number", kind());
}

const std::string& Dynamic::asString() const { return get<const std::string>(m_value, "text", kind()); }
const Array& Dynamic::asArray() const { return get<const Array>(m_value, "array", kind()); }
Array& Dynamic::asArray() { return get<Array>(m_value, "array", kind()); }
const Record& Dynamic::asRecord() const { return get<const Record>(m_value, "record", kind()); }
Record& Dynamic::asRecord() { return get<Record>(m_value, "record", kind()); }
const Instance& Dynamic::asInstance() const { return get<const Instance>(m_value, "class instance", kind()); }
const EnumValue& Dynamic::asEnum() const { return get<const EnumValue>(m_value, "enumeration value", kind()); }

bool Dynamic::hasField(std::string_view key) const
{
    auto record = std::get_if<Record>(&m_value);
    return record && record->find(key) != record->end();
}

const Dynamic& Dynamic::field(std::string_view key) const
{
    // A shared static null lets field return a reference both for a missing key and for a value
    // that is not a record.
    static const Dynamic none;
    auto record = std::get_if<Record>(&m_value);
    if (!record)
        return none;
    auto found = record->find(key);
    return found == record->end() ? none : found->second;
}

std::string Dynamic::describe() const
{
    switch (kind()) {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return asBool() ? "true" : "false";
    case Kind::Int:
        return formatInt(asInt());
    case Kind::Float:
        // Reads through std::get because the kind is already known to be Float.
        return formatFloat(std::get<double>(m_value));
    case Kind::String:
        return asString();
    case Kind::Array: {
        std::string text = "[";
        for (const auto& item : asArray()) {
            // Adds a comma only once the text is longer than "[", that is, after the first item:
            // an array of 1 and 2 gives "[1,2]".
            text += text.size() > 1 ? "," : "";
            text += item.describe();
        }
        return text + "]";
    }
    case Kind::Record: {
        std::string text = "{";
        for (const auto& [name, value] : asRecord()) {
            // The first field gets a leading space and later ones ", "; the closing " }" is used
            // only when the record is not empty. So {a:1,b:2} gives "{ a : 1, b : 2 }" and an
            // empty record gives "{}".
            text += text.size() > 1 ? ", " : " ";
            text += name + " : " + value.describe();
        }
        return text + (text.size() > 1 ? " }" : "}");
    }
    case Kind::Instance:
        return asInstance().className;
    case Kind::Enum:
        return asEnum().constructor;
    case Kind::Object:
        return "[object]";
    }
    return {};
}

// Equal only with the same alternative and equal contents, so Int 1 and Float 1.0 differ; Object
// payloads compare by shared_ptr, that is, by pointer.
bool Dynamic::operator==(const Dynamic& other) const { return m_value == other.m_value; }

} // namespace pf::rt
