/*
 * Draws the panel on the artwork's vector graphics. Each set-up call clears the graphics, lays the
 * shadow first when there is one, and then fills and outlines a rounded rectangle at the origin.
 * Because the shadow is drawn earlier, the panel covers it.
 */
#include "game/ui/PanelUI.h"

#include "platform/assets/Assets.h"

namespace maid {

void PanelUI::drawShadow(int width, int height, int corner, double alpha)
{
    auto& graphics = artwork->graphics();
    graphics.beginFill(SHADOW, alpha);
    graphics.lineStyle(1, SHADOW, 1);
    // The shadow is the panel's own size moved SHADOW_DROP (3) pixels down, so only a 3-pixel rim
    // shows under the bottom edge.
    graphics.drawRoundRect(0, SHADOW_DROP, width, height, corner, corner);
    graphics.endFill();
}

PanelUI& PanelUI::setupTextured(int width, int height, int corner)
{
    auto texture = pf::assets::Assets::getBitmapData(TEXTURE);
    auto& graphics = artwork->graphics();
    // Clearing first makes each call replace the earlier drawing instead of adding to it.
    graphics.clear();
    drawShadow(width, height, corner, 1);
    graphics.beginBitmapFill(texture, true, false);
    graphics.lineStyle(2, DEFAULT_LINE, 1);
    graphics.drawRoundRect(0, 0, width, height, corner, corner);
    graphics.endFill();
    return *this;
}

PanelUI& PanelUI::setup(
    int width, int height, int corner, int fill, int line, double shadowAlpha, double fillAlpha, double lineAlpha)
{
    auto& graphics = artwork->graphics();
    graphics.clear();
    if (shadowAlpha > 0)
        drawShadow(width, height, corner, shadowAlpha);
    graphics.beginFill(fill, fillAlpha);
    graphics.lineStyle(2, line, lineAlpha);
    graphics.drawRoundRect(0, 0, width, height, corner, corner);
    graphics.endFill();
    return *this;
}

} // namespace maid
