/*
 * Keeps the gate's state in two statics shared by every control: a weak reference to the button
 * whose action is pending, and a timer handle whose running marks the hold. admits reads both, and
 * actOnPress, actionDone and hold restart the timer.
 */
#include "game/ui/PressGate.h"

#include "platform/tween/Tweener.h"

namespace maid {

std::weak_ptr<const pf::display::DisplayObject> PressGate::s_pendingButton;
pf::tween::TweenHandle PressGate::s_hold;

bool PressGate::admits(const pf::display::DisplayObjectContainer& control)
{
    if (s_hold.isRunning() || !control.isShown())
        return false;
    auto pending = s_pendingButton.lock();
    // The reference is weak, so a pending button that has been destroyed no longer holds presses
    // back.
    return !pending || control.contains(pending.get());
}

void PressGate::actOnPress(const pf::display::DisplayObjectContainer& control, const std::function<void()>& act)
{
    if (!admits(control))
        return;
    // The hold starts before `act`, so it is in place even if `act` throws.
    hold();
    act();
}

void PressGate::actionPending(const std::shared_ptr<const pf::display::DisplayObject>& button)
{
    s_pendingButton = button;
}

void PressGate::actionDone()
{
    s_pendingButton.reset();
    hold();
}

void PressGate::hold() { s_hold = pf::tween::timer(SEEING_SECONDS); }

} // namespace maid
