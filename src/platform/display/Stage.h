#pragma once

#include "platform/display/DisplayObjectContainer.h"

#include <map>
#include <memory>
#include <string_view>

namespace pf::display {

class TextField;

// The root of the display tree, the size of the window. It routes the pointer to the objects
// under it and the keys to the stage's listeners, or, while an input field has the focus, to
// that field alone: typing there must not also work the game's keys. A press on an input field
// focuses it; a press anywhere else gives the keys back. A key belongs to whoever had the keys
// when it went down: its repeats, the text it types and its release go there, and only while
// that one still has the keys, so a key held across a click neither types into a field nor
// works the listeners' keys on the other side. The window system (or the test harness) calls
// the input operations; a listener's error leaves them and ends that event.
class Stage : public DisplayObjectContainer {
public:
    static std::shared_ptr<Stage> create(int width, int height, double frameRate = 24);

    int stageWidth() const { return m_width; }
    int stageHeight() const { return m_height; }
    // Changes the size and tells the "resize" listeners; the same size changes nothing.
    void resize(int width, int height);
    double frameRate() const { return m_frameRate; }
    double mouseX() const { return m_mouseX; }
    double mouseY() const { return m_mouseY; }
    // The focused input field, while it is an input on this stage; null when the keys go to the stage.
    std::shared_ptr<TextField> focus() const;
    void setFocus(const std::shared_ptr<TextField>& field);

    // The object that takes pointer events at a stage point: the stage itself when nothing else does.
    DisplayObject* objectUnderPoint(Point point);

    void mouseMove(double x, double y);
    void mouseDown(double x, double y);
    void mouseUp(double x, double y);
    void keyDown(int keyCode, int charCode, bool ctrl, bool shift);
    void keyUp(int keyCode, int charCode, bool ctrl, bool shift);
    void textInput(std::string_view text);

    // Use create(): a stage is its own stage, which needs it to be shared first.
    Stage(int width, int height, double frameRate);

private:
    // Who had the keys when a key went down: an input field, or the stage's listeners.
    struct KeyHolder {
        bool isField = false;
        std::weak_ptr<TextField> field;
    };
    KeyHolder keyHolder() const;
    bool holdsTheKeys(const KeyHolder& holder) const;
    std::shared_ptr<DisplayObject> pointerTarget(double x, double y);

    int m_width = 0;
    int m_height = 0;
    double m_frameRate = 24;
    double m_mouseX = 0;
    double m_mouseY = 0;
    std::weak_ptr<DisplayObject> m_hovered;
    std::weak_ptr<DisplayObject> m_pressed;
    std::weak_ptr<TextField> m_focus;
    std::map<int, KeyHolder> m_heldKeys; // by key code, from press to release
    // Whether text that comes now is the focused field's: typed by its last key down, or
    // from an input method, which sends text without keys, since the focus came.
    bool m_textForFocus = true;
};

} // namespace pf::display
