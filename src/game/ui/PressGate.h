#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <memory>

namespace maid {

// Whether a press on a control may act now. A press acts on what the player has seen, or not
// at all, so two things hold presses back:
// - a button's action pending (it runs 0.1 s after its press): a press on anything but that
//   button would act before or after it, on a page the action is about to change;
// - something new before the player: a screen fading in, or a page that a press has just
//   changed in place. Presses wait until it has been shown for as long as a screen takes to
//   fade in, so the second press of a double-click does not land on what the first brought.
// And a control that is not drawn (fully transparent, waiting to slide in) takes no press.
// Every control that acts on a press asks here; keys are never held.
class PressGate {
public:
    static constexpr double SEEING_SECONDS = 0.5;

    static bool admits(const pf::display::DisplayObjectContainer& control);
    // For a control that acts at once: runs `act` when a press on `control` is admitted, and
    // then holds the presses while the player sees what it changed.
    static void actOnPress(const pf::display::DisplayObjectContainer& control, const std::function<void()>& act);
    // A press on `button` starts an action due later; until `actionDone` only presses on the
    // button, or on a control that holds it, are admitted.
    static void actionPending(const std::shared_ptr<const pf::display::DisplayObject>& button);
    // The pending action has run, or thrown: presses wait while the player sees what it changed.
    static void actionDone();
    // Something new is shown now: presses wait SEEING_SECONDS.
    static void hold();

private:
    static std::weak_ptr<const pf::display::DisplayObject> s_pendingButton;
    // A delayed call of the tween engine, like the fade-in it matches: it ends on the same
    // frame, and a cleared engine (a new start) leaves nothing held.
    static pf::tween::TweenHandle s_hold;
};

} // namespace maid
