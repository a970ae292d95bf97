// Texts in their sizes, colours, alignments and line spacings; the typed entry with its caret;
// key-value texts; the message box where notices rest; the debug overlay after a refresh.
#include "Gallery.h"

#include "game/Main.h"
#include "game/model/Saves.h"
#include "game/ui/DebugUI.h"
#include "game/ui/KeyValueTextUI.h"
#include "game/ui/MessageUI.h"
#include "game/ui/TextUI.h"

namespace {

using maid::TextUI;

std::shared_ptr<TextUI> placeText(gallery::Sheet& sheet, std::shared_ptr<TextUI> text, double x, double y)
{
    text->move(x, y);
    sheet.canvas->addChild(text->artwork);
    return sheet.keep(std::move(text));
}

void sizesAndColours(gallery::Sheet& sheet)
{
    struct Sample {
        const char* words;
        int size;
        int32_t colour;
    };
    double y = 10;
    for (const auto& [words, size, colour] : { Sample { "Size 14 in the game green", 14, TextUI::DEFAULT_COLOUR },
             Sample { "Size 22 in black", 22, 0x000000 }, Sample { "Size 33 in white", 33, 0xFFFFFF } }) {
        placeText(sheet, TextUI::makeFor(words, colour), 20, y)->fontSize(size).align("left").size(440, 45);
        y += size + 18;
    }
}

void alignments(gallery::Sheet& sheet)
{
    double x = 20;
    for (const char* alignment : { "left", "center", "right" }) {
        auto text = placeText(sheet, TextUI::makeFor(alignment, 0x000000), x, 140);
        text->align(alignment).size(140, 40);
        text->drawBorder(140, 40);
        sheet.caption(std::string("aligned ") + alignment, x + 70, 184);
        x += 150;
    }
}

void leadings(gallery::Sheet& sheet)
{
    double x = 20;
    for (int pixels : { 0, 12 }) {
        auto text = placeText(sheet, TextUI::makeFor("First line\nSecond line", 0x000000), x, 210);
        text->fontSize(18).leading(pixels).size(200, 72);
        text->drawBorder(200, 72);
        sheet.caption("leading " + std::to_string(pixels), x + 100, 284);
        x += 230;
    }
}

// Built as the estate screen builds its name entry, then clicked and typed into past its limit.
void entry(gallery::Sheet& sheet)
{
    auto name = placeText(sheet, TextUI::makeFor("Estate Name", 0xFFFFFF), 20, 310);
    name->fontSize(33).makeTextInput().maxChars(20).align("left").size(450, 50);
    name->drawBorder(450, 50);
    sheet.app.clickOn(*name->text);
    sheet.app.type(" of Rosen and more");
    sheet.caption("typed entry, at most 20 characters", 245, 362);
}

void keyValues(gallery::Sheet& sheet)
{
    auto money = sheet.keep(maid::KeyValueTextUI::make());
    money->setup(5, 5, 200, 200, 35).font(24, 0x000000).text("Money :", "1,500").background(0xFFFFFF, 0.5);
    money->move(20, 390);
    sheet.canvas->addChild(money->artwork);
    sheet.caption("gap 5, margin 5, on white at 0.5", 232, 437);

    auto income = sheet.keep(maid::KeyValueTextUI::make());
    income->setup(5, 0, 110, 130, 35).font(20, 0xFFFFFF).text("Income :", "2,400").background(0x203040);
    income->move(480, 390);
    sheet.canvas->addChild(income->artwork);
    sheet.caption("gap 5, no margin, opaque", 602, 427);
}

// Where a notice comes to rest: centred, 20 pixels above the bottom edge.
void messageBox(gallery::Sheet& sheet)
{
    auto message = sheet.keep(std::make_shared<maid::MessageUI>());
    message->setup("Could not hire the maid, no free rooms available at the estate.");
    message->move(480, 520);
    sheet.canvas->addChild(message->artwork);
}

// Refreshed on the stage with a key released, then lifted onto the sheet (a refresh puts it
// among the screens' layers, under the sheet).
void debugOverlay(gallery::Sheet& sheet)
{
    auto backing = std::make_shared<pf::display::Sprite>();
    backing->graphics().beginFill(0x203040);
    backing->graphics().drawRect(600, 10, 320, 140);
    backing->graphics().endFill();
    sheet.canvas->addChild(backing);

    auto overlay = sheet.keep(std::make_shared<maid::DebugUI>(maid::Main::screenController));
    overlay->onLoadGameDataComplete(maid::Main::saves);
    sheet.canvas->addChild(overlay->artwork);
    sheet.app.step();
    sheet.app.moveTo(480, 270);
    sheet.app.pressKey('A', 'a');
    sheet.app.step(24);
    overlay->move(610, 16);
    sheet.canvas->addChild(overlay->artwork);
    sheet.caption("debug overlay", 760, 152);
}

} // namespace

GALLERY_SHEET("text")
{
    debugOverlay(sheet); // first: a focused entry keeps released keys from the stage
    sizesAndColours(sheet);
    alignments(sheet);
    leadings(sheet);
    entry(sheet);
    keyValues(sheet);
    messageBox(sheet);
}
