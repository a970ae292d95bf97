/*
 * Walks the display tree depth first, drawing each object under its parent's translation and
 * scale, its own content before its children. Text, and vector drawings other than plain solid
 * rectangles, go through the raster cache under a revision built from their content. Pictures and
 * plain rectangles are drawn straight. After each frame both caches drop what was not drawn.
 */
#include "platform/render/Renderer.h"

#include "platform/assets/FontRegistry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/CairoImage.h"

#include <bit>
#include <cmath>

namespace pf::render {
namespace {

using namespace display;

void ellipsePath(cairo_t* context, double cx, double cy, double rx, double ry, double from, double to)
{
    cairo_save(context);
    cairo_translate(context, cx, cy);
    // Scaling the unit circle gives the ellipse, and restoring the matrix keeps the arc already
    // added, because cairo stores path points in device space.
    cairo_scale(context, rx, ry);
    cairo_arc(context, 0, 0, 1, from, to);
    cairo_restore(context);
}

void shapePath(cairo_t* context, const GraphicsShape& shape)
{
    const Rectangle& box = shape.box;
    if (shape.kind == GraphicsShape::Kind::Ellipse) {
        if (box.width > 0 && box.height > 0) {
            cairo_new_sub_path(context);
            ellipsePath(
                context, box.x + box.width / 2, box.y + box.height / 2, box.width / 2, box.height / 2, 0, 2 * M_PI);
            cairo_close_path(context);
        }
        return;
    }
    // Corner radii are half the corner ellipse, capped at half the box: ellipseWidth 40 in a box
    // 30 wide gives rx 15.
    double rx = std::min(shape.ellipseWidth / 2, box.width / 2);
    double ry = std::min(shape.ellipseHeight / 2, box.height / 2);
    if (shape.kind == GraphicsShape::Kind::Rect || rx <= 0 || ry <= 0) {
        cairo_rectangle(context, box.x, box.y, box.width, box.height);
        return;
    }
    cairo_new_sub_path(context);
    // The four quarter arcs run clockwise on screen from the top-right corner, and closing joins
    // the last arc to the first.
    ellipsePath(context, box.right() - rx, box.y + ry, rx, ry, -M_PI / 2, 0);
    ellipsePath(context, box.right() - rx, box.bottom() - ry, rx, ry, 0, M_PI / 2);
    ellipsePath(context, box.x + rx, box.bottom() - ry, rx, ry, M_PI / 2, M_PI);
    ellipsePath(context, box.x + rx, box.y + ry, rx, ry, M_PI, 3 * M_PI / 2);
    cairo_close_path(context);
}

// A pattern over a picture's pixels; the picture must outlive it.
cairo_pattern_t* picturePattern(const BitmapData& bitmap, bool smooth, bool repeat)
{
    SurfacePtr surface = surfaceOver(bitmap);
    // The pattern holds its own reference to the surface, so releasing `surface` on return leaves
    // the pixels reachable through the pattern.
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface.get());
    cairo_pattern_set_filter(pattern, smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(pattern, repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_NONE);
    return pattern;
}

bool applyFill(cairo_t* context, const FillStyle& fill, double alpha)
{
    if (fill.kind == FillStyle::Kind::Solid) {
        setSourceColour(context, fill.color, fill.alpha * alpha);
        return true;
    }
    if (fill.kind == FillStyle::Kind::Bitmap && fill.bitmap) {
        cairo_pattern_t* pattern = picturePattern(*fill.bitmap, fill.smooth, fill.repeat);
        cairo_set_source(context, pattern);
        cairo_pattern_destroy(pattern);
        return true;
    }
    // Any other kind, or a picture fill with no picture, sets no source, so the shape gets only
    // its outline. A picture fill's alpha is applied by drawGraphics.
    return false;
}

} // namespace

void Renderer::renderStage(Stage& stage, BitmapData& target, uint32_t background)
{
    // Setting the top byte makes the background opaque whatever `background` holds.
    target.fillRect(target.rect(), 0xFF000000 | background);
    render(stage, target);
}

void Renderer::render(const DisplayObject& root, BitmapData& target)
{
    SurfacePtr surface = surfaceOver(target);
    ContextPtr context(cairo_create(surface.get()));
    // drawText reads the focus from this stage; a root that is on no stage leaves every field not
    // typing.
    m_stage = root.stage();
    target.mutablePixels(); // the picture changes
    draw(context.get(), root, 1);
    cairo_surface_flush(surface.get());
    m_text.sweep();
    m_cache.sweep();
}

void Renderer::draw(cairo_t* context, const DisplayObject& object, double parentAlpha)
{
    double alpha = parentAlpha * object.alpha();
    // Alphas multiply down the tree, so 0.5 inside 0.5 draws at 0.25. A zero scale would give
    // cairo a matrix it cannot invert.
    if (!object.visible() || alpha <= 0 || object.scaleX() == 0 || object.scaleY() == 0)
        return;
    cairo_save(context);
    cairo_translate(context, object.x(), object.y());
    cairo_scale(context, object.scaleX(), object.scaleY());
    // Alpha above 1 is capped here, and the capped value is what children multiply by.
    drawContents(context, object, std::min(alpha, 1.0));
    cairo_restore(context);
}

void Renderer::drawContents(cairo_t* context, const DisplayObject& object, double alpha)
{
    if (auto* sprite = dynamic_cast<const Sprite*>(&object))
        drawOwnGraphics(context, object, sprite->graphics(), alpha);
    else if (auto* shape = dynamic_cast<const Shape*>(&object))
        drawOwnGraphics(context, object, shape->graphics(), alpha);
    else if (auto* bitmap = dynamic_cast<const Bitmap*>(&object))
        drawBitmap(context, *bitmap, alpha);
    else if (auto* field = dynamic_cast<const TextField*>(&object))
        drawText(context, *field, alpha);
    // Children come after the object's own content, so they cover it in list order.
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children())
            draw(context, *child, alpha);
    }
}

void Renderer::drawOwnGraphics(cairo_t* context, const DisplayObject& object, const Graphics& graphics, double alpha)
{
    // Plain rectangles are as cheap to fill as to copy; curves, lines and tiles are kept.
    bool plain = true;
    uint64_t revision = graphics.revision();
    for (const auto& shape : graphics.shapes()) {
        plain = plain && shape.kind == GraphicsShape::Kind::Rect && !shape.line.active
            && shape.fill.kind == FillStyle::Kind::Solid;
        // Each picture fill's own revision is folded in, so changing a fill's pixels redraws the
        // kept picture even when the drawing is unchanged.
        if (shape.fill.bitmap)
            revision = revision * 1000003 + shape.fill.bitmap->revision();
    }
    if (plain) {
        drawGraphics(context, graphics, alpha);
        return;
    }
    m_cache.paint(context, object, revision, graphics.bounds(), alpha,
        [this, &graphics](cairo_t* painter) { drawGraphics(painter, graphics, 1); });
}

void Renderer::drawText(cairo_t* context, const TextField& field, double alpha)
{
    // Only the stage's focused field follows its caret when scrolling and shows a caret.
    const bool typing = m_stage && m_stage->focus().get() == &field;
    // Folding in the font generation redraws every kept text picture once new fonts are
    // registered.
    uint64_t revision = field.revision() * 1000003 + assets::FontRegistry::generation();
    // A line scrolled along with the caret is another picture of the same text.
    revision ^= std::bit_cast<uint64_t>(m_text.scrollFor(field, typing)) * 0x9E3779B97F4A7C15u;
    m_cache.paint(context, field, revision, field.localBounds(), alpha,
        [this, &field, typing](cairo_t* painter) { m_text.paint(painter, field, typing, 1); });
    // The caret is drawn after the cached picture, on top, and is never part of it.
    if (typing)
        m_text.paintCaret(context, field, alpha);
}

void Renderer::drawGraphics(cairo_t* context, const Graphics& graphics, double alpha)
{
    for (const auto& shape : graphics.shapes()) {
        shapePath(context, shape);
        bool bitmapFill = shape.fill.kind == FillStyle::Kind::Bitmap;
        if (applyFill(context, shape.fill, alpha)) {
            // A surface source carries no alpha of its own, so a faded picture fill is painted
            // with alpha through a clip of the shape's path.
            if (bitmapFill && alpha < 1) {
                cairo_save(context);
                cairo_clip_preserve(context);
                cairo_paint_with_alpha(context, alpha);
                cairo_restore(context);
            } else {
                cairo_fill_preserve(context);
            }
        }
        if (shape.line.active) {
            // Lines thinner than one pixel are stroked one pixel wide.
            cairo_set_line_width(context, std::max(shape.line.thickness, 1.0));
            setSourceColour(context, shape.line.color, shape.line.alpha * alpha);
            cairo_stroke_preserve(context);
        }
        // Clearing the path keeps the next shape from being filled and stroked together with this
        // one.
        cairo_new_path(context);
    }
}

void Renderer::drawBitmap(cairo_t* context, const Bitmap& bitmap, double alpha)
{
    const auto& picture = bitmap.bitmapData();
    if (!picture)
        return;
    cairo_pattern_t* pattern = picturePattern(*picture, bitmap.smoothing(), false);
    cairo_save(context);
    cairo_set_source(context, pattern);
    cairo_rectangle(context, 0, 0, picture->width(), picture->height());
    cairo_clip(context);
    cairo_paint_with_alpha(context, alpha);
    cairo_restore(context);
    cairo_pattern_destroy(pattern);
}

} // namespace pf::render
