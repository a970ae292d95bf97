#include "platform/display/TextField.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace pf::display {
namespace {

class TextInput : public ::testing::Test {
protected:
    std::shared_ptr<Stage> stage = Stage::create(960, 540);
    std::shared_ptr<TextField> field = std::make_shared<TextField>();
    int changes = 0;

    void SetUp() override
    {
        field->setType(TextFieldType::Input);
        field->setWidth(200);
        field->setHeight(30);
        stage->addChild(field);
        field->addEventListener(Event::CHANGE, [this](const std::shared_ptr<Event>&) { ++changes; });
        stage->mouseDown(10, 10); // focus
        stage->mouseUp(10, 10);
    }
};

TEST_F(TextInput, TypingChangesTheFocusedFieldOnceAKeystroke)
{
    EXPECT_EQ(stage->focus(), field);
    stage->textInput("a");
    stage->textInput("b");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(changes, 2);

    stage->keyDown(Keyboard::LEFT, 0, false, false);
    stage->textInput("X");
    EXPECT_EQ(field->text(), "aXb");
    stage->keyDown(Keyboard::BACKSPACE, 8, false, false);
    stage->keyDown(Keyboard::DELETE, 127, false, false);
    EXPECT_EQ(field->text(), "a");
    stage->keyDown(Keyboard::BACKSPACE, 8, false, false);
    stage->keyDown(Keyboard::BACKSPACE, 8, false, false); // nothing left: no change
    EXPECT_EQ(changes, 6);

    field->setText("set by code"); // never a change event
    EXPECT_EQ(changes, 6);
}

TEST_F(TextInput, MaxCharsStopsTypingButNotCode)
{
    field->setMaxChars(3);
    stage->textInput("ab");
    stage->textInput("cd");
    EXPECT_EQ(field->text(), "abc");
    stage->textInput("e");
    EXPECT_EQ(changes, 2);
    field->setText("longer than three");
    EXPECT_EQ(field->text(), "longer than three");

    // Characters, not bytes, count; a character is never split.
    field->setText("");
    field->setMaxChars(2);
    stage->textInput("\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(field->text(), "\xC3\xA9t");
    stage->keyDown(Keyboard::BACKSPACE, 8, false, false);
    stage->keyDown(Keyboard::BACKSPACE, 8, false, false);
    EXPECT_EQ(field->text(), "");
}

TEST_F(TextInput, OnlyAFocusedInputFieldTakesTyping)
{
    stage->textInput("\n\t"); // control characters are not typed
    EXPECT_EQ(field->text(), "");

    stage->mouseDown(500, 500); // pressing elsewhere takes the focus away
    EXPECT_EQ(stage->focus(), nullptr);
    stage->textInput("a");
    EXPECT_EQ(field->text(), "");

    auto label = std::make_shared<TextField>();
    label->setX(300);
    stage->addChild(label);
    stage->mouseDown(310, 10);
    EXPECT_EQ(stage->focus(), nullptr); // a dynamic field is never focused
}

// What would break the one line or steer the text is not typed, however it comes: the C0
// and C1 controls (next line among them), delete, the line and paragraph separators, the
// embeddings, overrides and isolates of the direction. Their neighbours in the code are
// letters, spaces and the direction marks, and are kept; a character dropped takes no room.
TEST_F(TextInput, CharactersThatBreakTheLineOrControlTheTextAreNotTyped)
{
    struct Case {
        const char* typed;
        int maxChars;
        const char* kept;
    };
    const Case cases[] = {
        { "a\u2028b", 0, "ab" }, // line separator
        { "a\u2029b", 0, "ab" }, // paragraph separator
        { "a\u0085b", 0, "ab" }, // next line
        { "a\u0080\u009Fb", 0, "ab" }, // the rest of the C1 controls
        { "a\x01\r\n\x1B\x1F\x7F b", 0, "a b" }, // C0 controls and delete
        { "\u00A0\u00A9\u2027\u202F\u2030", 0, "\u00A0\u00A9\u2027\u202F\u2030" }, // next to them: kept
        { "\u2028\u2029\u0085xyz", 2, "xy" },
        { "a\u202A\u202B\u202C\u202D\u202Eb", 0, "ab" }, // embeddings, overrides and their end
        { "a\u2066\u2067\u2068\u2069b", 0, "ab" }, // isolates and their end
        { "\u2029\u202E\u2066\u05D0\u05D1\u05D2", 2, "\u05D0\u05D1" },
        { "\u200E\u200F\u202F\u2065\u206A\u061C", 0, "\u200E\u200F\u202F\u2065\u206A\u061C" }, // next to them: kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        field->setText("");
        field->setMaxChars(c.maxChars);
        stage->textInput(c.typed);
        EXPECT_EQ(field->text(), c.kept);
    }
}

TEST_F(TextInput, MaxCharsCountsWholeLettersOfEveryScript)
{
    struct Case {
        const char* typed;
        const char* kept; // the first four letters
    };
    const Case cases[] = {
        { "\u0416\u0451\u043B\u0442\u044B\u0439", "\u0416\u0451\u043B\u0442" }, // two bytes a letter
        { "\u65E5\u672C\u8A9E\u3067\u3059", "\u65E5\u672C\u8A9E\u3067" }, // three
        { "\U0001F408\U0001F408\U0001F408\U0001F408\U0001F408", "\U0001F408\U0001F408\U0001F408\U0001F408" }, // four
        { "a\u00E9\u65E5\U0001F408b", "a\u00E9\u65E5\U0001F408" }, // mixed
    };
    field->setMaxChars(4);
    for (const auto& c : cases) {
        field->setText("");
        stage->textInput(c.typed);
        EXPECT_EQ(field->text(), c.kept) << "typed at once: " << c.typed;

        field->setText("");
        std::string typed = c.typed;
        for (size_t at = 0; at < typed.size();) {
            size_t length = 1;
            while (at + length < typed.size() && (static_cast<unsigned char>(typed[at + length]) & 0xC0) == 0x80)
                ++length;
            stage->textInput(typed.substr(at, length));
            at += length;
        }
        EXPECT_EQ(field->text(), c.kept) << "typed letter by letter: " << c.typed;
    }
}

TEST_F(TextInput, EditKeysStepOverWholeLetters)
{
    const std::string cat = "\U0001F408";
    const std::string sun = "\u65E5";
    stage->textInput("a\u00E9" + sun + cat);
    struct Step {
        int key; // 0: type "\u0436" instead of a key
        const char* text;
        size_t caret;
    };
    const Step steps[] = {
        { Keyboard::BACKSPACE, "a\u00E9\u65E5", 6 },
        { Keyboard::LEFT, "a\u00E9\u65E5", 3 },
        { Keyboard::LEFT, "a\u00E9\u65E5", 1 },
        { Keyboard::DELETE, "a\u65E5", 1 },
        { Keyboard::RIGHT, "a\u65E5", 4 },
        { Keyboard::RIGHT, "a\u65E5", 4 }, // at the end already
        { 0, "a\u65E5\u0436", 6 },
        { Keyboard::HOME, "a\u65E5\u0436", 0 },
        { Keyboard::LEFT, "a\u65E5\u0436", 0 },
        { Keyboard::DELETE, "\u65E5\u0436", 0 },
        { Keyboard::END, "\u65E5\u0436", 5 },
        { Keyboard::DELETE, "\u65E5\u0436", 5 },
        { Keyboard::BACKSPACE, "\u65E5", 3 },
    };
    int step = 0;
    for (const auto& s : steps) {
        if (s.key == 0)
            stage->textInput("\u0436");
        else
            stage->keyDown(s.key, 0, false, false);
        EXPECT_EQ(field->text(), s.text) << "step " << step;
        EXPECT_EQ(field->caretIndex(), s.caret) << "step " << step;
        ++step;
    }
}

TEST_F(TextInput, KeysGoToTheFocusedFieldAloneAndBackToTheStageAfterAClickElsewhere)
{
    std::vector<std::shared_ptr<KeyboardEvent>> heard;
    for (const char* type : { KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP }) {
        stage->addEventListener(type, [&](const std::shared_ptr<Event>& event) {
            heard.push_back(std::dynamic_pointer_cast<KeyboardEvent>(event));
        });
    }
    // Typing V, Escape and Control-P into the field works none of the keys they stand for.
    for (auto [keyCode, charCode, ctrl] : { std::tuple { 86, 118, false }, { 27, 27, false }, { 80, 112, true } }) {
        stage->keyDown(keyCode, charCode, ctrl, false);
        stage->keyUp(keyCode, charCode, ctrl, false);
    }
    stage->textInput("v");
    stage->keyDown(Keyboard::BACKSPACE, 8, false, false);
    stage->keyUp(Keyboard::BACKSPACE, 8, false, false);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(changes, 2);

    stage->mouseDown(500, 500); // a click elsewhere gives the keys back to the game
    stage->mouseUp(500, 500);
    stage->keyUp(86, 'V', true, true);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]->type(), KeyboardEvent::KEY_UP);
    EXPECT_EQ(heard[0]->target(), stage.get());
    EXPECT_EQ(heard[0]->keyCode(), 86);
    EXPECT_EQ(heard[0]->charCode(), 'V');
    EXPECT_TRUE(heard[0]->ctrlKey());
    EXPECT_TRUE(heard[0]->shiftKey());

    // A focused field taken off the stage gives the keys back too.
    stage->mouseDown(10, 10);
    EXPECT_EQ(stage->focus(), field);
    stage->removeChild(field);
    EXPECT_EQ(stage->focus(), nullptr);
    stage->keyDown(Keyboard::END, 0, false, false);
    stage->textInput("x");
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(field->text(), "");
}

// A key held while a click moves the keys between the field and the stage stays with the side
// that had the keys at its press, and acts there only while that side still has them: its
// repeats, the text they type and its release neither type into the field nor work the
// stage's keys on the other side. Keys pressed after the click, and an input method's text,
// which comes without keys, go to the side that has the keys.
TEST_F(TextInput, AKeyHeldAcrossAClickStaysWithTheSideThatHadTheKeysAtItsPress)
{
    enum class Do { Down, Text, Up, ClickField, ClickElsewhere };
    struct Step {
        Do what;
        int keyCode = 0;
        const char* text = "";
    };
    struct Case {
        const char* name;
        std::vector<Step> steps; // from the field having the keys
        const char* typed;
        std::vector<std::string> heard; // by the stage's key listeners
    };
    const int V = 86;
    const int A = 65;
    const Case cases[] = {
        { "pressed in the field, released elsewhere",
            { { Do::Down, V }, { Do::Text, 0, "v" }, { Do::ClickElsewhere }, { Do::Up, V } }, "v", {} },
        { "pressed in the field, repeating elsewhere",
            { { Do::Down, V }, { Do::Text, 0, "v" }, { Do::ClickElsewhere }, { Do::Down, V }, { Do::Text, 0, "v" },
                { Do::Up, V } },
            "v", {} },
        { "pressed in the field, released back in it",
            { { Do::Down, V }, { Do::Text, 0, "v" }, { Do::ClickElsewhere }, { Do::ClickField }, { Do::Up, V } },
            "v", {} },
        { "pressed elsewhere, released in the field",
            { { Do::ClickElsewhere }, { Do::Down, V }, { Do::Text, 0, "v" }, { Do::ClickField }, { Do::Up, V } }, "",
            { "keyDown 86" } },
        { "pressed elsewhere, repeating in the field",
            { { Do::ClickElsewhere }, { Do::Down, V }, { Do::ClickField }, { Do::Down, V }, { Do::Text, 0, "v" },
                { Do::Down, V }, { Do::Text, 0, "v" }, { Do::Up, V } },
            "", { "keyDown 86" } },
        { "pressed elsewhere, released back there",
            { { Do::ClickElsewhere }, { Do::Down, V }, { Do::ClickField }, { Do::ClickElsewhere }, { Do::Up, V } }, "",
            { "keyDown 86", "keyUp 86" } },
        { "held elsewhere while a key pressed in the field types",
            { { Do::ClickElsewhere }, { Do::Down, Keyboard::SHIFT }, { Do::ClickField }, { Do::Down, A },
                { Do::Text, 0, "A" }, { Do::Up, A }, { Do::Up, Keyboard::SHIFT } },
            "A", { "keyDown 16" } },
        { "held elsewhere while an input method types in the field",
            { { Do::ClickElsewhere }, { Do::Down, V }, { Do::Text, 0, "v" }, { Do::ClickField },
                { Do::Text, 0, "\u65E5\u672C" }, { Do::Up, V } },
            "\u65E5\u672C", { "keyDown 86" } },
    };
    std::vector<std::string> heard;
    for (const char* type : { KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP }) {
        stage->addEventListener(type, [&heard](const std::shared_ptr<Event>& event) {
            heard.push_back(event->type() + " " + std::to_string(std::static_pointer_cast<KeyboardEvent>(event)->keyCode()));
        });
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field->setText("");
        stage->mouseDown(10, 10);
        heard.clear();
        for (const Step& step : c.steps) {
            switch (step.what) {
            case Do::Down:
                stage->keyDown(step.keyCode, 0, false, false);
                break;
            case Do::Text:
                stage->textInput(step.text);
                break;
            case Do::Up:
                stage->keyUp(step.keyCode, 0, false, false);
                break;
            case Do::ClickField:
                stage->mouseDown(10, 10);
                stage->mouseUp(10, 10);
                break;
            case Do::ClickElsewhere:
                stage->mouseDown(500, 500);
                stage->mouseUp(500, 500);
                break;
            }
        }
        EXPECT_EQ(field->text(), c.typed);
        EXPECT_EQ(heard, c.heard);
    }
}

TEST(TextFormatting, TextTakesTheDefaultFormatAndSetTextFormatRestylesIt)
{
    TextField field;
    TextFormat format;
    format.color = 0xFF0000;
    field.setDefaultTextFormat(format);
    field.setText("red");
    EXPECT_EQ(field.textFormat().color, 0xFF0000u);

    TextFormat blue = format;
    blue.color = 0x0000FF;
    field.setTextFormat(blue);
    EXPECT_EQ(field.textFormat().color, 0x0000FFu);
    field.setText("again");
    EXPECT_EQ(field.textFormat().color, 0xFF0000u); // new text takes the default format

    EXPECT_EQ(textFormatAlignFromName("justify"), TextFormatAlign::Justify);
    EXPECT_THROW(textFormatAlignFromName("middle"), std::runtime_error);
}

} // namespace
} // namespace pf::display
