#include "game/ui/MessageUI.h"

#include "game/core/Text.h"
#include "game/ui/TextUI.h"
#include "platform/assets/Assets.h"

namespace maid {

MessageUI::MessageUI()
    : messageBox(std::make_shared<pf::display::Bitmap>(pf::assets::Assets::getBitmapData(PICTURE)))
    , messageText(Text::makeTextField(TextUI::FONT, 18, 0x000000, "center"))
{
    artwork->setMouseEnabled(false);
    artwork->setMouseChildren(false);
    messageBox->setAlpha(PICTURE_ALPHA);
    center(*messageBox);
    messageText->setWidth(TEXT_WIDTH);
    messageText->setHeight(TEXT_HEIGHT);
    center(*messageText);
    artwork->addChild(messageBox);
    artwork->addChild(messageText);
}

void MessageUI::setup(const std::string& text) { messageText->setText(text); }

} // namespace maid
