#pragma once

#include "game/core/Signal.h"
#include "platform/runtime/Object.h"

#include <functional>
#include <memory>

namespace maid {

class ContinueScreen;
class EstateScreen;
class HiringScreen;
class HirelingProvider;
class IntroScreen;
class LoadGameScreen;
class MaidListScreen;
class MapScreen;
class PauseScreen;
class PersonalityScreen;
class SaveGameScreen;
class Saves;
class Screen;
class ScreenController;
class SelectCharacterScreen;
class SettingsScreen;
class ShieldSelectScreen;
class VariationsScreen;

// The one place that knows every screen: creates each once at start-up, registers them with
// the screen controller in their fixed order (which is also the order "next screen" walks),
// shows the first, and turns the screen requests on the event bus into changes of screen.
// Set up last at start-up.
class ScreenSwitcher : public pf::rt::Object, public std::enable_shared_from_this<ScreenSwitcher> {
public:
    static constexpr int EXIT_STATUS = 200;

    // Ends the process at once; nothing is saved.
    void onRequestExit(const Dynamic& payload);
    // A fresh game record replaces the one played until now, then the character is chosen.
    void onRequestNewGame(const Dynamic& payload);
    // A loaded game begins on the continue hub, with a greeting.
    void onActiveGameChanged(const Dynamic& game);
    void onRequestIntroScreen(const Dynamic& payload);
    void onRequestContinueScreen(const Dynamic& payload);
    // The V key asks for it wherever the player is: on it already, nothing happens.
    void onRequestVariationScreen(const Dynamic& payload);
    void onRequestLoadGameScreen(const Dynamic& payload);
    void onRequestSaveGameScreen(const Dynamic& payload);
    void onRequestSettingsScreen(const Dynamic& payload);
    void onRequestSelectCharacterScreen(const Dynamic& payload);
    void onRequestShieldSelectScreen(const Dynamic& payload);
    // Shows the hiring screen first, then hands it the agency chosen.
    void onRequestHiringScreen(const Dynamic& payload);
    // Freezes time on every pause request; shows the game menu unless it is shown already.
    void onRequestGamePause(const Dynamic& payload);
    // The maid becomes the game's current maid before her page is shown, which opens on her.
    void onRequestPersonalityScreen(const Dynamic& maid);
    // Shows the estate screen first, then tells it the estate (none unless the payload is one).
    void onRequestEstateScreen(const Dynamic& payload);
    // Shows the map screen first, then tells it the map (none unless the payload is one).
    void onRequestMapScreen(const Dynamic& payload);
    void onRequestMaidListScreen(const Dynamic& payload);
    void setup();

    std::shared_ptr<Saves> saves;
    std::shared_ptr<HirelingProvider> hirelingProvider;
    std::shared_ptr<ScreenController> screenController;
    std::shared_ptr<IntroScreen> screenIntro;
    std::shared_ptr<PauseScreen> screenPause;
    std::shared_ptr<LoadGameScreen> screenLoadGame;
    std::shared_ptr<SaveGameScreen> screenSaveGame;
    std::shared_ptr<ContinueScreen> screenContinue;
    std::shared_ptr<SelectCharacterScreen> screenSelectCharacter;
    std::shared_ptr<ShieldSelectScreen> screenShieldSelect;
    std::shared_ptr<HiringScreen> screenHiring;
    std::shared_ptr<VariationsScreen> screenVariations;
    std::shared_ptr<SettingsScreen> screenSettings;
    std::shared_ptr<PersonalityScreen> screenPersonality;
    std::shared_ptr<EstateScreen> screenEstate;
    std::shared_ptr<MapScreen> screenMaps;
    std::shared_ptr<MaidListScreen> screenMaidList;

private:
    // For the screens a key asks for (the game menu, the variations), which the key may ask
    // for where they are shown already.
    void showUnlessShown(const std::shared_ptr<Screen>& screen);
    // Shows the screen, then tells it what to show; a refusal at either step leaves the
    // screen before, and the game's current estate and maid, as they were.
    void change(const std::shared_ptr<Screen>& screen, const std::function<void()>& tell);
    void createScreens();
    void subscribe();
};

} // namespace maid
