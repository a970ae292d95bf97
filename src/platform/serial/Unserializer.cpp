/*
 * Parses the tagged text format back into Dynamic values by recursive descent, advancing
 * m_position through a string_view. unserialize guards the nesting depth and readTagged dispatches
 * on the tag letter. Each new text is appended to m_texts, so a later "R" reference can index it
 * with the writer's numbering. Every text and array item built is charged against a unit budget
 * fixed at construction. Classes and enumerations resolve only through the Resolver, and each
 * failure throws a FormatError.
 */
#include "platform/serial/Unserializer.h"

#include "platform/runtime/ValueText.h"
#include "platform/serial/Format.h"

#include <algorithm>
#include <limits>

namespace pf::serial {

using rt::Dynamic;

namespace {

// Text repeats and null runs build more than a text holds. What a text builds is counted
// (a byte per text byte, a few per array item, however they were written) and may reach
// this many units per byte of the text, with a floor for small texts; a genuine store
// builds a few units per byte.
constexpr size_t unitsPerByte = 64;
// 4 << 20 is 4194304 units, enough for small texts; a 1048576-byte text instead gets 64 per byte,
// 67108864.
constexpr size_t unitsFloor = 4 << 20;
// Charged for each array item and each null of a run, so "u1000" costs 8000 units.
constexpr size_t unitsPerItem = 8;

std::string position(size_t at) { return " at position " + std::to_string(at); }

// Tags of kinds the format knows but this reader does not build; null for any other character.
const char* unsupportedKind(char tag)
{
    switch (tag) {
    case 'l':
        return "list";
    case 'b':
        return "map keyed by text";
    case 'M':
        return "map keyed by object";
    case 'q':
        return "map keyed by integer";
    case 'v':
        return "date";
    case 's':
        return "bytes value";
    case 'r':
        return "object reference";
    case 'C':
        return "object with its own encoding";
    default:
        return nullptr;
    }
}

bool isFloatChar(char c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == ',' || c == '-' || c == '.' || c == '/' || c == 'e' || c == 'E';
}

} // namespace

// The larger of the floor and 64 units per byte; the budget only shrinks as values are built.
Unserializer::Unserializer(std::string_view text, const Resolver& resolver)
    : m_text(text)
    , m_resolver(resolver)
    , m_unitsLeft(std::max(unitsFloor, text.size() * unitsPerByte))
{
}

Dynamic Unserializer::run(std::string_view text, const Resolver& resolver)
{
    return Unserializer(text, resolver).unserialize();
}

const Resolver& Unserializer::noTypes()
{
    static const Resolver none;
    return none;
}

Dynamic Unserializer::unserialize()
{
    // The outermost value is level 1, so a 65th nested level throws, as in the writer.
    if (m_depth == maxNesting)
        throw FormatError("Nesting deeper than " + rt::formatInt(maxNesting) + " levels" + position(m_position));
    ++m_depth;
    Dynamic value = readTagged();
    --m_depth;
    return value;
}

Dynamic Unserializer::readTagged()
{
    size_t start = m_position;
    if (atEnd())
        failInvalidChar(start);
    char tag = m_text[m_position++];
    switch (tag) {
    case 'n':
        return {};
    case 't':
        return true;
    case 'f':
        return false;
    case 'z':
        return int32_t { 0 };
    case 'i':
        return readDigits();
    case 'd':
        return readFloatText();
    case 'k':
        return std::numeric_limits<double>::quiet_NaN();
    case 'm':
        return -std::numeric_limits<double>::infinity();
    case 'p':
        return std::numeric_limits<double>::infinity();
    case 'y':
        return readNewText();
    case 'R':
        return readTextReference();
    case 'a':
        return readArray();
    case 'o':
        return readFields(nullptr);
    case 'c':
        return readInstance();
    case 'w':
        return readEnum(false);
    case 'j':
        return readEnum(true);
    case 'x':
        // The value that follows "x" is read and thrown as a FormatError carrying its description.
        throw FormatError(unserialize().describe());
    default:
        // Known but unsupported tags get a message naming their kind; anything else is an invalid
        // character.
        if (unsupportedKind(tag))
            failUnsupported(tag, start);
        failInvalidChar(start);
    }
}

// An optional "-", then decimal digits up to the first other character; no digit gives 0.
int32_t Unserializer::readDigits()
{
    size_t start = m_position;
    bool negative = !atEnd() && current() == '-';
    if (negative)
        ++m_position;
    int64_t value = 0;
    for (; !atEnd() && current() >= '0' && current() <= '9'; ++m_position) {
        value = value * 10 + (current() - '0');
        // Allowing one past INT32_MAX keeps -2147483648 readable, and checking in the loop stops
        // long inputs before the int64 could overflow.
        if (value > int64_t { std::numeric_limits<int32_t>::max() } + 1)
            throw FormatError("Number out of range" + position(start));
    }
    if (negative)
        value = -value;
    // A positive 2147483648 passed the loop and is refused here; negated, it is INT32_MIN and
    // fits.
    if (value > std::numeric_limits<int32_t>::max())
        throw FormatError("Number out of range" + position(start));
    return static_cast<int32_t>(value);
}

double Unserializer::readFloatText()
{
    size_t start = m_position;
    // Takes the whole run of float characters, but parseFloat uses only its leading decimal
    // number: "d1.5,2" consumes "1.5,2" and gives 1.5.
    while (!atEnd() && isFloatChar(current()))
        ++m_position;
    return rt::parseFloat(m_text.substr(start, m_position - start));
}

std::string Unserializer::readNewText()
{
    int32_t length = readDigits();
    if (atEnd() || current() != ':')
        throw FormatError("Invalid string length");
    ++m_position;
    // After the ":" m_position is at most the text size, so the subtraction cannot wrap; all
    // escaped bytes the length counts must be present.
    if (length < 0 || static_cast<size_t>(length) > m_text.size() - m_position)
        throw FormatError("Invalid string length");
    std::string text = unescapeText(m_text.substr(m_position, length));
    chargeBuilt(text.size(), m_position);
    m_position += length;
    // Recorded in order of first appearance, which is the numbering "R" references use.
    m_texts.push_back(text);
    return text;
}

std::string Unserializer::readTextReference()
{
    size_t start = m_position - 1;
    int32_t index = readDigits();
    if (index < 0 || static_cast<size_t>(index) >= m_texts.size())
        throw FormatError("Invalid string reference");
    // Each reference is charged the full size again because it returns a new copy; this bounds
    // many references to one long text.
    chargeBuilt(m_texts[index].size(), start);
    return m_texts[index];
}

void Unserializer::unserializeArray(const std::function<void(Dynamic)>& take)
{
    if (atEnd() || current() != 'a')
        throw FormatError("Expected an array" + position(m_position));
    ++m_position;
    // Counts the array as one nesting level, as unserialize would for a value.
    ++m_depth;
    readItems(take);
    --m_depth;
}

rt::Array Unserializer::readArray()
{
    rt::Array items;
    readItems([&items](Dynamic item) { items.push_back(std::move(item)); });
    return items;
}

void Unserializer::readItems(const std::function<void(Dynamic)>& take)
{
    while (true) {
        if (!atEnd() && current() == 'h') {
            ++m_position;
            return;
        }
        if (!atEnd() && current() == 'u') {
            size_t start = m_position++;
            int32_t count = readDigits();
            if (count < 0)
                throw FormatError("Invalid null run " + rt::formatInt(count) + position(start));
            // Charged before any null is added, so "u2000000000" fails at once; a negative count
            // from "u-3" was refused above.
            chargeBuilt(static_cast<size_t>(count) * unitsPerItem, start);
            for (int32_t i = 0; i < count; ++i)
                take({});
            continue;
        }
        // Charged before the item is read, whatever its encoding, so even an array of one-byte "n"
        // items costs 8 units per byte.
        chargeBuilt(unitsPerItem, m_position);
        take(unserialize());
    }
}

// Fields of a record, or of an object when the allowed field names are given.
rt::Record Unserializer::readFields(const std::vector<std::string>* allowedFields)
{
    rt::Record fields;
    while (true) {
        if (atEnd())
            throw FormatError("Invalid object");
        if (current() == 'g') {
            ++m_position;
            return fields;
        }
        Dynamic name = unserialize();
        // Keys are full values, so a new text or an "R" reference works as a key, but nothing else
        // does.
        if (!name.isString())
            throw FormatError("Invalid object key");
        // Records pass a null list and accept any key; objects accept only the fields their class
        // allows.
        if (allowedFields
            && std::find(allowedFields->begin(), allowedFields->end(), name.asString()) == allowedFields->end())
            throw FormatError("Invalid field:" + name.asString());
        // A repeated key keeps its last value.
        fields.insert_or_assign(name.asString(), unserialize());
    }
}

rt::Instance Unserializer::readInstance()
{
    Dynamic name = unserialize();
    // A name that is not a text fails the same way as a class the resolver was not given.
    const std::vector<std::string>* fields = name.isString() ? m_resolver.classFields(name.asString()) : nullptr;
    if (!fields)
        throw FormatError("Class not found " + name.describe());
    return { name.asString(), readFields(fields) };
}

rt::EnumValue Unserializer::readEnum(bool byIndex)
{
    Dynamic name = unserialize();
    const std::vector<std::string>* constructors
        = name.isString() ? m_resolver.enumConstructors(name.asString()) : nullptr;
    if (!constructors)
        throw FormatError("Enum not found " + name.describe());
    std::string constructor;
    if (byIndex) {
        // Skips one character after the name, clamped so that m_position never passes the end of
        // the text.
        m_position = std::min(m_position + 1, m_text.size());
        int32_t index = readDigits();
        if (index < 0 || static_cast<size_t>(index) >= constructors->size())
            throw FormatError("Unknown enum index " + name.asString() + "@" + rt::formatInt(index));
        constructor = (*constructors)[index];
    } else {
        Dynamic constructorName = unserialize();
        if (!constructorName.isString())
            throw FormatError("Invalid constructor");
        constructor = constructorName.asString();
    }
    expectEnumSeparator();
    int32_t argumentCount = readDigits();
    // A name read for "w" must be one the resolver lists; one found by index always is.
    if (std::find(constructors->begin(), constructors->end(), constructor) == constructors->end())
        throw FormatError("Invalid constructor");
    // The enumerations a reader is given have no constructor that takes arguments.
    if (argumentCount != 0)
        throw FormatError("Constructor " + constructor + " does not need parameters");
    return { name.asString(), constructor, {} };
}

void Unserializer::expectEnumSeparator()
{
    if (atEnd() || current() != ':')
        throw FormatError("Invalid enum format");
    ++m_position;
}

void Unserializer::chargeBuilt(size_t units, size_t at)
{
    // Checked before subtracting, so m_unitsLeft never wraps below zero.
    if (units > m_unitsLeft)
        throw FormatError("Value too large" + position(at) + ": the text builds far more than it holds");
    m_unitsLeft -= units;
}

void Unserializer::failInvalidChar(size_t at) const
{
    std::string shown = at < m_text.size() ? std::string(1, m_text[at]) : std::string();
    throw FormatError("Invalid char " + shown + position(at));
}

void Unserializer::failUnsupported(char tag, size_t at) const
{
    // Only reached for tags unsupportedKind names, so the kind text here is never null.
    throw FormatError(std::string("Unsupported ") + unsupportedKind(tag) + " (tag " + tag + ")" + position(at));
}

} // namespace pf::serial
