#include "platform/display/TextField.h"

#include "platform/display/Event.h"

namespace pf::display {
namespace {

bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t characterCount(std::string_view text)
{
    size_t count = 0;
    for (char c : text)
        count += continuationByte(c) ? 0 : 1;
    return count;
}

size_t previousBoundary(std::string_view text, size_t index)
{
    while (index > 0 && continuationByte(text[--index])) { }
    return index;
}

size_t nextBoundary(std::string_view text, size_t index)
{
    if (index >= text.size())
        return text.size();
    while (++index < text.size() && continuationByte(text[index])) { }
    return index;
}

// Whether the character breaks the line or controls the text rather than showing: the C0
// and C1 controls (the next line U+0085 among them), delete, the line and paragraph
// separators, and the embeddings, overrides and isolates of the text's direction (U+202A to
// U+202E, U+2066 to U+2069), which would turn what is typed after them around, unseen.
// `character` is the UTF-8 of one character.
bool breaksOrControls(std::string_view character)
{
    const auto byte
        = [&character](size_t at) { return at < character.size() ? static_cast<unsigned char>(character[at]) : 0; };
    const bool c1 = byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F;
    const bool separator = byte(0) == 0xE2 && byte(1) == 0x80 && (byte(2) == 0xA8 || byte(2) == 0xA9);
    const bool embeddingOrOverride = byte(0) == 0xE2 && byte(1) == 0x80 && byte(2) >= 0xAA && byte(2) <= 0xAE;
    const bool isolate = byte(0) == 0xE2 && byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9;
    return byte(0) < 0x20 || byte(0) == 0x7F || c1 || separator || embeddingOrOverride || isolate;
}

// The typed text without characters that break the line or control the text, cut to whole
// characters within `room`.
std::string typeable(std::string_view typed, size_t room)
{
    std::string kept;
    size_t count = 0;
    for (size_t i = 0; i < typed.size();) {
        size_t next = nextBoundary(typed, i);
        if (!breaksOrControls(typed.substr(i, next - i))) {
            if (count == room)
                break;
            kept.append(typed.substr(i, next - i));
            ++count;
        }
        i = next;
    }
    return kept;
}

} // namespace

void TextField::touch()
{
    ++m_revision;
    changed();
}

void TextField::setText(std::string text)
{
    m_text = std::move(text);
    m_format = m_defaultFormat;
    m_caret = m_text.size();
    touch();
}

void TextField::setDefaultTextFormat(const TextFormat& format) { m_defaultFormat = format; }

void TextField::setTextFormat(const TextFormat& format)
{
    if (update(m_format, format))
        ++m_revision;
}

void TextField::setWordWrap(bool value)
{
    if (update(m_wordWrap, value))
        ++m_revision;
}

void TextField::setType(TextFieldType type)
{
    if (update(m_type, type))
        ++m_revision;
}

void TextField::setWidth(double value)
{
    if (update(m_boxWidth, std::max(0.0, scaleX() != 0 ? value / scaleX() : 0)))
        ++m_revision;
}

void TextField::setHeight(double value)
{
    if (update(m_boxHeight, std::max(0.0, scaleY() != 0 ? value / scaleY() : 0)))
        ++m_revision;
}

HitResult TextField::hitTestLocal(Point local)
{
    if (!localBounds().contains(local.x, local.y))
        return {};
    return { true, mouseEnabled() ? this : nullptr };
}

bool TextField::replaceText(std::string text, size_t caret)
{
    m_caret = caret;
    if (text == m_text)
        return false;
    m_text = std::move(text);
    touch();
    dispatchEvent(std::make_shared<Event>(Event::CHANGE, true));
    return true;
}

bool TextField::typeText(std::string_view typed)
{
    size_t count = characterCount(m_text);
    size_t room = m_maxChars == 0 ? typed.size() : (count < size_t(m_maxChars) ? size_t(m_maxChars) - count : 0);
    std::string insert = typeable(typed, room);
    if (insert.empty())
        return false;
    std::string text = m_text;
    text.insert(m_caret, insert);
    return replaceText(std::move(text), m_caret + insert.size());
}

bool TextField::editKey(int keyCode)
{
    std::string text = m_text;
    switch (keyCode) {
    case Keyboard::BACKSPACE: {
        size_t from = previousBoundary(text, m_caret);
        text.erase(from, m_caret - from);
        return replaceText(std::move(text), from);
    }
    case Keyboard::DELETE:
        text.erase(m_caret, nextBoundary(text, m_caret) - m_caret);
        return replaceText(std::move(text), m_caret);
    case Keyboard::LEFT:
        m_caret = previousBoundary(text, m_caret);
        break;
    case Keyboard::RIGHT:
        m_caret = nextBoundary(text, m_caret);
        break;
    case Keyboard::HOME:
        m_caret = 0;
        break;
    case Keyboard::END:
        m_caret = text.size();
        break;
    default:
        return false;
    }
    changed(); // the caret moved; the text and its layout did not
    return false;
}

} // namespace pf::display
