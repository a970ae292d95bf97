/*
 * Switches full-window screens on a scaled display list: a new screen's artwork is added to the
 * screen layer inside the zoom container, shown and told what to show, and only then is the screen
 * it replaces hidden, taken off and pushed on the back history. Setup connects the event-bus
 * signals and the stage resize that drive it; the background fill lies beneath the zoom container
 * and is redrawn when its colour or the window size changes.
 */
#include "game/core/ScreenController.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/model/Settings.h"
#include "game/screens/Screen.h"
#include "platform/runtime/Trace.h"
#include "platform/runtime/ValueText.h"
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace maid {

using pf::display::Event;
using pf::display::KeyboardEvent;

void ScreenController::clearHistory()
{
    while (!m_screenHistory.empty())
        m_screenHistory.pop_back();
}

void ScreenController::showLastScreen()
{
    if (m_screenHistory.empty())
        throw std::runtime_error("No screens left in the history to show.");
    // Going back from C after A, B, C: B is taken here, showing it pushes C, and the final pop
    // leaves only A.
    auto previous = m_screenHistory.back();
    m_screenHistory.pop_back();
    try {
        showScreen(previous, [&previous] { previous->shownAgain(); });
    } catch (...) {
        // Its show failed and the player stays where they were: so does the way back.
        m_screenHistory.push_back(previous);
        throw;
    }
    // The screen just left was pushed by showScreen: going back does not keep it.
    if (!m_screenHistory.empty())
        m_screenHistory.pop_back();
}

void ScreenController::showNextScreen()
{
    auto found = std::find(m_screens.begin(), m_screens.end(), m_currentScreen);
    // An unregistered or missing current screen starts at the first; with three screens and the
    // third shown, next is 3 and wraps to 0.
    size_t next = found == m_screens.end() ? 0 : size_t(found - m_screens.begin()) + 1;
    if (next >= m_screens.size())
        next = 0;
    // No registered screens passes null, which showScreen refuses; a single registered screen
    // already shown wraps to itself and is refused as the same screen.
    showScreen(next < m_screens.size() ? m_screens[next] : nullptr);
}

void ScreenController::showScreen(const std::shared_ptr<Screen>& screen, const std::function<void()>& tell)
{
    if (screen == m_currentScreen)
        throw std::runtime_error("Cannot show same screen a second time");
    if (!screen)
        throw std::runtime_error("Cannot show a missing screen");
    // Also catches a show or tell that asks for another change from inside bringIn.
    if (m_bringingIn)
        throw std::runtime_error("Cannot change the screen while another screen is being shown");
    bringIn(*screen, tell);
    // Reached only when bringIn succeeded, so a refusal leaves the current screen, the counter and
    // the history untouched.
    auto left = std::exchange(m_currentScreen, screen);
    ++m_screenChanges;
    if (left) {
        m_screenHistory.push_back(left);
        // Pushed before it is taken off: if hiding throws, the new screen is already current and
        // the old one is already in the history.
        takeOff(*left);
    }
}

void ScreenController::bringIn(Screen& screen, const std::function<void()>& tell)
{
    // Showing or telling may repaint the background; a refusal puts back the colour seen before.
    const int32_t colourBefore = m_backgroundColor;
    m_bringingIn = true;
    m_screenLayer->addChild(screen.artwork);
    try {
        screen.show();
        if (tell)
            tell();
    } catch (...) {
        // Cleared before the undo so that a refused show does not block every later change.
        m_bringingIn = false;
        try {
            takeOff(screen);
        } catch (const std::exception& error) {
            // The refusal that started the undo is the error to report; this one is told only.
            PF_TRACE(std::string("Taking off a screen that refused to show failed too: ") + error.what());
        }
        paintBackground(colourBefore);
        throw;
    }
    m_bringingIn = false;
}

void ScreenController::takeOff(Screen& screen)
{
    try {
        screen.hidden();
    } catch (...) {
        m_screenLayer->removeChild(screen.artwork);
        throw;
    }
    m_screenLayer->removeChild(screen.artwork);
}

std::shared_ptr<Screen> ScreenController::addScreen(std::shared_ptr<Screen> screen)
{
    m_screens.push_back(screen);
    return screen;
}

void ScreenController::onRequestScreenColourChange(const Dynamic& colour)
{
    // A payload that is not a number paints colour 0; a fractional number is truncated.
    paintBackground(colour.isNumber() ? pf::rt::truncToInt(colour.asNumber()) : 0);
}

void ScreenController::paintBackground(int32_t colour)
{
    if (colour == m_backgroundColor)
        return;
    m_backgroundColor = colour;
    updateBackgroundFill();
}

void ScreenController::onRequestLastScreen(const Dynamic&) { showLastScreen(); }

void ScreenController::onRequestNextScreen(const Dynamic&) { showNextScreen(); }

void ScreenController::updateBackgroundFill()
{
    auto& graphics = m_backgroundFill->graphics();
    graphics.clear();
    graphics.beginFill(uint32_t(m_backgroundColor), 1);
    // Covers the whole stage, not just the scaled screens, so the bands beside them show this
    // colour.
    graphics.drawRect(0, 0, stage().stageWidth(), stage().stageHeight());
    graphics.endFill();
}

void ScreenController::centerZoomContainer()
{
    // Puts the scaled screen's centre on the window's centre, using each axis's own scale.
    m_zoomContainer->setX(stage().stageWidth() * 0.5 - m_zoomContainer->scaleX() * Screen::WIDTH * 0.5);
    m_zoomContainer->setY(stage().stageHeight() * 0.5 - m_zoomContainer->scaleY() * Screen::HEIGHT * 0.5);
}

void ScreenController::updateScreenSize()
{
    // Read afresh each time; with no settings loaded the unfitted rule applies.
    m_settings = Main::settings;
    double oldScale = m_zoomContainer->scaleX();
    // The whole screen fits the window, so no control is ever cut off: on a wider window
    // the height sets the scale and bands show at the sides. Computed from the logical
    // screen size, so that a layer reaching past the screen's edge cannot shrink the picture.
    double fitScale
        = std::min(double(stage().stageWidth()) / Screen::WIDTH, double(stage().stageHeight()) / Screen::HEIGHT);
    // Unfitted, a window smaller than the screen still shows all of it: never larger than 1:1.
    double target = m_settings && m_settings->scaleToFit ? fitScale : std::min(1.0, fitScale);
    if (target == oldScale) {
        m_zoomContainer->setScaleY(target);
        m_zoomContainer->setScaleX(target);
    } else {
        // A changed scale is tweened, re-centring at each step through a weak reference so that a
        // running tween does not keep the controller alive.
        std::weak_ptr<ScreenController> self = weak_from_this();
        pf::tween::tween(m_zoomContainer, SCALE_SECONDS, { { "scaleX", target }, { "scaleY", target } })
            .onUpdate([self] {
                if (auto controller = self.lock())
                    controller->centerZoomContainer();
            });
    }
    centerZoomContainer();
    updateBackgroundFill();
}

void ScreenController::onStageResize(const std::shared_ptr<Event>&) { updateScreenSize(); }

void ScreenController::onChangeDisplayScaling(const Dynamic&) { updateScreenSize(); }

void ScreenController::onGameSettingsLoaded(const Dynamic&) { updateScreenSize(); }

void ScreenController::onKeyAction(const Dynamic& event)
{
    // Key events are dropped while no screen is shown.
    if (m_currentScreen)
        m_currentScreen->handleKeyAction(event.as<KeyboardEvent>());
}

void ScreenController::addLayer(const std::shared_ptr<pf::display::DisplayObjectContainer>& layer)
{
    m_zoomContainer->addChild(layer);
}

void ScreenController::setup(const std::shared_ptr<pf::display::Stage>& stage)
{
    m_stage = stage;
    m_screens.clear();
    m_zoomContainer->addChild(m_screenLayer);
    // The background is added first so it lies beneath the zoom container; the screen layer went
    // into the zoom container first, so layers added later sit above it.
    stage->addChild(m_backgroundFill);
    stage->addChild(m_zoomContainer);

    // Requires this controller to be owned by a shared_ptr; the listeners bound here hold it
    // strongly.
    auto self = shared_from_this();
    EventBus::requestNextScreen.add(Listener::method(self, &ScreenController::onRequestNextScreen));
    EventBus::requestLastScreen.add(Listener::method(self, &ScreenController::onRequestLastScreen));
    EventBus::requestScreenColourChange.add(Listener::method(self, &ScreenController::onRequestScreenColourChange));
    EventBus::keyUp.add(Listener::method(self, &ScreenController::onKeyAction));
    EventBus::loadGameSettingsComplete.add(Listener::method(self, &ScreenController::onGameSettingsLoaded));
    EventBus::changeDisplayScaling.add(Listener::method(self, &ScreenController::onChangeDisplayScaling));
    stage->addEventListener(Event::RESIZE, [self](const std::shared_ptr<Event>& event) { self->onStageResize(event); });
}

pf::display::Stage& ScreenController::stage() const
{
    auto stage = m_stage.lock();
    if (!stage)
        throw std::runtime_error("The screen controller has no stage: call setup first");
    return *stage;
}

} // namespace maid
