// Picture and text buttons: faces following the pointer, the action run once 0.1 s after a
// press with the button as its argument and a press within half a second after it doing
// nothing, nothing while disabled, a throwing action that leaves the button usable, and the
// text button's label boxes.
#include "game/ui/ButtonUI.h"
#include "game/core/Signal.h"
#include "game/core/Text.h"
#include "game/ui/IconButtonUI.h"
#include "game/ui/PressGate.h"

#include "ComponentFixture.h"

#include <stdexcept>

namespace maid {
namespace {

using pf::assets::Assets;
using test::ComponentFixture;

// Builds a button of one kind on the stage, set up with an action, and tells its face.
struct ButtonKind {
    const char* name;
    std::function<std::shared_ptr<ActionButtonUI>(ActionButtonUI::Action)> make;
    std::function<std::string(const std::string& state)> facePath;
    std::function<const pf::display::Bitmap&(ActionButtonUI&)> face;
};

const std::vector<ButtonKind>& buttonKinds()
{
    static const std::vector<ButtonKind> kinds {
        { "picture",
            [](ActionButtonUI::Action action) {
                auto button = std::make_shared<IconButtonUI>();
                button->setup("img/icon/button_icon_back.png", std::move(action));
                return std::static_pointer_cast<ActionButtonUI>(button);
            },
            [](const std::string& state) { return "img/button/button_plain_" + state + ".png"; },
            [](ActionButtonUI& button) -> const pf::display::Bitmap& {
                return *static_cast<IconButtonUI&>(button).buttonBitmap;
            } },
        { "text",
            [](ActionButtonUI::Action action) {
                auto button = ButtonUI::make();
                button->setup("New game", std::move(action));
                return std::static_pointer_cast<ActionButtonUI>(button);
            },
            [](const std::string& state) { return "img/button/button_select_" + state + ".png"; },
            [](ActionButtonUI& button) -> const pf::display::Bitmap& {
                return *static_cast<ButtonUI&>(button).bitmap;
            } },
    };
    return kinds;
}

class ButtonUITest : public ComponentFixture {
protected:
    static constexpr double X = 480;
    static constexpr double Y = 270;

    // Once what the button placed before changed has been seen, so that presses act.
    std::shared_ptr<ActionButtonUI> placeButton(const ButtonKind& kind, ActionButtonUI::Action action)
    {
        app.stepSeconds(PressGate::SEEING_SECONDS);
        return place(kind.make(std::move(action)), X, Y);
    }
    // An action that counts its calls and keeps the argument of the last one.
    ActionButtonUI::Action counting()
    {
        return [this](const Dynamic& payload) {
            ++calls;
            lastPayload = payload;
        };
    }
    void expectFace(const ButtonKind& kind, ActionButtonUI& button, const std::string& state)
    {
        auto& face = kind.face(button);
        EXPECT_EQ(face.bitmapData(), Assets::getBitmapData(kind.facePath(state))) << kind.name << " " << state;
        ASSERT_TRUE(face.bitmapData());
        EXPECT_NEAR(face.x() + face.bitmapData()->width() / 2.0, 0, 0.5) << kind.name << " " << state;
    }

    int calls = 0;
    Dynamic lastPayload;
};

TEST_F(ButtonUITest, FacesFollowThePointer)
{
    for (const auto& kind : buttonKinds()) {
        auto button = placeButton(kind, counting());
        expectFace(kind, *button, "up");
        app.moveTo(X, Y);
        expectFace(kind, *button, "over");
        app.press(X, Y + 5); // on the label of a text button, which takes no pointer events
        expectFace(kind, *button, "down");
        app.release(X, Y + 5);
        expectFace(kind, *button, "over");
        app.moveTo(5, 5);
        expectFace(kind, *button, "up");
        app.stage()->removeChild(button->artwork);
    }
}

TEST_F(ButtonUITest, TheActionRunsOnceATenthOfASecondAfterThePressWithTheButton)
{
    for (const auto& kind : buttonKinds()) {
        calls = 0;
        auto button = placeButton(kind, counting());
        app.press(X, Y);
        app.release(5, 5); // released elsewhere: the press alone counts
        EXPECT_TRUE(button->waitingOnActivation) << kind.name;
        app.stepSeconds(0.05);
        app.press(X, Y); // pending: starts nothing
        EXPECT_EQ(calls, 0) << kind.name;
        app.stepSeconds(0.06);
        EXPECT_EQ(calls, 1) << kind.name;
        EXPECT_FALSE(button->waitingOnActivation) << kind.name;
        EXPECT_EQ(lastPayload.as<ActionButtonUI>(), button) << kind.name;
        app.stepSeconds(0.3);
        EXPECT_EQ(calls, 1) << kind.name;

        app.press(X, Y); // the second press of a double-click, on what the action changed: nothing
        app.stepSeconds(0.15);
        EXPECT_EQ(calls, 1) << kind.name;
        app.press(X, Y); // once the player has seen it for half a second: acts again
        app.stepSeconds(0.15);
        EXPECT_EQ(calls, 2) << kind.name;
        app.stage()->removeChild(button->artwork);
    }
}

TEST_F(ButtonUITest, ADisabledButtonIgnoresThePointerButAnEarlierPressStillActs)
{
    for (const auto& kind : buttonKinds()) {
        calls = 0;
        auto button = placeButton(kind, counting());
        button->disable();
        app.press(X, Y);
        expectFace(kind, *button, "up");
        app.stepSeconds(0.2);
        EXPECT_EQ(calls, 0) << kind.name;
        EXPECT_DOUBLE_EQ(button->artwork->alpha(), 0.4) << kind.name;

        button->enable();
        app.press(X, Y);
        button->disable();
        app.stepSeconds(0.15);
        EXPECT_EQ(calls, 1) << kind.name;
        app.stage()->removeChild(button->artwork);
    }
}

TEST_F(ButtonUITest, AThrowingActionIsReportedAndTheButtonActsAgain)
{
    for (const auto& kind : buttonKinds()) {
        calls = 0;
        auto button = placeButton(kind, [this](const Dynamic&) {
            ++calls;
            throw std::runtime_error("the action failed");
        });
        ::testing::internal::CaptureStderr();
        app.press(X, Y);
        app.stepSeconds(0.15);
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("the action failed"), std::string::npos) << kind.name;
        EXPECT_EQ(calls, 1) << kind.name;
        EXPECT_FALSE(button->waitingOnActivation) << kind.name;

        app.stepSeconds(PressGate::SEEING_SECONDS);
        ::testing::internal::CaptureStderr();
        app.press(X, Y);
        app.stepSeconds(0.15);
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(calls, 2) << kind.name;
        app.stage()->removeChild(button->artwork);
    }
}

TEST_F(ButtonUITest, AButtonWithoutActionShowsItsFacesButNeverWaits)
{
    for (const auto& kind : buttonKinds()) {
        auto button = placeButton(kind, nullptr);
        app.press(X, Y);
        expectFace(kind, *button, "down");
        EXPECT_FALSE(button->waitingOnActivation) << kind.name;
        app.release(X, Y);
        app.stage()->removeChild(button->artwork);
    }
}

TEST_F(ButtonUITest, ASignalsDispatchAsActionCarriesTheButton)
{
    Signal requested;
    std::shared_ptr<ButtonUI> received;
    requested.add(Listener([&received](const Dynamic& payload) { received = payload.as<ButtonUI>(); }));
    auto button = place(ButtonUI::make(), X, Y);
    button->setup("Continue", requested.dispatchFunction());
    app.press(X, Y);
    app.stepSeconds(0.15);
    EXPECT_EQ(received, button);
}

TEST_F(ButtonUITest, TheActionRunsAfterItsHolderLetsGoOfTheButton)
{
    auto button = placeButton(buttonKinds()[0], counting());
    app.press(X, Y);
    app.stage()->removeChild(button->artwork);
    button.reset();
    app.stepSeconds(0.15);
    EXPECT_EQ(calls, 1);
}

TEST_F(ButtonUITest, APictureButtonLaysItsIconOverTheFaceOfItsPrefix)
{
    auto button = std::make_shared<IconButtonUI>();
    auto other = std::make_shared<pf::display::Sprite>();
    button->artwork->addChild(other);
    button->setup("img/button/toggle_on.png", nullptr, "");
    EXPECT_EQ(button->imagePrefix, "button_plain");
    EXPECT_EQ(button->iconPath, "img/button/toggle_on.png");

    button->setup("img/button/toggle_off.png", nullptr, "button_toggle");
    EXPECT_EQ(button->buttonBitmap->bitmapData(), Assets::getBitmapData("img/button/button_toggle_up.png"));
    EXPECT_EQ(button->iconBitmap->bitmapData(), Assets::getBitmapData("img/button/toggle_off.png"));
    EXPECT_EQ(button->iconBitmap->x(), -20); // a 40 by 40 icon
    EXPECT_EQ(button->iconBitmap->y(), -20);
    // The face and the icon on top, the icon over the face, after a repeated set-up too.
    auto children = button->artwork->children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0], other);
    EXPECT_EQ(children[1], button->buttonBitmap);
    EXPECT_EQ(children[2], button->iconBitmap);
}

TEST_F(ButtonUITest, ATextButtonCentresItsLabelInANormalOrShortBox)
{
    struct Case {
        bool isShort;
        double width, x;
        const char* upFace;
    };
    for (auto [isShort, width, x, upFace] : { Case { false, 260, -130, "img/button/button_select_up.png" },
             Case { true, 130, -65, "img/button/button_short_select_up.png" } }) {
        auto button = ButtonUI::make();
        button->setup("Next", nullptr, isShort).changeLabel("Previous");
        EXPECT_EQ(button->textField->text(), "Previous");
        EXPECT_DOUBLE_EQ(button->textField->boxWidth(), width);
        EXPECT_DOUBLE_EQ(button->textField->boxHeight(), 36);
        EXPECT_EQ(button->textField->x(), x);
        EXPECT_EQ(button->textField->y(), -18);
        EXPECT_EQ(button->bitmap->bitmapData(), Assets::getBitmapData(upFace)) << isShort;
        EXPECT_EQ(button->artwork->getChildAt(1), button->textField); // over the face
    }
}

// The label face stands in for a calligraphic face with small letters: drawn at its nominal
// size it would lose descenders below the 36-pixel box, and wrap long short-button labels.
TEST_F(ButtonUITest, EveryLabelShowsWholeInItsBox)
{
    struct Case {
        const char* label;
        double width;
    };
    for (auto [label, width] :
        { Case { "New game", 260 }, Case { "Load game", 260 }, Case { "Save Game", 260 }, Case { "World Map", 260 },
            Case { "View Estate", 130 }, Case { "Transfer", 130 }, Case { "Previous", 130 } }) {
        // The label's own format in a box tall enough to show what the 36-pixel box would cut.
        auto field = Text::makeTextField(ButtonUI::LABEL_FONT, ButtonUI::LABEL_SIZE, 0x000000, "center");
        field->setText(label);
        field->setWidth(width);
        field->setHeight(100);
        app.stage()->addChild(field);
        auto image = app.render(0xFFFFFF);
        app.stage()->removeChild(field);
        int top = 100;
        int bottom = -1;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < width; ++x) {
                if (image.getPixel(x, y) != 0xFFFFFF) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        // Inside the 36-pixel box with a pixel to spare, below the field's 2-pixel gutter.
        EXPECT_GE(top, 2) << label;
        EXPECT_LE(bottom, ButtonUI::LABEL_HEIGHT - 2) << label;
    }
}

} // namespace
} // namespace maid
