/*
 * Routes keyboard input in two paths: setup forwards every key released on the stage as the keyUp
 * event, and requestGlobalKeyHandle payloads are answered by key code. Escape, End, Up and V act
 * on any press. P, B and C act only while Control is held, and any other code is ignored.
 */
#include "game/controller/KeyController.h"

#include "game/controller/EventBus.h"
#include "game/controller/PlayTimeController.h"

namespace maid {

using pf::display::Event;
using pf::display::KeyboardEvent;

void KeyController::onKeyUp(const std::shared_ptr<Event>& event) { EventBus::keyUp.dispatch(event); }

void KeyController::onRequestGlobalKeyHandle(const Dynamic& payload)
{
    auto event = payload.as<KeyboardEvent>();
    // A payload that is not a keyboard event is ignored.
    if (!event)
        return;
    auto self = shared_from_this();
    switch (event->keyCode()) {
    case ESCAPE:
        EventBus::requestGamePause.dispatch(event);
        break;
    case END:
        EventBus::requestMessageShow.dispatch("The end is nigh!");
        break;
    case UP:
        EventBus::requestMessageShow.dispatch("Up, up, and away!");
        break;
    case KEY_V:
        EventBus::requestVariationsScreen.dispatch(self);
        break;
    case KEY_P:
        // Control-P flips the shared static switch and then announces it through playTimeChanged;
        // without Control, P does nothing.
        if (event->ctrlKey()) {
            PlayTimeController::playtime = !PlayTimeController::playtime;
            EventBus::playTimeChanged.dispatch(self);
        }
        break;
    case KEY_B:
        if (event->ctrlKey())
            EventBus::requestAssetExportScripts.dispatch(self);
        break;
    case KEY_C:
        if (event->ctrlKey())
            EventBus::requestOutputSaveGame.dispatch(self);
        break;
    default:
        break;
    }
}

void KeyController::setup(const std::shared_ptr<pf::display::Stage>& stage)
{
    m_stage = stage;
    auto self = shared_from_this();
    stage->addEventListener(
        KeyboardEvent::KEY_UP, [self](const std::shared_ptr<Event>& event) { self->onKeyUp(event); });
    EventBus::requestGlobalKeyHandle.add(Listener::method(self, &KeyController::onRequestGlobalKeyHandle));
}

} // namespace maid
