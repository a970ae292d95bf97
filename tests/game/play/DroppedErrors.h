#pragma once

#include "platform/runtime/EventDelivery.h"
#include "platform/runtime/ProcessExit.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace maid::test {

// While it lives, watches every error the platform drops and keeps them, except the exit
// request, which here throws instead of ending the test's process.
class DroppedErrors {
public:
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

    // The errors dropped since the last call, but for exit requests.
    std::vector<std::string> takeUnexpected() { return std::exchange(m_unexpected, {}); }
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
        if (message != messageFor(EXIT_STATUS))
            m_unexpected.push_back(message);
    }

    pf::rt::DropObserver m_replacedObserver;
    pf::rt::ExitHandler m_replacedExit;
    std::vector<std::string> m_unexpected;
    int m_exits { 0 };
};

} // namespace maid::test
