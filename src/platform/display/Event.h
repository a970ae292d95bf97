/*
 * Event objects that the display tree sends. A base event carries a type string, a bubbling flag
 * and non-owning target and current-target pointers. A pointer event adds stage coordinates, and a
 * key event adds a key code, a character code and modifier flags. Pointer and key events always
 * bubble; a plain event bubbles only when asked to. The Keyboard constants name codes to compare
 * with keyCode().
 */
#pragma once

#include "platform/runtime/Object.h"

#include <memory>
#include <string>

namespace pf::display {

class DisplayObject;

// An event delivered to display objects. Events travel in untyped payloads, so they are
// shared objects; target and current target are non-owning.
class Event : public rt::Object {
public:
    // A listener is called only when its type string equals the event's type exactly.
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* CHANGE = "change";

    // The constructor is not explicit, so a string converts to an event. bubbles is off by
    // default, so such an event reaches only its target's listeners.
    Event(std::string type, bool bubbles = false)
        : m_type(std::move(type))
        , m_bubbles(bubbles)
    {
    }

    const std::string& type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    DisplayObject* target() const { return m_target; }
    DisplayObject* currentTarget() const { return m_currentTarget; }

    // Both stay null until set, and neither keeps its object alive.
    void setTarget(DisplayObject* target) { m_target = target; }
    void setCurrentTarget(DisplayObject* target) { m_currentTarget = target; }

private:
    std::string m_type;
    bool m_bubbles = false;
    DisplayObject* m_target = nullptr;
    DisplayObject* m_currentTarget = nullptr;
};

class MouseEvent : public Event {
public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* MOUSE_MOVE = "mouseMove";

    // Always bubbles, so a press on a child also reaches its ancestors' listeners. The coordinates
    // are the stage's, not the target's.
    MouseEvent(std::string type, double stageX, double stageY)
        : Event(std::move(type), true)
        , m_stageX(stageX)
        , m_stageY(stageY)
    {
    }

    double stageX() const { return m_stageX; }
    double stageY() const { return m_stageY; }

private:
    double m_stageX = 0;
    double m_stageY = 0;
};

// Key codes follow the classic display framework's numbering (A is 65, Escape 27, End 35, Up 38).
class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    // Also always bubbles. shiftKey defaults to false, so callers that track only ctrl can leave
    // it out.
    KeyboardEvent(std::string type, int keyCode, int charCode, bool ctrlKey, bool shiftKey = false)
        : Event(std::move(type), true)
        , m_keyCode(keyCode)
        , m_charCode(charCode)
        , m_ctrlKey(ctrlKey)
        , m_shiftKey(shiftKey)
    {
    }

    int keyCode() const { return m_keyCode; }
    int charCode() const { return m_charCode; }
    bool ctrlKey() const { return m_ctrlKey; }
    bool shiftKey() const { return m_shiftKey; }

private:
    int m_keyCode = 0;
    int m_charCode = 0;
    bool m_ctrlKey = false;
    bool m_shiftKey = false;
};

// The key codes the platform itself acts on (text editing) or maps from the window system.
namespace Keyboard {
// Values for comparing with KeyboardEvent::keyCode().
constexpr int BACKSPACE = 8;
constexpr int TAB = 9;
constexpr int ENTER = 13;
constexpr int SHIFT = 16;
constexpr int CONTROL = 17;
constexpr int ALTERNATE = 18;
constexpr int ESCAPE = 27;
constexpr int SPACE = 32;
constexpr int PAGE_UP = 33;
constexpr int PAGE_DOWN = 34;
constexpr int END = 35;
constexpr int HOME = 36;
constexpr int LEFT = 37;
constexpr int UP = 38;
constexpr int RIGHT = 39;
constexpr int DOWN = 40;
constexpr int INSERT = 45;
constexpr int DELETE = 46;
constexpr int NUMBER_0 = 48;
constexpr int A = 65;
constexpr int F1 = 112;
} // namespace Keyboard

} // namespace pf::display
