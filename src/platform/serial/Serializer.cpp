/*
 * Turns a Dynamic value into the tagged text format by a recursive walk. serialize guards the
 * nesting depth, and writeValue emits one tag letter per kind before handing off to helpers for
 * numbers, texts, arrays, field lists and enumeration values. The output text and the table of
 * texts already written are shared by all calls, so an index written for a repeated text is valid
 * only within one Serializer and in call order. run uses a fresh Serializer for each value.
 */
#include "platform/serial/Serializer.h"

#include "platform/runtime/ValueText.h"
#include "platform/serial/Format.h"

#include <cmath>
#include <stdexcept>

namespace pf::serial {

using rt::Dynamic;

std::string Serializer::run(const Dynamic& value)
{
    Serializer serializer;
    serializer.serialize(value);
    return std::move(serializer.m_text);
}

void Serializer::serialize(const Dynamic& value)
{
    // The root counts as level 1, so 64 levels can be written and a 65th throws, matching the
    // reader's limit.
    if (m_depth == maxNesting)
        throw std::runtime_error(
            "Cannot serialize a value nested deeper than " + rt::formatInt(maxNesting) + " levels");
    ++m_depth;
    writeValue(value);
    --m_depth;
}

void Serializer::writeValue(const Dynamic& value)
{
    switch (value.kind()) {
    case Dynamic::Kind::Null:
        m_text += 'n';
        break;
    case Dynamic::Kind::Bool:
        m_text += value.asBool() ? 't' : 'f';
        break;
    case Dynamic::Kind::Int:
        writeInt(value.asInt());
        break;
    case Dynamic::Kind::Float:
        writeFloat(value.asNumber());
        break;
    case Dynamic::Kind::String:
        writeText(value.asString());
        break;
    case Dynamic::Kind::Array:
        writeArray(value.asArray());
        break;
    case Dynamic::Kind::Record:
        // Records and instances share the field-list layout closed by "g"; an instance puts its
        // class name in front as a text.
        m_text += 'o';
        writeFields(value.asRecord());
        break;
    case Dynamic::Kind::Instance:
        m_text += 'c';
        writeText(value.asInstance().className);
        writeFields(value.asInstance().fields);
        break;
    case Dynamic::Kind::Enum:
        writeEnum(value.asEnum());
        break;
    case Dynamic::Kind::Object:
        throw std::runtime_error("Cannot serialize " + value.describe());
    }
}

void Serializer::writeInt(int32_t value)
{
    // Zero has its own tag without digits; other values are "i" and decimal digits, such as "i-7".
    if (value == 0)
        m_text += 'z';
    else
        m_text += 'i' + rt::formatInt(value);
}

void Serializer::writeFloat(double value)
{
    if (std::isnan(value))
        m_text += 'k';
    else if (std::isinf(value))
        m_text += value < 0 ? 'm' : 'p';
    else if (value == 0 || value == 1) // the integer forms, -0 included
        writeInt(static_cast<int32_t>(value));
    else
        m_text += 'd' + rt::formatFloat(value);
}

void Serializer::writeText(const std::string& text)
{
    // The index is the table size before insertion, so the first distinct text is 0: writing "ab"
    // twice gives "y2:ab" then "R0".
    auto [entry, isNew] = m_textIndex.try_emplace(text, static_cast<int32_t>(m_textIndex.size()));
    if (!isNew) {
        m_text += 'R' + rt::formatInt(entry->second);
        return;
    }
    std::string escaped = escapeText(text);
    // The length counts escaped bytes: "a b" is written "y5:a%20b".
    m_text += 'y' + rt::formatInt(static_cast<int32_t>(escaped.size())) + ':';
    m_text += escaped;
}

void Serializer::writeArray(const rt::Array& items)
{
    m_text += 'a';
    // Runs of nulls collapse: [1, null, null, null, 2] becomes "ai1u3i2h", while a lone null stays
    // "n".
    int32_t nullRun = 0;
    auto endNullRun = [&] {
        if (nullRun == 1)
            m_text += 'n';
        else if (nullRun > 1)
            m_text += 'u' + rt::formatInt(nullRun);
        nullRun = 0;
    };
    for (const Dynamic& item : items) {
        if (item.isNull()) {
            ++nullRun;
            continue;
        }
        endNullRun();
        serialize(item);
    }
    endNullRun();
    m_text += 'h';
}

void Serializer::writeFields(const rt::Record& fields)
{
    for (const auto& [name, value] : fields) {
        // Names pass through writeText, so a field name repeated across records is written once
        // and referenced afterwards.
        writeText(name);
        serialize(value);
    }
    m_text += 'g';
}

void Serializer::writeEnum(const rt::EnumValue& value)
{
    m_text += 'w';
    writeText(value.enumName);
    writeText(value.constructor);
    // The argument count follows ":" after the constructor name, then each argument as a nested
    // value.
    m_text += ':' + rt::formatInt(static_cast<int32_t>(value.arguments.size()));
    for (const Dynamic& argument : value.arguments)
        serialize(argument);
}

} // namespace pf::serial
