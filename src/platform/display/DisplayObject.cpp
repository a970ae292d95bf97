/*
 * Implements the shared behaviour of display objects. Geometry uses translate-and-scale transforms
 * composed up the parent chain. The file also covers visibility and hit testing, event dispatch
 * along the ancestor path, and the tweenable numeric properties. Setters go through update, and
 * tree changes through changed(), which calls Revision::bump.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/EnterFrameBroadcast.h"
#include "platform/display/Revision.h"

#include <stdexcept>

namespace pf::display {

Rectangle Transform::apply(const Rectangle& r) const
{
    Point a = apply(Point { r.x, r.y });
    Point b = apply(Point { r.right(), r.bottom() });
    // Mapping two corners and taking min and abs keeps the rectangle valid under a negative scale:
    // scaleX -2 maps x 1, width 3 to x -8, width 6.
    return { std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y) };
}

namespace {

// One thread runs the display, so a plain count will do.
std::size_t liveDisplayObjects = 0;

} // namespace

DisplayObject::DisplayObject() { ++liveDisplayObjects; }

DisplayObject::~DisplayObject() { --liveDisplayObjects; }

std::size_t DisplayObject::liveCount() { return liveDisplayObjects; }

void DisplayObject::changed() { Revision::bump(); }

void DisplayObject::setX(double value) { update(m_x, value); }

void DisplayObject::setY(double value) { update(m_y, value); }

void DisplayObject::setScaleX(double value) { update(m_scaleX, value); }

void DisplayObject::setScaleY(double value) { update(m_scaleY, value); }

void DisplayObject::setAlpha(double value) { update(m_alpha, value); }

void DisplayObject::setVisible(bool value) { update(m_visible, value); }

double DisplayObject::width() const { return transform().apply(localBounds()).width; }
double DisplayObject::height() const { return transform().apply(localBounds()).height; }

void DisplayObject::setWidth(double value)
{
    double unscaled = localBounds().width;
    // Only the scale changes: a local width of 50 set to 100 gives scaleX 2, and content of zero
    // width keeps its scale.
    if (unscaled > 0)
        setScaleX(value / unscaled);
}

void DisplayObject::setHeight(double value)
{
    double unscaled = localBounds().height;
    if (unscaled > 0)
        setScaleY(value / unscaled);
}

Transform DisplayObject::globalTransform(const DisplayObject* space) const
{
    Transform total;
    // Each step wraps the total in one more ancestor's transform. The walk stops below `space`, or
    // at the root when `space` is null or not an ancestor. A child at x 5, scale 2 inside a parent
    // at x 10, scale 3 gives x 10 + 5 × 3 = 25 and scale 6.
    for (const DisplayObject* object = this; object && object != space; object = object->parent()) {
        Transform own = object->transform();
        total = { own.x + total.x * own.scaleX, own.y + total.y * own.scaleY, total.scaleX * own.scaleX,
            total.scaleY * own.scaleY };
    }
    return total;
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const
{
    return globalTransform(space).apply(localBounds());
}

Point DisplayObject::localToGlobal(Point local) const { return globalTransform(nullptr).apply(local); }

Point DisplayObject::globalToLocal(Point global) const
{
    Transform total = globalTransform(nullptr);
    // A zero scale has no inverse, so the origin is returned.
    if (total.scaleX == 0 || total.scaleY == 0)
        return {};
    return { (global.x - total.x) / total.scaleX, (global.y - total.y) / total.scaleY };
}

bool DisplayObject::isShown() const
{
    // Fainter than this, it changes no pixel of eight bits a colour.
    constexpr double FAINTEST_SHOWN_ALPHA = 1.0 / 255;
    if (!m_stage)
        return false;
    // Alphas multiply down the chain: 0.5 over 0.005 gives 0.0025, below 1/255, so the object is
    // not shown.
    double alpha = 1;
    for (const DisplayObject* at = this; at; at = at->parent()) {
        if (!at->visible())
            return false;
        alpha *= at->alpha();
    }
    return alpha >= FAINTEST_SHOWN_ALPHA;
}

HitResult DisplayObject::hitTest(Point inParent)
{
    // The point must be in the parent's space; only this object's own position and scale are
    // undone, and an invisible or flattened object gives the default result.
    if (!m_visible || m_scaleX == 0 || m_scaleY == 0)
        return {};
    return hitTestLocal({ (inParent.x - m_x) / m_scaleX, (inParent.y - m_y) / m_scaleY });
}

void DisplayObject::dispatchEvent(const std::shared_ptr<Event>& event)
{
    // Hold the path alive: a listener may take objects off the tree while the event travels.
    std::vector<std::shared_ptr<DisplayObject>> path { shared_from_this() };
    if (event->bubbles()) {
        for (DisplayObject* ancestor = parent(); ancestor; ancestor = ancestor->parent())
            path.push_back(ancestor->shared_from_this());
    }
    // The target stays the dispatching object, while currentTarget follows a path fixed before any
    // listener runs.
    event->setTarget(this);
    for (const auto& object : path) {
        event->setCurrentTarget(object.get());
        object->notifyListeners(event);
    }
}

ListenerId DisplayObject::addEventListener(const std::string& type, EventListener listener)
{
    if (type == Event::ENTER_FRAME) {
        auto self = weak_from_this();
        // Checked before the listener is added, so a failure leaves no listener behind; enrolment
        // takes only a weak reference.
        if (self.expired())
            throw std::runtime_error("A display object must be held by a shared pointer to hear enterFrame.");
        EnterFrameBroadcast::enrol(self);
    }
    return EventDispatcher::addEventListener(type, std::move(listener));
}

// A pointer to member lets one lookup serve both reads and writes; only these five names can be
// tweened.
double DisplayObject::*DisplayObject::tweenMember(std::string_view name)
{
    if (name == "x")
        return &DisplayObject::m_x;
    if (name == "y")
        return &DisplayObject::m_y;
    if (name == "scaleX")
        return &DisplayObject::m_scaleX;
    if (name == "scaleY")
        return &DisplayObject::m_scaleY;
    if (name == "alpha")
        return &DisplayObject::m_alpha;
    throw std::runtime_error("A display object has no property \"" + std::string(name) + "\" to tween.");
}

double DisplayObject::tweenProperty(std::string_view name) const { return this->*tweenMember(name); }

void DisplayObject::setTweenProperty(std::string_view name, double value) { update(this->*tweenMember(name), value); }

void DisplayObject::attach(DisplayObjectContainer* parent)
{
    m_parent = parent;
    changed();
}

void DisplayObject::detach()
{
    m_parent = nullptr;
    // Leaving the parent also leaves the stage, whereas attach sets only the parent.
    setStage(nullptr);
    changed();
}

void DisplayObject::setStage(Stage* stage)
{
    // Fires addedToStage only on the move from no stage to one, and after m_stage is set, so
    // listeners find the object on stage; leaving or switching stages fires nothing.
    bool arrives = stage && !m_stage;
    m_stage = stage;
    if (arrives)
        dispatchEvent(std::make_shared<Event>(Event::ADDED_TO_STAGE));
}

} // namespace pf::display
