#pragma once

#include "game/ui/BaseUI.h"
#include "game/ui/TextUI.h"
#include "platform/display/Bitmap.h"

#include <cstdint>
#include <memory>
#include <string>

namespace maid {

// Three right-aligned lines, love (hearts), cash and housing (used rooms over rooms), each
// followed by its icon. Placeholders show until the first setup.
class CoreStatsUI : public BaseUI {
public:
    static constexpr int LINE_WIDTH = 240;
    static constexpr int LINE_HEIGHT = 35;
    static constexpr int ICON_X = 250;
    static constexpr int ICON_DROP = 6; // from the top of its line

    CoreStatsUI();

    // Rewrites the lines; the cash is floored to a whole amount before it is grouped.
    virtual void setup(int32_t love, int32_t housingUsed, int32_t housingTotal, double cash);

    const std::shared_ptr<TextUI> textLoveTotal;
    const std::shared_ptr<TextUI> textCashTotal;
    const std::shared_ptr<TextUI> textHousingUsed;
    const std::shared_ptr<pf::display::Bitmap> iconLove;
    const std::shared_ptr<pf::display::Bitmap> iconCash;
    const std::shared_ptr<pf::display::Bitmap> iconHousing;

private:
    static std::shared_ptr<TextUI> makeLine(const std::string& placeholder, int32_t colour, int line);
    static std::shared_ptr<pf::display::Bitmap> makeIcon(const std::string& path, int line);
};

} // namespace maid
