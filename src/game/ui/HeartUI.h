#pragma once

#include "game/ui/BaseUI.h"
#include "platform/display/Bitmap.h"

#include <memory>

namespace maid {

// The large heart of the hiring and personality pages, which pulses when clicked.
class HeartUI : public BaseUI {
public:
    static constexpr const char* PICTURE = "img/icon/heart_icon_large.png";
    static constexpr double PICTURE_SCALE = 0.65;
    static constexpr double PULSE_SCALE = 1.3;
    static constexpr double PULSE_SECONDS = 0.3;
    static constexpr int PULSE_REPEATS = 5; // six runs, alternating: three swells and back

    HeartUI();

    // Shows the heart centred on the artwork's origin, so the pulse grows about its middle.
    virtual void setup();
    // Restarts the pulse from scale 1.
    virtual void onHeartTickle();

    const std::shared_ptr<pf::display::Bitmap> bitmap { std::make_shared<pf::display::Bitmap>() };
};

} // namespace maid
