#pragma once

#include "platform/runtime/EventDelivery.h"
#include "platform/runtime/ProcessExit.h"

#include <algorithm>
#include <array>
#include <map>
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
    // The refusals, by how their messages end.
    static constexpr std::array<std::string_view, 4> REFUSALS_ON_PURPOSE {
        // A request for the screen already shown (V on the variations screen, say).
        "Cannot show same screen a second time",
        // The estate screen told to show an estate of a game that owns none: a new game begun
        // from the game menu, then "Continue" back to the estate screen and its Next button.
        "No estate available to show.",
        // A game loaded while the hiring screen or the maid list waits in the history: back
        // there, the loaded game has no estate on show to hire into or move a maid to.
        "no estate is shown to hire her into.",
        "No estate set to transfer to.",
    };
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
            [&message](std::string_view ending) { return message.ends_with(ending); });
        if (refusal != REFUSALS_ON_PURPOSE.end())
            ++m_refusals[std::string(*refusal)];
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
