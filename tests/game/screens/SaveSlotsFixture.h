#pragma once

#include "game/controller/EventBus.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/screens/RequestLog.h"
#include "game/screens/SaveSlotButtons.h"
#include "game/support/GameFixture.h"
#include "game/ui/ButtonUI.h"

#include <memory>
#include <string>
#include <vector>

namespace maid::test {

// The game started, with helpers to fill the save slots and to work the slot buttons of the
// save and load screens, which are reached from the game menu as the player reaches them.
class SaveSlotsFixture : public GameFixture {
protected:
    static constexpr double SLOTS_X = 480;

    void SetUp() override
    {
        GameFixture::SetUp();
        for (auto [name, signal] : { std::pair { "requestSaveInSlot", &EventBus::requestSaveInSlot },
                 std::pair { "requestAutoSave", &EventBus::requestAutoSave },
                 std::pair { "requestLoadSaveGame", &EventBus::requestLoadSaveGame },
                 std::pair { "requestClearAllSaves", &EventBus::requestClearAllSaves },
                 std::pair { "requestLastScreen", &EventBus::requestLastScreen },
                 std::pair { "requestMessageShow", &EventBus::requestMessageShow } })
            log.watch(name, *signal);
    }

    // A new game, started from the game menu, whose slot label tells it apart:
    // "<date>, <maids> maids".
    std::shared_ptr<SaveGame> playGameWithMaids(int maids)
    {
        EventBus::requestGamePause.dispatch();
        EventBus::requestNewGame.dispatch();
        auto game = Main::saves->activeGame;
        for (int i = 0; i < maids; ++i)
            game->hiredMaids.push_back(std::make_shared<Maid>());
        return game;
    }
    // Saves the game being played into the slot, as the save screen asks for it.
    void saveIn(int32_t slot)
    {
        if (slot == 0)
            EventBus::requestAutoSave.dispatch();
        else
            EventBus::requestSaveInSlot.dispatch(slot);
    }
    void openFromGameMenu(Signal& request)
    {
        EventBus::requestGamePause.dispatch();
        request.dispatch();
        app.stepSeconds(0.6); // faded in
        log.entries.clear();
    }
    void clickSlot(size_t slot)
    {
        waitUntilPressesActOn(*shownScreen()->artwork);
        app.click(SLOTS_X, 100 + 60 * static_cast<double>(slot));
        app.stepSeconds(0.15);
    }
    static std::vector<std::string> labels(const SlotButtons& buttons)
    {
        std::vector<std::string> texts;
        for (const auto& button : buttons)
            texts.push_back(button->textField->text());
        return texts;
    }
    static std::string labelOfSlot(size_t slot) { return Main::saves->get_saveSlots().at(slot)->saveName; }

    RequestLog log;
};

} // namespace maid::test
