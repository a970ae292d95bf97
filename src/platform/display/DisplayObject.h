#pragma once

#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/tween/Tweenable.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace pf::display {

class DisplayObjectContainer;
class Stage;

// Where a pointer hit lands: `hit` when something drawn is under the pointer; `target` the
// object that takes the pointer events, or null while a mouse-enabled ancestor must take them.
struct HitResult {
    bool hit = false;
    DisplayObject* target = nullptr;
};

// Scale only: display objects are never rotated.
struct Transform {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;

    Point apply(Point p) const { return { x + p.x * scaleX, y + p.y * scaleY }; }
    Rectangle apply(const Rectangle& r) const;
};

// A node of the display tree: place, scale, alpha and visibility, a non-owning link to its
// parent, and the events it receives. Always held by shared_ptr. Tweens move its "x", "y",
// "scaleX", "scaleY" and "alpha".
class DisplayObject : public EventDispatcher,
                      public rt::Object,
                      public tween::Tweenable,
                      public std::enable_shared_from_this<DisplayObject> {
public:
    ~DisplayObject() override;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // How many display objects exist now, on the stage or not: lets long runs show that they
    // free what they stop showing.
    static std::size_t liveCount();

    double x() const { return m_x; }
    double y() const { return m_y; }
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    double alpha() const { return m_alpha; }
    bool visible() const { return m_visible; }
    void setX(double value);
    void setY(double value);
    void setScaleX(double value);
    void setScaleY(double value);
    void setAlpha(double value);
    void setVisible(bool value);

    // Drawn size in the parent's space. Setting it rescales the object so that its drawn
    // bounds take that size; an object that draws nothing keeps its scale.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double value);
    virtual void setHeight(double value);

    DisplayObjectContainer* parent() const { return m_parent; }
    Stage* stage() const { return m_stage; }

    // Bounds of what this object and its children draw, in its own space.
    virtual Rectangle localBounds() const = 0;
    // The same bounds in the space of `space` (an ancestor, or the stage when null).
    Rectangle getBounds(const DisplayObject* space = nullptr) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    Transform transform() const { return { m_x, m_y, m_scaleX, m_scaleY }; }

    // Whether the player can see it: on a stage, neither it nor a parent hidden, and its alpha
    // with theirs at least one step of a screen's colour. An object not shown is still hit by the
    // pointer: what acts on a press decides.
    bool isShown() const;

    // Pointer hit at a point of this object's parent space. Invisible objects are never hit.
    HitResult hitTest(Point inParent);

    // Delivers an event to this object: to its own listeners, then, for a bubbling event,
    // to each ancestor's in turn.
    void dispatchEvent(const std::shared_ptr<Event>& event);

    ListenerId addEventListener(const std::string& type, EventListener listener) override;

    double tweenProperty(std::string_view name) const override;
    void setTweenProperty(std::string_view name, double value) override;
    void setVisibleByTween(bool value) override { setVisible(value); }

    // Internal to the tree: containers keep parent and stage links current.
    void attach(DisplayObjectContainer* parent);
    void detach();
    virtual void setStage(Stage* stage);

protected:
    DisplayObject();
    static void changed();
    // Stores a new value and counts a change; gives whether the value differed.
    template <class T> static bool update(T& field, T value)
    {
        if (field == value)
            return false;
        field = value;
        changed();
        return true;
    }
    virtual HitResult hitTestLocal(Point local) = 0;

private:
    static double DisplayObject::*tweenMember(std::string_view name);
    Transform globalTransform(const DisplayObject* space) const;

    double m_x = 0;
    double m_y = 0;
    double m_scaleX = 1;
    double m_scaleY = 1;
    double m_alpha = 1;
    bool m_visible = true;
    DisplayObjectContainer* m_parent = nullptr;
    Stage* m_stage = nullptr;
};

// A display object that can take pointer events itself.
class InteractiveObject : public DisplayObject {
public:
    bool mouseEnabled() const { return m_mouseEnabled; }
    void setMouseEnabled(bool value) { m_mouseEnabled = value; }

private:
    bool m_mouseEnabled = true;
};

} // namespace pf::display
