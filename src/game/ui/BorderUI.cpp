/*
 * Resizes a border by redrawing its box, leaving the artwork's scale as it is.
 */
#include "game/ui/BorderUI.h"

namespace maid {

BaseUI& BorderUI::size(double width, double height)
{
    drawBorder(width, height);
    return *this;
}

} // namespace maid
