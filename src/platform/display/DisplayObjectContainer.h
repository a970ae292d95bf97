#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <vector>

namespace pf::display {

// A display object that holds children, drawn in order: the last child is in front.
class DisplayObjectContainer : public InteractiveObject {
public:
    ~DisplayObjectContainer() override;

    // Adds on top; a child already held here moves to the top, one held elsewhere moves here.
    void addChild(const std::shared_ptr<DisplayObject>& child);
    // Adds at depth `index` (0 is the back), moving a child already held here or elsewhere.
    // Throws for an index outside 0..numChildren().
    void addChildAt(const std::shared_ptr<DisplayObject>& child, int index);
    // Throws when `child` is not a child of this container.
    void removeChild(const std::shared_ptr<DisplayObject>& child);
    int numChildren() const { return static_cast<int>(m_children.size()); }
    // Throws for an index out of range.
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    // Whether `object` is this container or lies anywhere below it.
    bool contains(const DisplayObject* object) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return m_children; }

    // When off, a pointer hit anywhere inside goes to this container itself.
    bool mouseChildren() const { return m_mouseChildren; }
    void setMouseChildren(bool value) { m_mouseChildren = value; }

    Rectangle localBounds() const override;
    void setStage(Stage* stage) override;

protected:
    HitResult hitTestLocal(Point local) override;
    // What the container itself draws under its children (a sprite's vector drawing).
    virtual bool hitsOwnDrawing(Point) const { return false; }
    virtual Rectangle ownBounds() const { return {}; }

private:
    void unlink(size_t index);

    std::vector<std::shared_ptr<DisplayObject>> m_children;
    bool m_mouseChildren = true;
};

} // namespace pf::display
