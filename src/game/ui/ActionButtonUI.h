#pragma once

#include "game/ui/BaseUI.h"
#include "platform/display/Bitmap.h"
#include "platform/runtime/Dynamic.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace maid {

// What the picture and text buttons share: a face that follows the pointer and an action run
// 0.1 s after a press, with the button as its one argument. An action acts on what the player
// saw at the press, or not at all: a press starts nothing unless the press gate admits it (no
// other action pending, nothing new still appearing), a pending action does nothing once the
// screen it was pressed on has been replaced, and what it changed holds the presses after it.
// It acts also when the button was disabled, hidden or removed meanwhile.
class ActionButtonUI : public BaseUI {
public:
    // Takes the button as its payload, so a signal's dispatchFunction() can be an action.
    using Action = std::function<void(const pf::rt::Dynamic&)>;

    static constexpr double ACTIVATION_DELAY_SECONDS = 0.1;

    virtual void onMouseUp();
    virtual void onMouseDown();
    virtual void onMouseOut();
    virtual void onMouseOver();
    virtual void downState();
    virtual void overState();
    virtual void upState();
    virtual void onActivationComplete();
    virtual void activate();
    virtual void onMouseClick();

    // From the press that starts an activation until its action has returned or thrown.
    bool waitingOnActivation { false };
    Action action;

protected:
    ActionButtonUI();

    // The bitmap that shows the face.
    virtual pf::display::Bitmap& face() = 0;
    // The packaged picture of the face for a pointer state: "up", "over" or "down".
    virtual std::string facePath(const std::string& state) const = 0;

private:
    void showFace(const std::string& state);
    static uint64_t screenChangesNow();

    // The screen controller's count of changes at the press that started the activation.
    uint64_t m_screenChangesAtPress { 0 };
};

} // namespace maid
