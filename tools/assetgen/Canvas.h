#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace assetgen {

struct Colour {
    double r { 0 };
    double g { 0 };
    double b { 0 };

    static constexpr Colour hex(uint32_t rgb)
    {
        return { ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0 };
    }
    // Towards white (amount > 0) or black (amount < 0).
    Colour shade(double amount) const;
};

// One ARGB picture with its drawing context.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return m_cr; }
    cairo_surface_t* surface() const { return m_surface; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    void savePng(const std::string& file) const;

private:
    int m_width { 0 };
    int m_height { 0 };
    cairo_surface_t* m_surface { nullptr };
    cairo_t* m_cr { nullptr };
};

// The one line weight and ink colour of the whole art set.
constexpr double kInkWidth = 2.0;

void setColour(cairo_t* cr, Colour colour, double alpha = 1.0);
// Fills the current path, then outlines it in ink; the path is consumed.
void fillAndInk(cairo_t* cr, Colour fill, double alpha = 1.0);
// A width in device pixels expressed in the current user space, so lines keep one weight at any scale.
double deviceWidth(cairo_t* cr, double pixels);
// Outlines the current path in ink, width in device pixels; the path is consumed.
void ink(cairo_t* cr, double width = kInkWidth);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double x, double y, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A soft top-to-bottom sheen over the current path, which it keeps.
void sheen(cairo_t* cr, double top, double bottom, double alpha = 0.35);
// Closed smooth curve through the points (Catmull-Rom), for hand-drawn outlines.
void smoothClosedPath(cairo_t* cr, const double* xy, int count, double tension = 0.5);

} // namespace assetgen
