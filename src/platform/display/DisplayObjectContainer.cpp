/*
 * Keeps each container's ordered child list and its children's parent and stage links in step.
 * addChildAt takes a child out of its old parent's list before inserting it, then attaches it and
 * passes the stage down; unlink and the destructor detach. Bounds are the container's own drawing
 * united with each child's bounds mapped through that child's transform. Hit tests walk the
 * children from front to back and decide whether a hit goes to a child, to this container, or up
 * to an enabled ancestor.
 */
#include "platform/display/DisplayObjectContainer.h"

#include "platform/runtime/ValueText.h"

#include <algorithm>
#include <stdexcept>

namespace pf::display {

// Children kept alive by other owners are detached here, so that none still links to this
// destroyed container as its parent.
DisplayObjectContainer::~DisplayObjectContainer()
{
    for (const auto& child : m_children)
        child->detach();
}

void DisplayObjectContainer::addChild(const std::shared_ptr<DisplayObject>& child) { addChildAt(child, numChildren()); }

void DisplayObjectContainer::addChildAt(const std::shared_ptr<DisplayObject>& child, int index)
{
    if (!child)
        throw std::runtime_error("Cannot add a null child.");
    // The cast finds containers. contains walks up from this through the parents, so adding an
    // ancestor of this (A holds B, then B.addChild(A)) throws instead of making a cycle.
    if (child.get() == this
        || (dynamic_cast<DisplayObjectContainer*>(child.get())
            && static_cast<DisplayObjectContainer*>(child.get())->contains(this)))
        throw std::runtime_error("Cannot add a display object inside itself.");
    // index may equal numChildren(), which appends. The check uses the size before any removal.
    if (index < 0 || index > numChildren())
        throw std::runtime_error("Cannot add a child at index " + rt::formatInt(index)
            + ": the index must lie from 0 to " + rt::formatInt(numChildren()) + ".");
    auto keep = child; // the old parent's reference may be the last one
    DisplayObjectContainer* oldParent = child->parent();
    if (oldParent) {
        auto& siblings = oldParent->m_children;
        // The child leaves its old list first, so this list never holds the same pointer twice.
        siblings.erase(std::find(siblings.begin(), siblings.end(), keep));
        // A move within this container keeps the parent and stage links. Only a child coming from
        // elsewhere is detached.
        if (oldParent != this)
            keep->detach();
    }
    // A child moved within this container has left a gap: the top index is one lower now.
    size_t at = std::min(static_cast<size_t>(index), m_children.size());
    // Example: with children [A,B,C], addChildAt(A,3) passes the check, erasing A leaves [B,C], at
    // clamps to 2, and the result is [B,C,A].
    m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(at), keep);
    // A reorder only changes the drawing order, so it counts a change and skips attach and
    // setStage.
    if (oldParent == this) {
        changed();
        return;
    }
    // attach sets the parent link. setStage then hands over this container's stage, which is null
    // while it is off stage.
    keep->attach(this);
    keep->setStage(stage());
}

void DisplayObjectContainer::removeChild(const std::shared_ptr<DisplayObject>& child)
{
    auto found = std::find(m_children.begin(), m_children.end(), child);
    if (!child || found == m_children.end())
        throw std::runtime_error("The display object to remove is not a child of this container.");
    unlink(static_cast<size_t>(found - m_children.begin()));
}

void DisplayObjectContainer::unlink(size_t index)
{
    // The child is copied before the erase, so it stays alive through detach even when this list
    // held the last reference.
    auto child = m_children[index];
    m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(index));
    child->detach();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const
{
    if (index < 0 || index >= numChildren())
        throw std::runtime_error("Child index out of range: " + rt::formatInt(index) + ".");
    return m_children[static_cast<size_t>(index)];
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const
{
    // Walks up the parent links from object, so the cost grows with object's depth, not with this
    // subtree's size. A null object gives false.
    for (; object; object = object->parent()) {
        if (object == this)
            return true;
    }
    return false;
}

Rectangle DisplayObjectContainer::localBounds() const
{
    // Empty own bounds add nothing through united. Each child's bounds go through its place and
    // scale: a child at x 10, scaled 2, with bounds 0..5 covers 10..20.
    Rectangle bounds = ownBounds();
    for (const auto& child : m_children)
        bounds = bounds.united(child->transform().apply(child->localBounds()));
    return bounds;
}

void DisplayObjectContainer::setStage(Stage* stage)
{
    DisplayObject::setStage(stage);
    // Walks a copy, so whatever setStage leads to may change this list without breaking the walk.
    for (const auto& child : std::vector(m_children))
        child->setStage(stage);
}

HitResult DisplayObjectContainer::hitTestLocal(Point local)
{
    if (!mouseEnabled() && !m_mouseChildren)
        return {}; // the pointer passes through the whole subtree
    bool hit = false;
    // Starts at the front child (last in the list) and stops at the first child hit.
    for (auto child = m_children.rbegin(); child != m_children.rend() && !hit; ++child) {
        HitResult result = (*child)->hitTest(local);
        // A child's hit with its own target wins only while mouseChildren is on. Otherwise the hit
        // is claimed below for this container.
        if (result.hit && result.target && m_mouseChildren)
            return result;
        hit = result.hit;
    }
    // The container's own drawing is tested only when no child was hit.
    hit = hit || hitsOwnDrawing(local);
    if (!hit)
        return {};
    // Example: a disabled container with a Shape child hit gives a hit with a null target, so an
    // enabled ancestor takes the events.
    return { true, mouseEnabled() ? this : nullptr };
}

} // namespace pf::display
