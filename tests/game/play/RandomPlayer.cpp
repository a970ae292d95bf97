#include "game/play/RandomPlayer.h"

#include "platform/display/Event.h"
#include "platform/display/TextField.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <vector>

namespace maid::test {

namespace {

using pf::display::DisplayObject;
using pf::display::MouseEvent;
namespace Keyboard = pf::display::Keyboard;

constexpr double STAGE_WIDTH = 960;
constexpr double STAGE_HEIGHT = 540;

// What a player can do in one turn, with how often they do it.
struct TurnKind {
    int weight;
    std::string (RandomPlayer::*play)();
};

// A control the player can act on: shown, taking the pointer, and listening to it (an input
// field takes it for the keys).
bool takesPointer(const DisplayObject& object)
{
    auto* interactive = dynamic_cast<const pf::display::InteractiveObject*>(&object);
    if (!interactive || !interactive->mouseEnabled() || !object.isShown())
        return false;
    if (auto* field = dynamic_cast<const pf::display::TextField*>(&object))
        return field->type() == pf::display::TextFieldType::Input;
    return object.hasEventListener(MouseEvent::CLICK) || object.hasEventListener(MouseEvent::MOUSE_DOWN)
        || object.hasEventListener(MouseEvent::MOUSE_UP);
}

std::string describePoint(double x, double y)
{
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", x, y);
    return text;
}

// Controls alike in class and size count as one kind (the figures of a grid, say).
std::string kindOf(const DisplayObject& object)
{
    pf::display::Rectangle bounds = object.getBounds();
    return classNameOf(typeid(object)) + " " + std::to_string(int(bounds.width) / 8) + "x"
        + std::to_string(int(bounds.height) / 8);
}

// The first text shown in the object or below it, so that a log names the button.
std::string labelOf(const DisplayObject& object)
{
    if (auto* field = dynamic_cast<const pf::display::TextField*>(&object))
        return field->text();
    if (auto* container = dynamic_cast<const pf::display::DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            std::string label = labelOf(*child);
            if (!label.empty())
                return label;
        }
    }
    return {};
}

// The controls that end the game being played or throw it away.
bool isWayOut(const DisplayObject& object)
{
    static const std::array<std::string, 5> labels { "New game", "New Game", "Exit Game", "Clear All Saves",
        "Load game" };
    return std::find(labels.begin(), labels.end(), labelOf(object)) != labels.end();
}

// Pieces of typing: plain letters, the characters the saved text format escapes, letters from
// beyond ASCII, and the editing keys.
constexpr std::array TYPED_PIECES { "a", "q", "Z", "v", "p", "e", " ", "7", "%", ":", ";", "\"", "\\", "+", "é", "ß",
    "ñ", "猫", "🙂", "\b", "\r", "\x7f" };

} // namespace

std::string classNameOf(const std::type_info& type)
{
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return name;
}

RandomPlayer::RandomPlayer(pf::app::HeadlessApp& app, uint64_t seed)
    : m_app(app)
    , m_random(seed)
{
}

std::string RandomPlayer::playTurn()
{
    static const std::array<TurnKind, 8> kinds { {
        { 56, &RandomPlayer::clickShownControl },
        { 5, &RandomPlayer::pressTwoAtOnce },
        { 8, &RandomPlayer::clickAnywhere },
        { 4, &RandomPlayer::drag },
        { 4, &RandomPlayer::hover },
        { 14, &RandomPlayer::pressGameKey },
        { 8, &RandomPlayer::typeText },
        { 6, &RandomPlayer::waitAWhile },
    } };
    m_pressedTwoAtOnce = false;
    if (m_pairedOften && m_pairedOften().size() >= 2 && between(0, 1) == 0) {
        std::string done = pressTwoOfThePageAtOnce();
        m_app.step(between(1, 12));
        return done;
    }
    int total = 0;
    for (const TurnKind& kind : kinds)
        total += kind.weight;
    int pick = between(0, total - 1);
    for (const TurnKind& kind : kinds) {
        if (pick < kind.weight) {
            std::string done = (this->*kind.play)();
            m_app.step(between(1, 12));
            return done;
        }
        pick -= kind.weight;
    }
    return {};
}

std::optional<RandomPlayer::ShownControl> RandomPlayer::pickShownControl()
{
    // Picked by kind first, so that twenty-one figures on one screen do not drown its one way back.
    std::map<std::string, std::vector<std::shared_ptr<DisplayObject>>> controlsByKind;
    for (const auto& object : m_app.findAll<DisplayObject>()) {
        if (takesPointer(*object))
            controlsByKind[kindOf(*object)].push_back(object);
    }
    if (controlsByKind.empty())
        return std::nullopt;
    auto kind = controlsByKind.begin();
    std::shared_ptr<DisplayObject> control;
    // A player who leaves the game at every other click never gets far enough to hire, fire
    // or move a maid: the ways out are mostly passed over.
    for (int tries = 0; tries < 4; ++tries) {
        kind = std::next(controlsByKind.begin(), between(0, int(controlsByKind.size()) - 1));
        const auto& controls = kind->second;
        control = controls[size_t(between(0, int(controls.size()) - 1))];
        if (!isWayOut(*control) || between(0, 9) == 0)
            break;
    }
    return ShownControl { kind->first, control };
}

std::string RandomPlayer::clickOn(const ShownControl& control)
{
    pf::display::Rectangle bounds = control.object->getBounds();
    double x = anywhereAlong(bounds.x, bounds.width, STAGE_WIDTH);
    double y = anywhereAlong(bounds.y, bounds.height, STAGE_HEIGHT);
    m_app.moveTo(x, y);
    m_app.click(x, y);
    return "click on " + control.kind + " \"" + labelOf(*control.object) + "\" at " + describePoint(x, y);
}

std::string RandomPlayer::clickShownControl()
{
    auto control = pickShownControl();
    if (!control)
        return clickAnywhere();
    std::string done = clickOn(*control);
    // Impatient players click again before the button has reacted.
    if (between(0, 9) == 0) {
        clickOn(*control);
        done += " twice";
    }
    return done;
}

std::string RandomPlayer::pressTwoAtOnce()
{
    auto first = pickShownControl();
    auto second = pickShownControl();
    if (!first || !second || first->object == second->object)
        return clickShownControl();
    return pressAtOnce(*first, *second);
}

// Two of the page's own controls after a look at the page, long enough for it to take presses.
std::string RandomPlayer::pressTwoOfThePageAtOnce()
{
    m_app.step(between(12, 24));
    Controls controls = m_pairedOften(); // what the page shows now, an earlier press having acted
    if (controls.size() < 2)
        return "looked at the page";
    size_t first = size_t(between(0, int(controls.size()) - 1));
    size_t second = (first + size_t(between(1, int(controls.size()) - 1))) % controls.size();
    return pressAtOnce({ kindOf(*controls[first]), controls[first] }, { kindOf(*controls[second]), controls[second] });
}

// Two places of the same screen, one frame apart: both presses come before either button acts.
std::string RandomPlayer::pressAtOnce(const ShownControl& first, const ShownControl& second)
{
    if (m_beforePressOfAPair)
        m_beforePressOfAPair();
    std::string done = clickOn(first);
    m_app.step();
    if (m_beforePressOfAPair)
        m_beforePressOfAPair();
    done += ", at once " + clickOn(second);
    m_pressedTwoAtOnce = true;
    return done;
}

std::string RandomPlayer::clickAnywhere()
{
    double x = anywhereAlong(0, STAGE_WIDTH, STAGE_WIDTH);
    double y = anywhereAlong(0, STAGE_HEIGHT, STAGE_HEIGHT);
    m_app.moveTo(x, y);
    m_app.click(x, y);
    return "click at " + describePoint(x, y);
}

std::string RandomPlayer::drag()
{
    double fromX = anywhereAlong(0, STAGE_WIDTH, STAGE_WIDTH);
    double fromY = anywhereAlong(0, STAGE_HEIGHT, STAGE_HEIGHT);
    double toX = anywhereAlong(0, STAGE_WIDTH, STAGE_WIDTH);
    double toY = anywhereAlong(0, STAGE_HEIGHT, STAGE_HEIGHT);
    m_app.moveTo(fromX, fromY);
    m_app.press(fromX, fromY);
    m_app.step(between(0, 3));
    m_app.moveTo(toX, toY);
    m_app.release(toX, toY);
    return "drag from " + describePoint(fromX, fromY) + " to " + describePoint(toX, toY);
}

std::string RandomPlayer::hover()
{
    double x = anywhereAlong(0, STAGE_WIDTH, STAGE_WIDTH);
    double y = anywhereAlong(0, STAGE_HEIGHT, STAGE_HEIGHT);
    m_app.moveTo(x, y);
    return "pointer to " + describePoint(x, y);
}

std::string RandomPlayer::pressGameKey()
{
    struct GameKey {
        const char* name;
        int keyCode;
        bool ctrl;
    };
    // The debug exports print a lot, so they come up less often than the keys of play.
    static const std::array<GameKey, 15> keys { {
        { "Escape", Keyboard::ESCAPE, false },
        { "Escape", Keyboard::ESCAPE, false },
        { "End", Keyboard::END, false },
        { "End", Keyboard::END, false },
        { "Up", Keyboard::UP, false },
        { "Up", Keyboard::UP, false },
        { "V", 'V', false },
        { "Control-V", 'V', true },
        { "Control-P", 'P', true },
        { "Control-P", 'P', true },
        { "P", 'P', false },
        { "B", 'B', false },
        { "C", 'C', false },
        { "Control-B", 'B', true },
        { "Control-C", 'C', true },
    } };
    const GameKey& key = keys[size_t(between(0, int(keys.size()) - 1))];
    m_app.pressKey(key.keyCode, 0, key.ctrl);
    return std::string("key ") + key.name;
}

std::string RandomPlayer::typeText()
{
    int length = between(0, 9) == 0 ? between(20, 60) : between(1, 6);
    std::string typed;
    for (int i = 0; i < length; ++i) {
        std::string piece = TYPED_PIECES[size_t(between(0, int(TYPED_PIECES.size()) - 1))];
        typeCharacter(piece);
        typed += piece;
    }
    return "typed " + std::to_string(length) + " characters";
}

void RandomPlayer::typeCharacter(const std::string& character)
{
    auto& host = m_app.host();
    if (character == "\b" || character == "\r" || character == "\x7f") {
        int keyCode = character == "\b" ? Keyboard::BACKSPACE : character == "\r" ? Keyboard::ENTER : Keyboard::DELETE;
        host.keyDown(keyCode, 0, false, false);
        host.keyUp(keyCode, 0, false, false);
        return;
    }
    // As a window system sends a letter: the key goes down, the text comes, the key goes up.
    unsigned char first = static_cast<unsigned char>(character[0]);
    bool letter = std::isalpha(first) != 0;
    int keyCode = letter ? std::toupper(first) : (std::isdigit(first) ? first : 0);
    int charCode = first < 0x80 ? first : 0;
    bool shift = letter && std::isupper(first);
    host.keyDown(keyCode, charCode, false, shift);
    host.textInput(character);
    host.keyUp(keyCode, charCode, false, shift);
}

std::string RandomPlayer::waitAWhile()
{
    // Mostly a few seconds; now and then long enough for a game month to pass on the estate.
    double seconds = between(0, 4) == 0 ? between(20, 120) : between(1, 8);
    m_app.stepSeconds(seconds);
    return "waited " + std::to_string(int(seconds)) + " s";
}

int RandomPlayer::between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

// A point of [from, from + length] inside the stage's [0, limit).
double RandomPlayer::anywhereAlong(double from, double length, double limit)
{
    double at = from + std::uniform_real_distribution<double>(0, std::max(0.0, length))(m_random);
    return std::clamp(std::floor(at), 0.0, limit - 1);
}

} // namespace maid::test
