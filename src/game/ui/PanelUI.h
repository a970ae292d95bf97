#pragma once

#include "game/ui/BaseUI.h"

namespace maid {

// A rounded panel drawn on the artwork from its origin: a dark shadow rim showing below a
// filled, outlined rounded rectangle. Each set-up call replaces the drawing.
class PanelUI : public BaseUI {
public:
    static constexpr int DEFAULT_CORNER = 30;
    static constexpr int DEFAULT_FILL = 0xDAA8A8;
    static constexpr int DEFAULT_LINE = 0xC03666;
    static constexpr int SHADOW = 0x0C0000;
    static constexpr int SHADOW_DROP = 3;
    static constexpr const char* TEXTURE = "img/diagonal_fill.png";

    // Filled with the tiled diagonal picture, which starts at the origin.
    virtual PanelUI& setupTextured(int width, int height, int corner = DEFAULT_CORNER);
    // A shadow alpha of 0 leaves the shadow out altogether, outline included.
    virtual PanelUI& setup(int width, int height, int corner = DEFAULT_CORNER, int fill = DEFAULT_FILL,
        int line = DEFAULT_LINE, double shadowAlpha = 1, double fillAlpha = 1, double lineAlpha = 1);

private:
    void drawShadow(int width, int height, int corner, double alpha);
};

} // namespace maid
