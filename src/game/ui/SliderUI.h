#pragma once

#include "game/ui/BaseUI.h"
#include "platform/display/Bitmap.h"

#include <memory>
#include <optional>
#include <string>

namespace maid {

// A meter: a fixed meter picture centred on the origin and a marker that slides to
// value x `width` pixels from the centre.
class SliderUI : public BaseUI {
public:
    static constexpr double DEFAULT_WIDTH = 60;
    static constexpr double SLIDE_SECONDS = 1.0;
    static constexpr double SLIDE_DELAY_SECONDS = 0.1;
    static constexpr const char* MARKER = "img/icon/slider_position.png";
    static constexpr const char* SMALL_MARKER = "img/icon/slider_position_small.png";

    // Slides the marker to value x `width`, from wherever it stands. Values are not limited,
    // but the marker stops at the ends of the meter picture, never drawing beyond it (a
    // maid's efficiency reaches 2).
    virtual void setValue(double value);
    // Without a meter picture the marker shows alone.
    virtual SliderUI& setup(
        double travel = DEFAULT_WIDTH, const std::optional<std::string>& backgroundPath = {}, bool small = false);

    // Holds the marker; its x is what setValue slides.
    const std::shared_ptr<pf::display::Sprite> position { std::make_shared<pf::display::Sprite>() };
    const std::shared_ptr<pf::display::Bitmap> bitmap { std::make_shared<pf::display::Bitmap>() };
    const std::shared_ptr<pf::display::Bitmap> background { std::make_shared<pf::display::Bitmap>() };
    // The marker's travel for a value of 1.
    double width { DEFAULT_WIDTH };

private:
    double keptOnTheMeter(double x) const;
};

} // namespace maid
