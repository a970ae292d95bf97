#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/render/RasterCache.h"
#include "platform/render/TextPainter.h"

#include <cairo.h>

#include <cstdint>

namespace pf::display {
class DisplayObjectContainer;
class Graphics;
class Bitmap;
class Stage;
} // namespace pf::display

namespace pf::render {

// Draws a display tree with cairo: vector drawings anti-aliased, pictures with or without
// smoothing, text through Pango. Each object's alpha multiplies into what it draws, as its
// parents' alphas do; invisible objects and their children are skipped.
class Renderer {
public:
    // Clears `target` to the opaque background colour (0xRRGGBB) and draws the stage on it.
    void renderStage(display::Stage& stage, display::BitmapData& target, uint32_t background);
    // Draws `root` and its children onto `target` as they stand in `root`'s own space.
    void render(const display::DisplayObject& root, display::BitmapData& target);

    TextPainter& textPainter() { return m_text; }

private:
    void draw(cairo_t* context, const display::DisplayObject& object, double parentAlpha);
    void drawOwnGraphics(
        cairo_t* context, const display::DisplayObject& object, const display::Graphics& graphics, double alpha);
    void drawGraphics(cairo_t* context, const display::Graphics& graphics, double alpha);
    void drawBitmap(cairo_t* context, const display::Bitmap& bitmap, double alpha);
    void drawText(cairo_t* context, const display::TextField& field, double alpha);
    void drawContents(cairo_t* context, const display::DisplayObject& object, double alpha);

    TextPainter m_text;
    RasterCache m_cache;
    const display::Stage* m_stage = nullptr;
};

} // namespace pf::render
