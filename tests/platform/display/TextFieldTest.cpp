#include "platform/display/TextField.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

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

TEST_F(TextInput, KeysGoToTheFocusAndBubbleToTheStage)
{
    int stageHeard = 0;
    int keyCode = 0;
    stage->addEventListener(KeyboardEvent::KEY_UP, [&](const std::shared_ptr<Event>& event) {
        ++stageHeard;
        auto key = std::dynamic_pointer_cast<KeyboardEvent>(event);
        keyCode = key->keyCode();
        EXPECT_EQ(key->target(), field.get());
        EXPECT_TRUE(key->ctrlKey());
    });
    stage->keyUp(80, 112, true, false);
    EXPECT_EQ(stageHeard, 1);
    EXPECT_EQ(keyCode, 80);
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
