// Pictures, borders and panels: pictures centred on their origin (marked by a cross), the
// translucent border, plain panels with their alphas, and the textured panel.
#include "Gallery.h"

#include "game/ui/BitmapUI.h"
#include "game/ui/BorderUI.h"
#include "game/ui/PanelUI.h"

namespace {

// A small cross on the point a component is placed by.
void markOrigin(pf::display::Sprite& marks, double x, double y)
{
    // Two black bars 13 long and 1 wide cross at (x, y); the horizontal one runs from x - 6 to x +
    // 7.
    auto& graphics = marks.graphics();
    graphics.beginFill(0x000000);
    graphics.drawRect(x - 6, y, 13, 1);
    graphics.drawRect(x, y - 6, 1, 13);
    graphics.endFill();
}

} // namespace

GALLERY_SHEET("panels")
{
    struct Plain {
        double x, y, shadowAlpha, fillAlpha, lineAlpha;
        const char* caption;
    };
    for (auto [x, y, shadowAlpha, fillAlpha, lineAlpha, caption] :
        { Plain { 30, 30, 1, 1, 1, "plain panel 260 by 150" }, Plain { 330, 30, 0, 1, 1, "no shadow" },
            Plain { 630, 30, 1, 0, 1, "fill alpha 0: the shadow shows" } }) {
        auto panel = sheet.keep(std::make_shared<maid::PanelUI>());
        // Each panel is 260 by 150 with a corner of 30 and the same two colours, and only the
        // three alphas vary.
        panel->setup(260, 150, 30, 0xDAA8A8, 0xC03666, shadowAlpha, fillAlpha, lineAlpha);
        panel->move(x, y);
        sheet.canvas->addChild(panel->artwork);
        // x + 130 is half the width, and y + 160 is 10 below the bottom edge.
        sheet.caption(caption, x + 130, y + 160);
    }

    auto textured = sheet.keep(std::make_shared<maid::PanelUI>());
    textured->setupTextured(260, 150);
    textured->move(30, 220);
    sheet.canvas->addChild(textured->artwork);
    sheet.caption("textured panel", 160, 380);

    auto disabled = sheet.keep(std::make_shared<maid::PanelUI>());
    // Given only a size and a corner, the rest of setup's arguments take their defaults.
    disabled->setup(260, 150, 12);
    disabled->disable();
    disabled->move(330, 220);
    sheet.canvas->addChild(disabled->artwork);
    sheet.caption("corner 12, disabled", 460, 380);

    auto backing = sheet.keep(std::make_shared<maid::PanelUI>());
    backing->setup(260, 150);
    backing->move(630, 220);
    sheet.canvas->addChild(backing->artwork);
    auto border = sheet.keep(std::make_shared<maid::BorderUI>());
    // The 220 wide border at x 650 leaves 20 on each side of the 260 panel at 630.
    border->size(220, 40);
    border->move(650, 275);
    sheet.canvas->addChild(border->artwork);
    sheet.caption("border 220 by 40 on a panel", 760, 380);

    // One sprite gathers every cross and is added after the pictures, so the crosses draw on top.
    auto marks = std::make_shared<pf::display::Sprite>();
    struct Picture {
        const char* path;
        double x;
        const char* caption;
    };
    for (auto [path, x, caption] : { Picture { "img/icon/task_cooking.png", 120, "picture" },
             Picture { "img/icon/slider_position.png", 300, "15 by 21 picture" },
             Picture { "img/icon/heart_icon_large.png", 480, "picture" },
             Picture { "img/icon/estate_icon_mansion.png", 660, "picture" },
             Picture { "img/no/such/picture.png", 840, "missing picture" } }) {
        auto picture = sheet.keep(std::make_shared<maid::BitmapUI>());
        picture->setup(path);
        picture->move(x, 460);
        sheet.canvas->addChild(picture->artwork);
        markOrigin(*marks, x, 460);
        sheet.caption(caption, x, 505);
    }
    sheet.canvas->addChild(marks);
}
