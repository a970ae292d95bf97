#pragma once

#include "platform/runtime/Object.h"

#include <string>

namespace pf::assets {

// A packaged font made usable by text fields under its family name.
class Font : public rt::Object {
public:
    explicit Font(std::string fontName)
        : m_fontName(std::move(fontName))
    {
    }
    const std::string& fontName() const { return m_fontName; }

private:
    std::string m_fontName;
};

} // namespace pf::assets
