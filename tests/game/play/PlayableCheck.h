#pragma once

#include "game/Main.h"
#include "game/core/ScreenController.h"
#include "game/screens/LoadGameScreen.h"
#include "game/screens/SaveGameScreen.h"
#include "game/screens/SettingsScreen.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/IconButtonUI.h"
#include "platform/app/HeadlessApp.h"

#include <memory>
#include <optional>
#include <string>

namespace maid::test {

// Whether the game can still be played from the screen shown: exactly that screen's artwork
// is on the screen layer, it is the controller's current screen, and its way out acts. Keys act
// on every screen but three, where Escape reaches the game menu; those three return through
// their back control to the screen shown before. Gives what is wrong, if anything is.
class PlayableCheck {
public:
    static std::optional<std::string> whyNotPlayable(pf::app::HeadlessApp& app)
    {
        const auto& controller = *Main::screenController;
        auto screen = controller.get_activeScreen();
        if (!screen)
            return "no screen is current";
        const auto& layer = controller.get_screenLayer();
        if (layer->numChildren() != 1)
            return std::to_string(layer->numChildren()) + " screens' artworks are on the screen layer";
        if (layer->getChildAt(0) != screen->artwork)
            return "the screen layer holds another artwork than the current screen's";
        if (!screen->artwork->stage())
            return "the current screen is not on the stage";
        auto back = backControlOf(*screen);
        if (!back)
            return std::nullopt; // Escape reaches the game menu
        if (!takesPressAtItsMiddle(app, *back->artwork))
            return "the back control of a screen that ignores keys takes no press";
        if (controller.get_screenHistory().empty())
            return "the back control of a screen that ignores keys has no screen to return to";
        return std::nullopt;
    }

    // The back control of a screen that ignores keys; null on the others.
    static std::shared_ptr<BaseUI> backControlOf(const Screen& screen)
    {
        if (auto settings = dynamic_cast<const SettingsScreen*>(&screen))
            return settings->continueButton;
        if (auto save = dynamic_cast<const SaveGameScreen*>(&screen))
            return save->backButton;
        if (auto load = dynamic_cast<const LoadGameScreen*>(&screen))
            return load->backButton;
        return nullptr;
    }

private:
    // A press in the middle of the control lands on it (or on something inside it), also while
    // its screen is still fading in.
    static bool takesPressAtItsMiddle(pf::app::HeadlessApp& app, const pf::display::DisplayObject& control)
    {
        auto bounds = control.getBounds();
        auto hit = app.stage()->hitTest({ bounds.x + bounds.width / 2, bounds.y + bounds.height / 2 });
        for (auto* target = static_cast<const pf::display::DisplayObject*>(hit.target); target;
             target = target->parent())
            if (target == &control)
                return true;
        return false;
    }
};

} // namespace maid::test
