#pragma once

#include "platform/display/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace pf::display {

class BitmapData;

struct FillStyle {
    enum class Kind { None, Solid, Bitmap };
    Kind kind = Kind::None;
    uint32_t color = 0; // 0xRRGGBB
    double alpha = 1;
    std::shared_ptr<BitmapData> bitmap;
    bool repeat = true;
    bool smooth = false;
};

struct LineStyle {
    bool active = false;
    double thickness = 0; // 0 is the thinnest visible line
    uint32_t color = 0;
    double alpha = 1;
};

// One recorded shape with the fill and line in force when it was drawn.
struct GraphicsShape {
    enum class Kind { Rect, RoundRect, Ellipse };
    Kind kind = Kind::Rect;
    Rectangle box; // never negative in size
    double ellipseWidth = 0;
    double ellipseHeight = 0;
    FillStyle fill;
    LineStyle line;
};

// A vector drawing: records the calls made on it; the renderer replays them.
// Negative sizes and radii draw as their absolute values.
class Graphics {
public:
    void clear();
    void beginFill(uint32_t color, double alpha = 1);
    // Tiles the picture from the drawing's origin when `repeat`, without a transform.
    void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, bool repeat = true, bool smooth = false);
    void endFill();
    void lineStyle(double thickness, uint32_t color = 0, double alpha = 1);
    void lineStyle(); // no line from here on

    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth, double ellipseHeight);
    void drawRoundRect(double x, double y, double width, double height, double ellipse)
    {
        drawRoundRect(x, y, width, height, ellipse, ellipse);
    }
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);

    const std::vector<GraphicsShape>& shapes() const { return m_shapes; }
    // Goes up with every change of the drawing, for picture caches.
    uint64_t revision() const { return m_revision; }
    // What the drawing covers, lines included (half of each line's thickness lies outside its shape).
    Rectangle bounds() const;
    bool hits(Point local) const;

private:
    void add(GraphicsShape::Kind kind, Rectangle box, double ellipseWidth = 0, double ellipseHeight = 0);

    std::vector<GraphicsShape> m_shapes;
    uint64_t m_revision = 0;
    FillStyle m_fill;
    LineStyle m_line;
};

} // namespace pf::display
