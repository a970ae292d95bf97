/*
 * Percent-encodes text for the serialised format and decodes it back. Encoding keeps a small set
 * of bytes and writes every other byte as "%" and two upper-case hex digits, so its output is
 * plain ASCII whose length the writer can record. Decoding reverses this leniently and rejects no
 * input.
 */
#include "platform/serial/Format.h"

namespace pf::serial {

namespace {

bool staysAsIs(unsigned char c)
{
    // Compared as unsigned char, so bytes 0x80 and above are always escaped.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
        || c == '.';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

} // namespace

std::string escapeText(std::string_view text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (staysAsIs(byte)) {
            escaped += c;
        } else {
            escaped += '%';
            // High nibble, then low nibble: a space (0x20) becomes "%20".
            escaped += digits[byte >> 4];
            escaped += digits[byte & 15];
        }
    }
    return escaped;
}

std::string unescapeText(std::string_view escaped)
{
    std::string text;
    text.reserve(escaped.size());
    for (size_t i = 0; i < escaped.size(); ++i) {
        char c = escaped[i];
        // Text from escapeText never holds "+", since it is written as "%2B", so this rule only
        // affects text from elsewhere.
        if (c == '+') {
            text += ' ';
        } else if (c != '%') {
            text += c;
        } else if (i + 1 < escaped.size()) {
            int high = hexValue(escaped[i + 1]);
            int low = i + 2 < escaped.size() ? hexValue(escaped[i + 2]) : 0;
            text += static_cast<char>(high * 16 + low);
            // Skips both digits even when only one was present, which then ends the loop.
            i += 2;
        }
    }
    return text;
}

} // namespace pf::serial
