#pragma once

#include "game/core/Signal.h"
#include "game/ui/BaseUI.h"
#include "platform/display/Event.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <memory>
#include <string>

namespace maid {

class Saves;
class ScreenController;
class Settings;

// White text in the top-left corner reporting window size, scale, frame rate, version, pointer,
// the last key released and the saves' dates. It is on screen while the setting asks for it,
// refreshes once a second and never takes the pointer.
class DebugUI : public BaseUI {
public:
    static constexpr const char* VERSION = "0.1.0";

    explicit DebugUI(std::shared_ptr<ScreenController> screenController);

    void onKeyUp(const std::shared_ptr<pf::display::KeyboardEvent>& event);
    void onEnterFrame();
    // On top of the screens while the setting is on, off the display list otherwise.
    void updateDisplayState();
    void onLoadGameSettingsComplete(const Dynamic& settings);
    void onLoadGameDataComplete(const Dynamic& saves);
    void onChangeDisplayOfDebugInfo(const Dynamic& payload);
    void setup();

    const std::shared_ptr<pf::display::TextField> topLeftText;
    const std::shared_ptr<ScreenController> screenController;
    int64_t lastTimer { 0 };
    int frame { 0 };
    std::string lastKey;
    std::shared_ptr<Saves> saves;
    std::shared_ptr<Settings> settings;

private:
    // Starts recording keys released on the stage, the first time the overlay is there.
    void listenToKeys(pf::display::Stage& stage);
    void refresh(const pf::display::Stage& stage);
};

} // namespace maid
