/*
 * Serialises a Dynamic to compact JSON by appending into one string. append dispatches on the kind
 * and recurses through arrays and records. appendText quotes and escapes strings, and appendRecord
 * writes field maps, a path that instances share.
 */
#include "platform/runtime/Json.h"

#include "platform/runtime/ValueText.h"

#include <cmath>
#include <cstdio>

namespace pf::rt {

namespace {

void appendText(std::string& out, const std::string& text)
{
    out += '"';
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (c < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                out += escape;
            } else {
                out += char(c);
            }
        }
    }
    out += '"';
}

// Declared ahead of appendRecord, which recurses back into it.
void append(std::string& out, const Dynamic& value);

void appendRecord(std::string& out, const Record& record)
{
    out += '{';
    bool first = true;
    // Keys come out in the Record's sorted order, with commas only between fields.
    for (const auto& [key, field] : record) {
        if (!first)
            out += ',';
        first = false;
        appendText(out, key);
        out += ':';
        append(out, field);
    }
    out += '}';
}

void append(std::string& out, const Dynamic& value)
{
    switch (value.kind()) {
    case Dynamic::Kind::Bool:
        out += formatBool(value.asBool());
        break;
    case Dynamic::Kind::Int:
        out += formatInt(value.asInt());
        break;
    case Dynamic::Kind::Float:
        // NaN and infinities have no JSON form, so they are written as null.
        out += std::isfinite(value.asNumber()) ? formatFloat(value.asNumber()) : "null";
        break;
    case Dynamic::Kind::String:
        appendText(out, value.asString());
        break;
    case Dynamic::Kind::Array: {
        out += '[';
        bool first = true;
        for (const Dynamic& item : value.asArray()) {
            if (!first)
                out += ',';
            first = false;
            append(out, item);
        }
        out += ']';
        break;
    }
    case Dynamic::Kind::Record:
        appendRecord(out, value.asRecord());
        break;
    case Dynamic::Kind::Instance:
        appendRecord(out, value.asInstance().fields);
        break;
    case Dynamic::Kind::Enum:
        appendText(out, value.asEnum().constructor);
        break;
    case Dynamic::Kind::Null:
    // A shared object has no data form, so it is written the same as a null value.
    case Dynamic::Kind::Object:
        out += "null";
        break;
    }
}

} // namespace

std::string toJson(const Dynamic& value)
{
    std::string out;
    append(out, value);
    return out;
}

} // namespace pf::rt
