#include "game/ui/ActionButtonUI.h"

#include "game/Main.h"
#include "game/core/ScreenController.h"
#include "game/ui/PressGate.h"
#include "platform/assets/Assets.h"
#include "platform/display/Event.h"
#include "platform/tween/Tweener.h"

namespace maid {

using pf::display::MouseEvent;

ActionButtonUI::ActionButtonUI()
{
    listen(MouseEvent::CLICK, [this] { onMouseClick(); });
    listen(MouseEvent::MOUSE_OVER, [this] { onMouseOver(); });
    listen(MouseEvent::MOUSE_OUT, [this] { onMouseOut(); });
    listen(MouseEvent::MOUSE_DOWN, [this] { onMouseDown(); });
    listen(MouseEvent::MOUSE_UP, [this] { onMouseUp(); });
}

void ActionButtonUI::onMouseUp() { overState(); }

void ActionButtonUI::onMouseDown()
{
    downState();
    activate();
}

void ActionButtonUI::onMouseOut() { upState(); }

void ActionButtonUI::onMouseOver() { overState(); }

void ActionButtonUI::downState() { showFace("down"); }

void ActionButtonUI::overState() { showFace("over"); }

void ActionButtonUI::upState() { showFace("up"); }

void ActionButtonUI::showFace(const std::string& state)
{
    auto& bitmap = face();
    bitmap.setBitmapData(pf::assets::Assets::getBitmapData(facePath(state)));
    center(bitmap); // the faces may differ in size
}

void ActionButtonUI::onActivationComplete()
{
    // Cleared also when the action throws (the error still goes on to be reported), or the
    // button would stay pending and never act again.
    struct ClearWhenDone {
        bool& waiting;
        ~ClearWhenDone()
        {
            waiting = false;
            PressGate::actionDone();
        }
    } clear { waitingOnActivation };
    if (screenChangesNow() != m_screenChangesAtPress)
        return;
    // A copy: the action may set the button up again, replacing `action` while it runs.
    Action running = action;
    if (running)
        running(shared_from_this());
}

void ActionButtonUI::activate()
{
    if (waitingOnActivation || !action || !PressGate::admits(*artwork))
        return;
    waitingOnActivation = true;
    m_screenChangesAtPress = screenChangesNow();
    PressGate::actionPending(artwork);
    // Holds the button, so the action runs even when its holder lets go of it meanwhile.
    auto self = std::static_pointer_cast<ActionButtonUI>(shared_from_this());
    pf::tween::timer(ACTIVATION_DELAY_SECONDS).onComplete([self] { self->onActivationComplete(); });
}

void ActionButtonUI::onMouseClick() { }

uint64_t ActionButtonUI::screenChangesNow()
{
    return Main::screenController ? Main::screenController->get_screenChanges() : 0;
}

} // namespace maid
