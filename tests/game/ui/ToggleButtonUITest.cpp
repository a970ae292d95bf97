// Toggles: the icon follows the state, a press flips it once and announces it, a silent
// set announces nothing, and a settings row relays its toggle's flips.
#include "game/ui/ToggleButtonUI.h"
#include "game/ui/PressGate.h"
#include "game/ui/SettingToggleUI.h"

#include "ComponentFixture.h"

namespace maid {
namespace {

using pf::assets::Assets;
using test::ComponentFixture;

class ToggleButtonUITest : public ComponentFixture {
protected:
    // Counts a signal's dispatches and keeps the last payload.
    struct Counter {
        int count = 0;
        Dynamic payload;
        Listener listener()
        {
            return Listener([this](const Dynamic& value) {
                ++count;
                payload = value;
            });
        }
    };

    static bool showsOn(const ToggleButtonUI& toggle)
    {
        return toggle.button->iconBitmap->bitmapData() == Assets::getBitmapData(ToggleButtonUI::ON_ICON);
    }
    void pressAndWait(double x, double y)
    {
        app.press(x, y);
        app.release(x, y);
        app.stepSeconds(0.15 + PressGate::SEEING_SECONDS); // acted, and seen
    }
};

TEST_F(ToggleButtonUITest, ASilentSetRedrawsAndAPressFlipsOnceAndAnnounces)
{
    auto toggle = std::make_shared<ToggleButtonUI>();
    toggle->setup();
    place(toggle, 100, 100);
    Counter toggled;
    toggle->toggled.add(toggled.listener());
    EXPECT_FALSE(toggle->getState());
    EXPECT_FALSE(showsOn(*toggle));
    EXPECT_EQ(toggle->button->buttonBitmap->bitmapData(), Assets::getBitmapData("img/button/button_toggle_up.png"));

    toggle->setState(true);
    EXPECT_TRUE(showsOn(*toggle));
    EXPECT_EQ(toggled.count, 0);

    app.press(100, 100);
    app.stepSeconds(0.05);
    app.press(100, 100); // within the activation delay: no second flip
    app.stepSeconds(0.15 + PressGate::SEEING_SECONDS);
    EXPECT_FALSE(toggle->getState());
    EXPECT_FALSE(showsOn(*toggle));
    EXPECT_EQ(toggled.count, 1);
    EXPECT_EQ(toggled.payload.as<ToggleButtonUI>(), toggle);

    pressAndWait(100, 100);
    EXPECT_TRUE(toggle->getState());
    EXPECT_EQ(toggled.count, 2);
}

TEST_F(ToggleButtonUITest, ASettingsRowPlacesItsPartsAndRelaysItsToggle)
{
    auto row = place(std::make_shared<SettingToggleUI>(), 0, 0);
    Counter settingToggled;
    row->settingToggled.add(settingToggled.listener());
    row->setup("Scale to Fit", false);
    EXPECT_EQ(row->label->text(), "Scale to Fit");
    EXPECT_FALSE(showsOn(*row->toggleButton));
    EXPECT_EQ(settingToggled.count, 0);

    // Bottom to top: box, label, toggle; the toggle's right edge 10 pixels inside the box.
    ASSERT_EQ(row->artwork->numChildren(), 3);
    EXPECT_EQ(row->artwork->getChildAt(0), row->background);
    EXPECT_EQ(row->artwork->getChildAt(1), row->label);
    EXPECT_EQ(row->artwork->getChildAt(2), row->toggleButton->artwork);
    auto toggleBounds = row->toggleButton->artwork->getBounds();
    EXPECT_NEAR(toggleBounds.right(), row->background->width() - 10, 0.5);
    EXPECT_NEAR(toggleBounds.y + toggleBounds.height / 2, row->background->height() / 2 - 1, 0.5);
    EXPECT_EQ(row->label->x(), 20);
    EXPECT_EQ(row->label->y(), 15);

    row->setState(true);
    EXPECT_TRUE(row->getState());
    EXPECT_EQ(settingToggled.count, 0);

    pressAndWait(toggleBounds.x + toggleBounds.width / 2, toggleBounds.y + toggleBounds.height / 2);
    EXPECT_FALSE(row->getState());
    EXPECT_EQ(settingToggled.count, 1);
    EXPECT_EQ(settingToggled.payload.as<SettingToggleUI>(), row);
}

} // namespace
} // namespace maid
