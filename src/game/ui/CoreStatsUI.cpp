/*
 * Builds the three stat lines with their icons, then rewrites the lines' text from the player's
 * totals on each setup.
 */
#include "game/ui/CoreStatsUI.h"

#include "game/core/Text.h"
#include "platform/assets/Assets.h"
#include "platform/runtime/ValueText.h"

#include <cmath>

namespace maid {

// Line n sits at y = 35n, so the lines start at 0, 35 and 70 and the icons at 6, 41 and 76, with
// every icon at x 250.
CoreStatsUI::CoreStatsUI()
    : textLoveTotal(makeLine(" #", 0xB45646, 0))
    , textCashTotal(makeLine(" $##,####", 0x216B26, 1))
    , textHousingUsed(makeLine(" 1/##", 0x2D2635, 2))
    , iconLove(makeIcon("img/icon/heart_icon.png", 0))
    , iconCash(makeIcon("img/icon/credit-card-green.png", 1))
    , iconHousing(makeIcon("img/icon/home.png", 2))
{
    for (const auto& line : { textLoveTotal, textCashTotal, textHousingUsed })
        artwork->addChild(line->artwork);
    for (const auto& icon : { iconLove, iconCash, iconHousing })
        artwork->addChild(icon);
}

// For 3 rooms used out of 10, the housing line reads " 3/10"; each line starts with a space.
void CoreStatsUI::setup(int32_t love, int32_t housingUsed, int32_t housingTotal, double cash)
{
    textLoveTotal->setText(" " + pf::rt::formatInt(love));
    textCashTotal->setText(" $" + Text::formatInThousands(std::floor(cash)));
    textHousingUsed->setText(" " + pf::rt::formatInt(housingUsed) + "/" + pf::rt::formatInt(housingTotal));
}

// The text box is 240 wide and right-aligned, so each line ends 10 pixels left of its icon at x
// 250.
std::shared_ptr<TextUI> CoreStatsUI::makeLine(const std::string& placeholder, int32_t colour, int line)
{
    auto text = TextUI::makeFor(placeholder, colour);
    text->align("right").size(LINE_WIDTH, LINE_HEIGHT).move(0, line * LINE_HEIGHT);
    return text;
}

std::shared_ptr<pf::display::Bitmap> CoreStatsUI::makeIcon(const std::string& path, int line)
{
    auto icon = std::make_shared<pf::display::Bitmap>(pf::assets::Assets::getBitmapData(path));
    icon->setX(ICON_X);
    icon->setY(line * LINE_HEIGHT + ICON_DROP);
    return icon;
}

} // namespace maid
