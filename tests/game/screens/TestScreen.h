#pragma once

#include "game/screens/Screen.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace maid::test {

// A screen that records what the screen controller does to it.
class TestScreen : public Screen {
public:
    explicit TestScreen(std::string name, std::optional<int32_t> colour = std::nullopt)
        : m_name(std::move(name))
        , m_colour(colour)
    {
    }

    static std::shared_ptr<TestScreen> make(std::string name, std::optional<int32_t> colour = std::nullopt)
    {
        return std::make_shared<TestScreen>(std::move(name), colour);
    }

    void setup() override
    {
        ++setupCount;
        if (onSetup)
            onSetup();
        setBackground("img/test/" + m_name + ".png", m_colour);
    }
    void hidden() override { ++hiddenCount; }
    void onShowComplete() override { ++showCompleteCount; }

    const std::string& name() const { return m_name; }

    int setupCount { 0 };
    int hiddenCount { 0 };
    int showCompleteCount { 0 };
    std::function<void()> onSetup;

private:
    std::string m_name;
    std::optional<int32_t> m_colour;
};

// A screen on which keys do nothing, as the settings, save and load screens.
class KeylessTestScreen : public TestScreen {
public:
    using TestScreen::TestScreen;
    void handleKeyAction(const std::shared_ptr<pf::display::KeyboardEvent>&) override { }
};

} // namespace maid::test
