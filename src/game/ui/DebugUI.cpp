/*
 * Runs a debug overlay: a text block showing stage size, scale, frame rate, version, mouse
 * position, last key and save dates. It hears settings, save data and toggle requests on the event
 * bus, and adds or removes itself as a screen layer by the showDebugInfo setting. While on stage,
 * it refreshes its text once every frame-rate's worth of frames.
 */
#include "game/ui/DebugUI.h"

#include "game/controller/EventBus.h"
#include "game/core/ScreenController.h"
#include "game/core/Text.h"
#include "game/model/Saves.h"
#include "game/model/Settings.h"
#include "game/ui/Palette.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/ValueText.h"

#include <cmath>

namespace maid {

namespace {

std::string number(double value) { return pf::rt::formatFloat(value); }

// places is a multiplier: roundedTo(59.87, 10) is floor(599.2) / 10, which gives 59.9.
double roundedTo(double value, double places) { return std::floor(value * places + 0.5) / places; }

} // namespace

DebugUI::DebugUI(std::shared_ptr<ScreenController> screenController)
    : topLeftText(Text::makeTextField("fonts/lucon.ttf", 14, palette::WHITE, "left"))
    , screenController(std::move(screenController))
{
    // The overlay takes no pointer input, so it never blocks clicks on the layers below it.
    artwork->setMouseEnabled(false);
    artwork->setMouseChildren(false);
    topLeftText->setWidth(300);
    topLeftText->setHeight(200);
    artwork->addChild(topLeftText);
    listen(pf::display::Event::ENTER_FRAME, [this] { onEnterFrame(); });
}

// Uses shared_from_this, so the overlay must already be held by a shared pointer when this runs.
void DebugUI::setup()
{
    auto self = std::static_pointer_cast<DebugUI>(shared_from_this());
    EventBus::changeDisplayOfDebugInfo.add(Listener::method(self, &DebugUI::onChangeDisplayOfDebugInfo));
    EventBus::loadGameSettingsComplete.add(Listener::method(self, &DebugUI::onLoadGameSettingsComplete));
    EventBus::loadGameDataComplete.add(Listener::method(self, &DebugUI::onLoadGameDataComplete));
}

void DebugUI::onLoadGameSettingsComplete(const Dynamic& payload)
{
    settings = payload.as<Settings>();
    updateDisplayState();
}

void DebugUI::onLoadGameDataComplete(const Dynamic& payload) { saves = payload.as<Saves>(); }

void DebugUI::onChangeDisplayOfDebugInfo(const Dynamic&)
{
    updateDisplayState();
    EventBus::requestAutoSave.dispatch(shared_from_this());
}

void DebugUI::updateDisplayState()
{
    // Until settings have loaded, the overlay is neither added nor removed.
    if (!settings)
        return;
    if (settings->showDebugInfo)
        screenController->addLayer(artwork);
    else if (auto parent = artwork->parent())
        parent->removeChild(artwork);
}

void DebugUI::onEnterFrame()
{
    auto* stage = artwork->stage();
    if (!stage)
        return;
    // An empty lastKey marks that the key listener is not yet on the stage; listenToKeys fills it,
    // so this runs only once.
    if (lastKey.empty())
        listenToKeys(*stage);
    // At a frame rate of 60, the counter climbs from 1 to 60; refresh then runs and the counter
    // restarts at 1, giving one refresh every 60 frames.
    if (stage->frameRate() > frame) {
        ++frame;
        return;
    }
    frame = 1;
    refresh(*stage);
    screenController->addLayer(artwork); // back on top of any layer added since
}

void DebugUI::listenToKeys(pf::display::Stage& stage)
{
    // The stage listener holds the overlay weakly, so it does nothing once the overlay is gone.
    std::weak_ptr<DebugUI> self = weakSelf<DebugUI>();
    stage.addEventListener(
        pf::display::KeyboardEvent::KEY_UP, [self](const std::shared_ptr<pf::display::Event>& event) {
            auto overlay = self.lock();
            if (auto key = std::dynamic_pointer_cast<pf::display::KeyboardEvent>(event); overlay && key)
                overlay->onKeyUp(key);
        });
    lastKey = "KEY WAIT";
}

void DebugUI::onKeyUp(const std::shared_ptr<pf::display::KeyboardEvent>& event)
{
    lastKey = "LAST KEY: (" + pf::rt::formatInt(event->keyCode()) + ", " + pf::rt::formatInt(event->charCode()) + ")";
}

void DebugUI::refresh(const pf::display::Stage& stage)
{
    int64_t now = pf::rt::getTimer();
    double elapsed = static_cast<double>(now - lastTimer);
    lastTimer = now;
    // Divides the frames counted since the last refresh by the elapsed timer count, then
    // multiplies by 1000. At rate 60 with 1200 elapsed, this gives 50.0.
    double measuredRate = roundedTo(stage.frameRate() / elapsed * 1000, 10);

    std::string report;
    report += "SIZE  " + pf::rt::formatInt(stage.stageWidth()) + "x" + pf::rt::formatInt(stage.stageHeight()) + "\n";
    report += "SCALE " + number(roundedTo(screenController->get_scale(), 100)) + "\n";
    report += "FPS   " + number(measuredRate) + " / " + number(stage.frameRate()) + "\n";
    report += std::string("VERSION ") + VERSION + "\n";
    report += "MOUSE " + number(stage.mouseX()) + ", " + number(stage.mouseY()) + "\n";
    report += lastKey + "\n";
    // The save dates appear only once game data has loaded.
    if (saves) {
        report += "SAVE CREATED " + saves->dateCreated.toString() + "\n";
        report += "SAVE UPDATED " + saves->dateLastUpdated.toString() + "\n";
    }
    topLeftText->setText(report);
}

} // namespace maid
