#pragma once

#include "game/controller/GameStores.h"
#include "game/controller/LoadController.h"
#include "game/controller/SaveController.h"
#include "game/model/Settings.h"
#include "game/support/RulesFixture.h"
#include "game/support/TemporaryDataHome.h"
#include "platform/store/SharedObject.h"

#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <sstream>

namespace maid::test {

// The rules' registry with the save and load controllers set up on stores in a data folder of
// the test's own, and a log of the player's messages.
class StorageFixture : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        m_dataHome.emplace();
        Main::settings = std::make_shared<Settings>();
        saveController->setup(Main::saves, Main::settings);
        loadController->setup(Main::saves, Main::settings);
        EventBus::requestMessageShow.add(
            Listener([this](const Dynamic& text) { messages.push_back(text.describe()); }));
    }

    void TearDown() override
    {
        Main::settings.reset();
        m_dataHome.reset();
        RulesFixture::TearDown();
    }

    std::filesystem::path folder() const { return m_dataHome->folder(); }
    std::filesystem::path savesFile() const { return folder() / (std::string(GameStores::SAVES) + ".sol"); }
    std::filesystem::path settingsFile() const { return folder() / (std::string(GameStores::SETTINGS) + ".sol"); }

    // The record under the key of a store, as a fresh opening reads it.
    static Dynamic stored(std::string_view store, std::string_view key)
    {
        return pf::store::SharedObject::getLocal(std::string(store))->data.field(key);
    }

    static void writeFile(const std::filesystem::path& file, const std::string& text)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string readFile(const std::filesystem::path& file)
    {
        std::ostringstream text;
        text << std::ifstream(file, std::ios::binary).rdbuf();
        return text.str();
    }

    // One of the two stores, how the game loads and saves it, and how its notices call it.
    struct StoreUse {
        std::string what; // "the saved games": what could not be read
        std::string fileWords;
        std::string notSaved;
        std::filesystem::path file;
        std::function<void()> load;
        std::function<void()> save;
        std::string_view name;
        std::string_view key;

        std::string notRead() const { return "Could not read " + what; }
    };
    std::vector<StoreUse> storeUses()
    {
        return {
            { "the saved games", "the saves file", "The game was not saved", savesFile(),
                [this] { loadController->loadGames(); }, [] { EventBus::requestSaveInSlot.dispatch(1); },
                GameStores::SAVES, GameStores::SAVES_KEY },
            { "the settings", "the settings file", "The settings were not saved", settingsFile(),
                [this] { loadController->loadSettings(); }, [] { EventBus::requestSettingsSave.dispatch(nullptr); },
                GameStores::SETTINGS, GameStores::SETTINGS_KEY },
        };
    }
    // The player's messages while `act` runs; what it says on standard error goes to `traced`.
    std::vector<std::string> messagesOf(const std::function<void()>& act)
    {
        messages.clear();
        ::testing::internal::CaptureStderr();
        act();
        traced = ::testing::internal::GetCapturedStderr();
        return messages;
    }

    // Makes the stores unwritable (and unreadable): a file stands where their folder would be.
    void blockTheStores() const
    {
        std::filesystem::remove_all(m_dataHome->root() / "vorrelt games");
        writeFile(m_dataHome->root() / "vorrelt games", "not a folder");
    }

    std::shared_ptr<SaveController> saveController = std::make_shared<SaveController>();
    std::shared_ptr<LoadController> loadController = std::make_shared<LoadController>();
    std::vector<std::string> messages;
    std::string traced;

private:
    std::optional<TemporaryDataHome> m_dataHome;
};

} // namespace maid::test
