#include "game/ui/SettingToggleUI.h"

#include "game/core/Text.h"
#include "platform/assets/Assets.h"

namespace maid {

SettingToggleUI::SettingToggleUI()
    : background(std::make_shared<pf::display::Bitmap>(pf::assets::Assets::getBitmapData(BACKGROUND)))
    , label(Text::makeTextField(LABEL_FONT, 32, 0x4E2A38, "left"))
{
    label->setWidth(400);
    label->setHeight(40);
    label->setX(20);
    label->setY(15);
    toggleButton->setup();
    // The toggle's right edge 10 pixels inside the box, its middle a pixel above the box's.
    toggleButton->move(background->width() - toggleButton->artwork->width() / 2 - 10, background->height() / 2 - 1);
    // The toggle is the row's own, so it never calls back once the row is gone.
    toggleButton->toggled.add(Listener([this](const Dynamic& toggle) { onButtonToggled(toggle); }));
    artwork->addChild(background);
    artwork->addChild(label);
    artwork->addChild(toggleButton->artwork);
}

void SettingToggleUI::onButtonToggled(const Dynamic&) { settingToggled.dispatch(shared_from_this()); }

bool SettingToggleUI::getState() const { return toggleButton->getState(); }

void SettingToggleUI::setState(bool value) { toggleButton->setState(value); }

void SettingToggleUI::setup(const std::string& text, bool state)
{
    label->setText(text);
    setState(state);
}

} // namespace maid
