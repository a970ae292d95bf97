/*
 * Roots the display tree and turns window input into display events. Each pointer call first finds
 * the front object under the point and sends out and over events when the hovered object changes.
 * It then delivers down, up or move to that target; a click goes out only when the release lands
 * on the object that was pressed. Keys go to the focused input field if there is one, otherwise to
 * the stage as bubbling key events. Each held key stays with whoever held the keys when it first
 * went down.
 */
#include "platform/display/Stage.h"

#include "platform/display/TextField.h"

namespace pf::display {

std::shared_ptr<Stage> Stage::create(int width, int height, double frameRate)
{
    auto stage = std::make_shared<Stage>(width, height, frameRate);
    // The stage's stage link points at itself, so objects added to it get a non-null stage.
    stage->setStage(stage.get());
    return stage;
}

Stage::Stage(int width, int height, double frameRate)
    : m_width(width)
    , m_height(height)
    , m_frameRate(frameRate)
{
}

void Stage::resize(int width, int height)
{
    // An unchanged size counts no change and sends no resize event.
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    changed();
    dispatchEvent(std::make_shared<Event>(Event::RESIZE));
}

void Stage::setFocus(const std::shared_ptr<TextField>& field)
{
    // Focusing the same field again leaves m_textForFocus as it was.
    if (m_focus.lock() == field)
        return;
    m_focus = field;
    // A newly focused field accepts text until keyDown decides otherwise.
    m_textForFocus = true;
    changed(); // the caret shows or goes
}

std::shared_ptr<TextField> Stage::focus() const
{
    auto field = m_focus.lock();
    // A field that has left this stage, or is no longer an input field, does not hold focus,
    // though the weak link remains.
    if (field && (field->stage() != this || field->type() != TextFieldType::Input))
        return nullptr;
    return field;
}

DisplayObject* Stage::objectUnderPoint(Point point)
{
    HitResult result = hitTestLocal(point);
    // When nothing enabled lies under the point, the stage itself is the target.
    return result.target ? result.target : this;
}

std::shared_ptr<DisplayObject> Stage::pointerTarget(double x, double y)
{
    m_mouseX = x;
    m_mouseY = y;
    // shared_from_this needs the target held by a shared_ptr, as every display object is.
    auto target = objectUnderPoint({ x, y })->shared_from_this();
    auto hovered = m_hovered.lock();
    if (target != hovered) {
        m_hovered = target;
        // The out event goes to the old object before the over event goes to the new one.
        if (hovered)
            hovered->dispatchEvent(std::make_shared<MouseEvent>(MouseEvent::MOUSE_OUT, x, y));
        target->dispatchEvent(std::make_shared<MouseEvent>(MouseEvent::MOUSE_OVER, x, y));
    }
    return target;
}

void Stage::mouseMove(double x, double y)
{
    pointerTarget(x, y)->dispatchEvent(std::make_shared<MouseEvent>(MouseEvent::MOUSE_MOVE, x, y));
}

void Stage::mouseDown(double x, double y)
{
    auto target = pointerTarget(x, y);
    m_pressed = target;
    auto field = std::dynamic_pointer_cast<TextField>(target);
    setFocus(field && field->type() == TextFieldType::Input ? field : nullptr);
    target->dispatchEvent(std::make_shared<MouseEvent>(MouseEvent::MOUSE_DOWN, x, y));
}

void Stage::mouseUp(double x, double y)
{
    auto target = pointerTarget(x, y);
    auto pressed = m_pressed.lock();
    // Every release ends the press, whatever lies under it.
    m_pressed.reset();
    target->dispatchEvent(std::make_shared<MouseEvent>(MouseEvent::MOUSE_UP, x, y));
    // A press on A released over B sends up to B and no click to anyone.
    if (pressed == target)
        target->dispatchEvent(std::make_shared<MouseEvent>(MouseEvent::CLICK, x, y));
}

Stage::KeyHolder Stage::keyHolder() const
{
    // isField records whether a field held the focus, so holdsTheKeys can tell a field that has
    // since lost focus from the stage listeners.
    auto field = focus();
    return { field != nullptr, field };
}

bool Stage::holdsTheKeys(const KeyHolder& holder) const
{
    auto field = focus();
    // Example: a key goes down while field F has focus, then a click clears the focus; that key's
    // repeats no longer match F and are dropped.
    return holder.isField ? field && field == holder.field.lock() : !field;
}

void Stage::keyDown(int keyCode, int charCode, bool ctrl, bool shift)
{
    // A key held down repeats its press: it stays with whoever took the first.
    const KeyHolder holder = m_heldKeys.try_emplace(keyCode, keyHolder()).first->second;
    const bool held = holdsTheKeys(holder);
    // Text that follows a press is typed only when the press went to a field, so a key held for
    // the listeners types nothing into a field focused meanwhile.
    m_textForFocus = held && holder.isField;
    if (!held)
        return;
    if (auto field = focus())
        field->editKey(keyCode);
    else
        dispatchEvent(std::make_shared<KeyboardEvent>(KeyboardEvent::KEY_DOWN, keyCode, charCode, ctrl, shift));
}

void Stage::keyUp(int keyCode, int charCode, bool ctrl, bool shift)
{
    KeyHolder holder = keyHolder(); // a key pressed before this stage knew it
    if (auto pressed = m_heldKeys.find(keyCode); pressed != m_heldKeys.end()) {
        holder = pressed->second;
        // The release ends this key's hold, so its next press picks a holder afresh.
        m_heldKeys.erase(pressed);
    }
    // A field acts on presses; the listeners take the release of a key that was theirs throughout.
    if (!holder.isField && holdsTheKeys(holder))
        dispatchEvent(std::make_shared<KeyboardEvent>(KeyboardEvent::KEY_UP, keyCode, charCode, ctrl, shift));
}

void Stage::textInput(std::string_view text)
{
    // Text reaches the focused field only while the last key press or focus change left
    // m_textForFocus on.
    if (auto field = focus(); field && m_textForFocus)
        field->typeText(text);
}

} // namespace pf::display
