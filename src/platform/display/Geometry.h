/*
 * Plain value types for points and axis-aligned rectangles, with the containment and union used by
 * bounds and hit tests.
 */
#pragma once

#include <algorithm>

namespace pf::display {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // Half-open: a 10-wide box at 0 holds x 0 but not x 10.
    bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }

    // The smallest rectangle holding both; an empty one adds nothing.
    Rectangle united(const Rectangle& other) const
    {
        if (other.isEmpty())
            return *this;
        if (isEmpty())
            return other;
        double left = std::min(x, other.x);
        double top = std::min(y, other.y);
        // Example: {0,0,10,10} with {5,5,10,10} gives {0,0,15,15}.
        return { left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top };
    }
    bool operator==(const Rectangle&) const = default;
};

} // namespace pf::display
