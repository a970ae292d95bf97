// Text, picture and toggle buttons in their looks: up, hovered, pressed, disabled and popping
// in; labels with descenders show that every label keeps its whole letters.
#include "Gallery.h"

#include "game/ui/ButtonUI.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/SettingToggleUI.h"
#include "game/ui/ToggleButtonUI.h"

#include <vector>

namespace {

// The looks the sheet shows; PoppingOut takes effect only in showLook's late pass.
enum class Look { Up, Over, Down, Disabled, PoppingIn, PoppingOut };

// Gives the caption word for a look; Up falls to the default.
const char* lookName(Look look)
{
    switch (look) {
    case Look::Over:
        return "hovered";
    case Look::Down:
        return "pressed";
    case Look::Disabled:
        return "disabled";
    case Look::PoppingIn:
        return "popping in";
    case Look::PoppingOut:
        return "popping out";
    default:
        return "up";
    }
}

// Pop-outs start later than the rest (`late`), so that both show half way.
void showLook(maid::ActionButtonUI& button, Look look, bool late)
{
    // In the late pass only PoppingOut acts, so the other looks are set once, in the first pass,
    // before the sheet's 13 steps.
    if (late) {
        if (look == Look::PoppingOut)
            button.popOut();
        return;
    }
    // Up needs no call, and PoppingOut does nothing in this first pass.
    if (look == Look::Over)
        button.overState();
    else if (look == Look::Down)
        button.downState();
    else if (look == Look::Disabled)
        button.disable();
    else if (look == Look::PoppingIn)
        button.popIn();
}

// Moves the button, attaches its artwork and captions it 32 below; it does not keep the button, so
// every caller passes one already held by sheet.keep.
template <class Button>
void placeCaptioned(
    gallery::Sheet& sheet, std::shared_ptr<Button> button, double x, double y, const std::string& caption)
{
    button->move(x, y);
    sheet.canvas->addChild(button->artwork);
    sheet.caption(caption, x, y + 32);
}

} // namespace

GALLERY_SHEET("buttons")
{
    // isShort goes to setup's third argument and picks the caption's prefix; for example "Hire",
    // short and Down is captioned "short, pressed".
    struct Labelled {
        const char* label;
        bool isShort;
        Look look;
        double x, y;
    };
    // Holds every text and picture button with its look, so that both of showLook's passes reach
    // the same buttons.
    std::vector<std::pair<std::shared_ptr<maid::ActionButtonUI>, Look>> popping;
    // Eleven text buttons in three rows at y 45, 135 and 225; the short row uses five columns 190
    // apart, starting at 100.
    for (auto [label, isShort, look, x, y] :
        { Labelled { "New game", false, Look::Up, 160, 45 }, Labelled { "Continue", false, Look::Over, 480, 45 },
            Labelled { "Save Game", false, Look::Down, 800, 45 },
            Labelled { "Load game", false, Look::Disabled, 160, 135 },
            Labelled { "World Map", false, Look::PoppingIn, 480, 135 },
            Labelled { "Exit Game", false, Look::PoppingOut, 800, 135 },
            Labelled { "Previous", true, Look::Up, 100, 225 }, Labelled { "Next", true, Look::Over, 290, 225 },
            Labelled { "Hire", true, Look::Down, 480, 225 }, Labelled { "View Estate", true, Look::Disabled, 670, 225 },
            Labelled { "Transfer", true, Look::PoppingIn, 860, 225 } }) {
        auto button = sheet.keep(maid::ButtonUI::make());
        button->setup(
            label, [](const maid::Dynamic&) {}, isShort);
        placeCaptioned(sheet, button, x, y, std::string(isShort ? "short, " : "text button, ") + lookName(look));
        popping.emplace_back(button, look);
    }
    double x = 100;
    // The picture buttons sit at x 100, 290, 480, 670 and 860 on y 320; none of them pops out.
    for (auto look : { Look::Up, Look::Over, Look::Down, Look::Disabled, Look::PoppingIn }) {
        auto button = sheet.keep(std::make_shared<maid::IconButtonUI>());
        button->setup("img/icon/button_icon_back.png", [](const maid::Dynamic&) {});
        placeCaptioned(sheet, button, x, 320, std::string("picture, ") + lookName(look));
        popping.emplace_back(button, look);
        x += 190;
    }
    for (const auto& [button, look] : popping)
        showLook(*button, look, false);

    // The settings rows are placed by their left edge at x 20, and their captions sit at x 580.
    auto row = sheet.keep(std::make_shared<maid::SettingToggleUI>());
    row->setup("Scale to Fit", true);
    row->move(20, 384);
    sheet.canvas->addChild(row->artwork);
    sheet.caption("settings row, on", 580, 410);
    auto disabledRow = sheet.keep(std::make_shared<maid::SettingToggleUI>());
    disabledRow->setup("Play music", false);
    disabledRow->disable();
    disabledRow->move(20, 464);
    sheet.canvas->addChild(disabledRow->artwork);
    sheet.caption("settings row, off, disabled", 580, 490);

    auto marker = sheet.keep(std::make_shared<maid::IconButtonUI>());
    // The third argument names the face, "button_circle", in place of the default.
    marker->setup(
        "img/icon/home.png", [](const maid::Dynamic&) {}, "button_circle");
    placeCaptioned(sheet, marker, 700, 450, "circle face");
    auto off = sheet.keep(std::make_shared<maid::ToggleButtonUI>());
    off->setup();
    placeCaptioned(sheet, off, 800, 450, "toggle, off");
    auto on = sheet.keep(std::make_shared<maid::ToggleButtonUI>());
    on->setup();
    // The toggle is switched on first, and then its inner button is put in the over state, so both
    // show together.
    on->setState(true);
    on->button->overState();
    placeCaptioned(sheet, on, 900, 450, "toggle, on, hovered");

    // The elastic pop-ins show only near their end, the pop-outs only as they begin.
    sheet.app.step(13);
    // The late pass comes after the 13 steps, and one more step follows it, so the pop-outs are
    // drawn just after they begin.
    for (const auto& [button, look] : popping)
        showLook(*button, look, true);
    sheet.app.step(1);
}
