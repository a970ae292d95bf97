/*
 * Records shapes together with the fill and line in force when each is drawn, and answers their
 * combined bounds and whether a point hits a fill or a line. Each added shape and each clear raise
 * both this drawing's revision and the global Revision count. Setting a style raises neither,
 * since only later shapes use it. Round corners and ellipses are tested as unit circles scaled
 * around their corner centres.
 */
#include "platform/display/Graphics.h"

#include "platform/display/Revision.h"

#include <cmath>

namespace pf::display {
namespace {

// A negative size moves the origin: x 10 with width -4 becomes x 6 with width 4.
Rectangle normalised(double x, double y, double width, double height)
{
    return { width < 0 ? x + width : x, height < 0 ? y + height : y, std::abs(width), std::abs(height) };
}

// A negative by shrinks the box and can leave it with no size.
Rectangle grown(const Rectangle& box, double by)
{
    return { box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by };
}

// Whether a point lies inside the shape's outline grown (or shrunk) by `by`.
bool inside(const GraphicsShape& shape, Point p, double by)
{
    Rectangle box = grown(shape.box, by);
    // A box shrunk to nothing has no inside, so for a line thicker than its shape the inner test
    // fails and the whole shape counts as line.
    if (box.width <= 0 || box.height <= 0 || !box.contains(p.x, p.y))
        return false;
    double rx = 0;
    double ry = 0;
    if (shape.kind == GraphicsShape::Kind::Ellipse) {
        rx = box.width / 2;
        ry = box.height / 2;
    } else if (shape.kind == GraphicsShape::Kind::RoundRect) {
        // Corner radii are capped at half a side, so a round rect with oversized corners tests as
        // an ellipse.
        rx = std::min(shape.ellipseWidth / 2, box.width / 2);
        ry = std::min(shape.ellipseHeight / 2, box.height / 2);
    }
    // Plain rects, and corners of zero radius, fill the whole box.
    if (rx <= 0 || ry <= 0)
        return true;
    // Distance into the nearest corner's ellipse, if the point lies in a corner square.
    double cx = std::clamp(p.x, box.x + rx, box.right() - rx);
    double cy = std::clamp(p.y, box.y + ry, box.bottom() - ry);
    double dx = (p.x - cx) / rx;
    double dy = (p.y - cy) / ry;
    return dx * dx + dy * dy <= 1;
}

} // namespace

void Graphics::clear()
{
    m_shapes.clear();
    m_fill = {};
    m_line = {};
    ++m_revision;
    Revision::bump();
}

void Graphics::beginFill(uint32_t color, double alpha)
{
    // The colour is masked to 0xRRGGBB. repeat and smooth are set, but only a bitmap fill uses
    // them.
    m_fill = { FillStyle::Kind::Solid, color & 0xFFFFFF, alpha, nullptr, true, false };
}

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, bool repeat, bool smooth)
{
    // A null bitmap leaves no fill, so later shapes show only when a line is set.
    m_fill = { bitmap ? FillStyle::Kind::Bitmap : FillStyle::Kind::None, 0, 1, std::move(bitmap), repeat, smooth };
}

void Graphics::endFill() { m_fill = {}; }

void Graphics::lineStyle(double thickness, uint32_t color, double alpha)
{
    // A non-finite thickness becomes 0, the thinnest line. A negative thickness counts as its
    // size.
    m_line = { true, std::isfinite(thickness) ? std::abs(thickness) : 0, color & 0xFFFFFF, alpha };
}

void Graphics::lineStyle() { m_line = {}; }

void Graphics::add(GraphicsShape::Kind kind, Rectangle box, double ellipseWidth, double ellipseHeight)
{
    if (m_fill.kind == FillStyle::Kind::None && !m_line.active)
        return; // nothing would show
    // Fill and line are copied into the shape, so later style calls leave it unchanged.
    m_shapes.push_back({ kind, box, std::abs(ellipseWidth), std::abs(ellipseHeight), m_fill, m_line });
    ++m_revision;
    Revision::bump();
}

void Graphics::drawRect(double x, double y, double width, double height)
{
    add(GraphicsShape::Kind::Rect, normalised(x, y, width, height));
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth, double ellipseHeight)
{
    add(GraphicsShape::Kind::RoundRect, normalised(x, y, width, height), ellipseWidth, ellipseHeight);
}

void Graphics::drawCircle(double x, double y, double radius)
{
    double r = std::abs(radius);
    add(GraphicsShape::Kind::Ellipse, { x - r, y - r, 2 * r, 2 * r });
}

void Graphics::drawEllipse(double x, double y, double width, double height)
{
    add(GraphicsShape::Kind::Ellipse, normalised(x, y, width, height));
}

Rectangle Graphics::bounds() const
{
    Rectangle total;
    bool any = false;
    for (const auto& shape : m_shapes) {
        // Half the line lies outside the shape: a 4-thick line grows each side by 2.
        Rectangle box = shape.line.active ? grown(shape.box, shape.line.thickness / 2) : shape.box;
        // A shape of no area still counts for its place, so start from the first one as it is.
        total = any ? total.united(box) : box;
        any = true;
    }
    return total;
}

bool Graphics::hits(Point local) const
{
    for (const auto& shape : m_shapes) {
        // A line of thickness 0 still hits as one unit wide (half-width 0.5), so a hairline can be
        // clicked.
        double halfLine = shape.line.active ? std::max(shape.line.thickness, 1.0) / 2 : 0;
        bool filled = shape.fill.kind != FillStyle::Kind::None;
        // Without a fill, only the ring between the outline shrunk and the outline grown by half
        // the line hits.
        if (inside(shape, local, halfLine) && (filled || !inside(shape, local, -halfLine)))
            return true;
    }
    return false;
}

} // namespace pf::display
