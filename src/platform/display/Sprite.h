#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace pf::display {

// A container with its own vector drawing under its children.
class Sprite : public DisplayObjectContainer {
public:
    Graphics& graphics() { return m_graphics; }
    const Graphics& graphics() const { return m_graphics; }

protected:
    bool hitsOwnDrawing(Point local) const override { return m_graphics.hits(local); }
    Rectangle ownBounds() const override { return m_graphics.bounds(); }

private:
    Graphics m_graphics;
};

// A vector drawing alone; it takes no pointer events itself (its container does).
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return m_graphics; }
    const Graphics& graphics() const { return m_graphics; }
    Rectangle localBounds() const override { return m_graphics.bounds(); }

protected:
    HitResult hitTestLocal(Point local) override { return { m_graphics.hits(local), nullptr }; }

private:
    Graphics m_graphics;
};

} // namespace pf::display
