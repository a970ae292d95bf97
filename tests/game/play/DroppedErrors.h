#pragma once

#include "game/Main.h"
#include "game/core/ScreenController.h"
#include "game/screens/VariationsScreen.h"
#include "platform/runtime/EventDelivery.h"
#include "platform/runtime/ProcessExit.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace maid::test {

// While it lives, watches every error the platform drops and keeps those the game does not
// make on purpose. On purpose are the refusals below, which leave the player on a working
// screen (random play checks that after every turn), and the exit request, which here throws
// instead of ending the test's process.
class DroppedErrors {
public:
    // A refusal by its whole message, on purpose only where the one way a player makes it
    // leaves the game.
    struct Refusal {
        std::string_view message;
        bool (*madeOnItsWay)();
    };
    static bool onTheVariationsScreen()
    {
        return Main::screenController
            && std::dynamic_pointer_cast<VariationsScreen>(Main::screenController->get_activeScreen());
    }
    static constexpr std::array<Refusal, 1> REFUSALS_ON_PURPOSE { {
        // V on the variations screen asks for the screen shown.
        { "Cannot show same screen a second time", &onTheVariationsScreen },
    } };
    static constexpr int EXIT_STATUS = 200;

    DroppedErrors()
        : m_replacedObserver(pf::rt::setDropObserver([this](const std::string& message) { onDropped(message); }))
        , m_replacedExit(pf::rt::setExitHandler([this](int status) {
            ++m_exits;
            throw ExitRequested(status);
        }))
    {
    }
    ~DroppedErrors()
    {
        pf::rt::setDropObserver(std::move(m_replacedObserver));
        pf::rt::setExitHandler(std::move(m_replacedExit));
    }
    DroppedErrors(const DroppedErrors&) = delete;
    DroppedErrors& operator=(const DroppedErrors&) = delete;

    // The errors not made on purpose since the last call.
    std::vector<std::string> takeUnexpected() { return std::exchange(m_unexpected, {}); }
    // How often each refusal on purpose came.
    const std::map<std::string, int>& refusals() const { return m_refusals; }
    int exits() const { return m_exits; }

private:
    struct ExitRequested : std::runtime_error {
        explicit ExitRequested(int status)
            : std::runtime_error(messageFor(status))
        {
        }
    };
    static std::string messageFor(int status) { return "The game asked to exit with status " + std::to_string(status); }

    void onDropped(const std::string& message)
    {
        auto refusal = std::find_if(REFUSALS_ON_PURPOSE.begin(), REFUSALS_ON_PURPOSE.end(),
            [&message](const Refusal& known) { return message == known.message && known.madeOnItsWay(); });
        if (refusal != REFUSALS_ON_PURPOSE.end())
            ++m_refusals[std::string(refusal->message)];
        else if (message != messageFor(EXIT_STATUS))
            m_unexpected.push_back(message);
    }

    pf::rt::DropObserver m_replacedObserver;
    pf::rt::ExitHandler m_replacedExit;
    std::vector<std::string> m_unexpected;
    std::map<std::string, int> m_refusals;
    int m_exits { 0 };
};

} // namespace maid::test
