#pragma once

#include "platform/app/HeadlessApp.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace maid::test {

// The readable name of a class, for logs ("maid::EstateScreen").
std::string classNameOf(const std::type_info& type);

// Plays the game as a careless player would: each turn it clicks one of the controls shown
// (or anywhere at all), drags, hovers, presses one of the game's keys or types into whatever
// has the keys, or leaves the game running for a while; then the clock moves on a few frames.
// The same seed plays the same game.
class RandomPlayer {
public:
    RandomPlayer(pf::app::HeadlessApp& app, uint64_t seed);

    // Plays one turn and tells what it did.
    std::string playTurn();
    // Whether the last turn pressed two controls within the buttons' 0.1 s delay.
    bool pressedTwoAtOnce() const { return m_pressedTwoAtOnce; }
    // Runs just before each of two presses at once, so that a check can note what was shown.
    void beforeEachPressOfAPair(std::function<void()> note) { m_beforePressOfAPair = std::move(note); }
    // Gives the controls of the page shown that the player presses two at once in every other
    // turn, after a look at the page (its action and its paging buttons, say); none elsewhere.
    using Controls = std::vector<std::shared_ptr<pf::display::DisplayObject>>;
    void pressPairsOftenAmong(std::function<Controls()> controls) { m_pairedOften = std::move(controls); }

private:
    struct ShownControl {
        std::string kind;
        std::shared_ptr<pf::display::DisplayObject> object;
    };

    std::optional<ShownControl> pickShownControl();
    std::string clickOn(const ShownControl& control);
    std::string clickShownControl();
    std::string pressTwoAtOnce();
    std::string pressAtOnce(const ShownControl& first, const ShownControl& second);
    std::string pressTwoOfThePageAtOnce();
    std::string clickAnywhere();
    std::string drag();
    std::string hover();
    std::string pressGameKey();
    std::string typeText();
    std::string waitAWhile();

    int between(int low, int high); // both included
    double anywhereAlong(double from, double length, double limit);
    void typeCharacter(const std::string& character);

    pf::app::HeadlessApp& m_app;
    std::mt19937_64 m_random;
    bool m_pressedTwoAtOnce { false };
    std::function<void()> m_beforePressOfAPair;
    std::function<Controls()> m_pairedOften;
};

} // namespace maid::test
