#pragma once

#include "platform/runtime/Object.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace pf::rt {

class Dynamic;

using Array = std::vector<Dynamic>;
// Field order is free for readers; a sorted map keeps written output stable.
using Record = std::map<std::string, Dynamic, std::less<>>;

// An object of a named class as data: the serialised form's class instances.
struct Instance {
    std::string className;
    Record fields;
    bool operator==(const Instance&) const;
};

// An enumeration value as data: enumeration name, constructor name and arguments.
struct EnumValue {
    std::string enumName;
    std::string constructor;
    Array arguments;
    bool operator==(const EnumValue&) const;
};

// One value type for untyped payloads, records and serialised values.
// Containers have value semantics, so a value can never reach itself.
class Dynamic {
public:
    enum class Kind { Null, Bool, Int, Float, String, Array, Record, Instance, Enum, Object };

    Dynamic() = default;
    Dynamic(std::nullptr_t) { }
    Dynamic(bool value)
        : m_value(value)
    {
    }
    Dynamic(int32_t value)
        : m_value(value)
    {
    }
    Dynamic(double value)
        : m_value(value)
    {
    }
    Dynamic(const char* value)
    {
        if (value)
            m_value = std::string(value);
    }
    Dynamic(std::string value)
        : m_value(std::move(value))
    {
    }
    Dynamic(Array value)
        : m_value(std::move(value))
    {
    }
    Dynamic(Record value)
        : m_value(std::move(value))
    {
    }
    Dynamic(Instance value)
        : m_value(std::move(value))
    {
    }
    Dynamic(EnumValue value)
        : m_value(std::move(value))
    {
    }
    template <class T>
    Dynamic(std::shared_ptr<T> object)
        : m_value(holding(std::static_pointer_cast<Object>(std::move(object))))
    {
    }

    Kind kind() const { return static_cast<Kind>(m_value.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isInt() const { return kind() == Kind::Int; }
    bool isFloat() const { return kind() == Kind::Float; }
    bool isNumber() const { return isInt() || isFloat(); }
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isRecord() const { return kind() == Kind::Record; }
    bool isInstance() const { return kind() == Kind::Instance; }
    bool isEnum() const { return kind() == Kind::Enum; }
    bool isObject() const { return kind() == Kind::Object; }

    // Typed access; each throws a clear error when the value is of another kind.
    bool asBool() const;
    int32_t asInt() const;
    double asNumber() const; // an integer or a float
    const std::string& asString() const;
    const Array& asArray() const;
    Array& asArray();
    const Record& asRecord() const;
    Record& asRecord();
    const Instance& asInstance() const;
    const EnumValue& asEnum() const;

    // The payload as an object of class T, or null when it is anything else.
    template <class T> std::shared_ptr<T> as() const
    {
        if (auto object = std::get_if<std::shared_ptr<Object>>(&m_value))
            return std::dynamic_pointer_cast<T>(*object);
        return nullptr;
    }
    std::shared_ptr<Object> asObject() const { return as<Object>(); }

    // Fields of a record; any other value has none.
    bool hasField(std::string_view key) const;
    const Dynamic& field(std::string_view key) const; // null when absent

    // Human-readable form for messages and debug output (not the saved form).
    std::string describe() const;

    bool operator==(const Dynamic& other) const;

private:
    using Variant = std::variant<std::monostate, bool, int32_t, double, std::string, Array, Record, Instance, EnumValue,
        std::shared_ptr<Object>>;

    // A null object is the null value. Built in place: assigning into a default variant
    // makes GCC's optimiser warn about an uninitialised shared_ptr.
    static Variant holding(std::shared_ptr<Object> object) { return object ? Variant(std::move(object)) : Variant(); }

    Variant m_value;
};

} // namespace pf::rt
