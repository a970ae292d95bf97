#pragma once

#include "game/core/Signal.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace maid {

class Screen;
class Settings;

// Owns the part of the display list where the full-window screens appear: the registered
// screens, the one shown now and the back history, the window's background colour, the
// layers above the screens (messages, debug overlay) and the scale-to-fit of all of them.
class ScreenController : public pf::rt::Object, public std::enable_shared_from_this<ScreenController> {
public:
    static constexpr double SCALE_SECONDS = 0.5;

    std::shared_ptr<Screen> get_activeScreen() const { return m_currentScreen; }
    // The scale of the screens now, also part-way through a scale animation.
    double get_scale() const { return m_zoomContainer->scaleY(); }

    void clearHistory();
    // Back navigation: shows the screen left last, which is then shown again what it showed,
    // and forgets the one it leaves.
    void showLastScreen();
    // Shows the screen registered after the current one, wrapping to the first.
    void showNextScreen();
    // Replaces the current screen, recording the one it leaves in the history. The change is
    // all or nothing: the new screen is shown, then told what to show (`tell`, when given),
    // and only then is the screen before left. A refusal at either step takes the new screen
    // off again and rethrows; the screen before was never touched, so it goes on exactly as
    // it was (its time, its page, its colour).
    void showScreen(const std::shared_ptr<Screen>& screen, const std::function<void()>& tell = {});
    // How many changes of screen have been made; a delayed action checks it to see whether
    // the screen it was started on is still the one shown.
    uint64_t get_screenChanges() const { return m_screenChanges; }
    std::shared_ptr<Screen> addScreen(std::shared_ptr<Screen> screen);

    void onRequestScreenColourChange(const Dynamic& colour);
    void onRequestLastScreen(const Dynamic& payload);
    void onRequestNextScreen(const Dynamic& payload);
    void updateBackgroundFill();
    void centerZoomContainer();
    // Scales the screens as large as the window holds them whole when the player asked for
    // it, else 1:1 unless the window is too small to hold them whole at that, and centres
    // them; a change of scale is animated.
    void updateScreenSize();
    void onStageResize(const std::shared_ptr<pf::display::Event>& event);
    void onChangeDisplayScaling(const Dynamic& payload);
    void onGameSettingsLoaded(const Dynamic& settings);
    void onKeyAction(const Dynamic& event);
    // Puts the layer above the screens and every layer added before; it scales with them.
    void addLayer(const std::shared_ptr<pf::display::DisplayObjectContainer>& layer);
    void setup(const std::shared_ptr<pf::display::Stage>& stage);

    int32_t get_backgroundColor() const { return m_backgroundColor; }
    const std::vector<std::shared_ptr<Screen>>& get_screenHistory() const { return m_screenHistory; }
    const std::shared_ptr<pf::display::Sprite>& get_zoomContainer() const { return m_zoomContainer; }
    const std::shared_ptr<pf::display::Sprite>& get_screenLayer() const { return m_screenLayer; }
    const std::shared_ptr<pf::display::Sprite>& get_backgroundFill() const { return m_backgroundFill; }

private:
    pf::display::Stage& stage() const;
    // Puts the screen on the screen layer, shows it and tells it what to show; undoes that
    // and rethrows when either step refuses.
    void bringIn(Screen& screen, const std::function<void()>& tell);
    // Hides the screen and takes its artwork off the screen layer, also when hiding fails.
    void takeOff(Screen& screen);
    void paintBackground(int32_t colour);

    int32_t m_backgroundColor { 0 };
    std::vector<std::shared_ptr<Screen>> m_screenHistory;
    std::shared_ptr<Screen> m_currentScreen;
    uint64_t m_screenChanges { 0 };
    // Set while a screen is brought in: a change asked for meanwhile would leave two current.
    bool m_bringingIn { false };
    std::vector<std::shared_ptr<Screen>> m_screens;
    const std::shared_ptr<pf::display::Sprite> m_zoomContainer { std::make_shared<pf::display::Sprite>() };
    const std::shared_ptr<pf::display::Sprite> m_screenLayer { std::make_shared<pf::display::Sprite>() };
    const std::shared_ptr<pf::display::Sprite> m_backgroundFill { std::make_shared<pf::display::Sprite>() };
    std::shared_ptr<Settings> m_settings;
    // Weak: the stage holds this controller through its resize listener.
    std::weak_ptr<pf::display::Stage> m_stage;
};

} // namespace maid
