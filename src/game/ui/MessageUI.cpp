/*
 * Shows a notice in a box. The constructor loads the picture and text field, centres both and
 * records where they rest. `setup` sets the text, measures its laid-out height and grows the box
 * upward by the overflow past two lines. `growUpward` always works from the recorded resting
 * positions. It moves both parts up and stretches the picture by repeating one straight row of its
 * frame.
 */
#include "game/ui/MessageUI.h"

#include "game/core/Text.h"
#include "game/ui/TextUI.h"
#include "platform/assets/Assets.h"

#include <algorithm>
#include <cmath>

namespace maid {

namespace {

// The picture made `extra` rows taller by repeating its row `row`.
std::shared_ptr<pf::display::BitmapData> stretchedAtRow(const pf::display::BitmapData& picture, int row, int extra)
{
    const double width = picture.width();
    // A new transparent picture, `extra` rows taller; the original is never changed.
    auto grown = std::make_shared<pf::display::BitmapData>(picture.width(), picture.height() + extra, true, 0);
    // Rows above `row` are copied unchanged.
    grown->copyPixels(picture, { 0, 0, width, double(row) }, { 0, 0 });
    for (int added = 0; added < extra; ++added)
        grown->copyPixels(picture, { 0, double(row), width, 1 }, { 0, double(row + added) });
    // For example, a 100-row picture with row 33 and extra 10 becomes 110 rows: rows 0 to 32 stay,
    // rows 33 to 42 repeat row 33, and the original rows 33 to 99 land at 43 to 109.
    grown->copyPixels(picture, { 0, double(row), width, double(picture.height() - row) }, { 0, double(row + extra) });
    return grown;
}

} // namespace

MessageUI::MessageUI()
    : messageBox(std::make_shared<pf::display::Bitmap>(pf::assets::Assets::getBitmapData(PICTURE)))
    , messageText(Text::makeTextField(TextUI::FONT, 18, 0x000000, "center"))
    , m_picture(messageBox->bitmapData())
{
    artwork->setMouseEnabled(false);
    artwork->setMouseChildren(false);
    messageBox->setAlpha(PICTURE_ALPHA);
    center(*messageBox);
    messageText->setWidth(TEXT_WIDTH);
    messageText->setHeight(TEXT_HEIGHT);
    center(*messageText);
    // Recorded after centring, so each `growUpward` offsets from here and growth never accumulates
    // across notices.
    m_pictureY = messageBox->y();
    m_textY = messageText->y();
    artwork->addChild(messageBox);
    artwork->addChild(messageText);
}

void MessageUI::setup(const std::string& text)
{
    messageText->setText(text);
    const double textHeight = m_textLayout.measure(*messageText).height;
    // For example, text 50.2 high gives ceil 51 minus 36, so 15 extra; text 20 high gives minus
    // 16, clamped to 0.
    growUpward(std::clamp(static_cast<int>(std::ceil(textHeight)) - TEXT_ROOM, 0, MAX_GROWTH));
}

void MessageUI::growUpward(int extra)
{
    // Moving up by `extra` while growing by `extra` keeps the bottom edge fixed.
    messageText->setY(m_textY - extra);
    messageText->setHeight(TEXT_HEIGHT + extra);
    messageBox->setY(m_pictureY - extra);
    // An extra of 0 restores the original picture, so a short notice after a long one shrinks
    // back.
    if (m_picture)
        messageBox->setBitmapData(extra > 0 ? stretchedAtRow(*m_picture, PICTURE_STRETCH_ROW, extra) : m_picture);
}

} // namespace maid
