#pragma once

#include "platform/app/HeadlessApp.h"
#include "platform/display/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gallery {

// One 960 by 540 sheet being laid out: components are placed on `canvas`, kept alive until
// the sheet is rendered, and captioned so that a reader knows which state is which.
class Sheet {
public:
    Sheet(pf::app::HeadlessApp& app, std::shared_ptr<pf::display::Sprite> canvas);

    pf::app::HeadlessApp& app;
    const std::shared_ptr<pf::display::Sprite> canvas;

    // Keeps a component (or any shared object) alive while the sheet is shown.
    template <class T> std::shared_ptr<T> keep(std::shared_ptr<T> object)
    {
        m_kept.push_back(object);
        return object;
    }
    // A small caption centred under (x, y).
    void caption(const std::string& text, double x, double y);
    // Clears the sheet's backdrop, so that the game's own screens, under it, show: for sheets
    // that drive the game (through the event bus) to a screen.
    void showScreens();

private:
    std::vector<std::shared_ptr<void>> m_kept;
};

using SheetBuilder = std::function<void(Sheet&)>;

// Registers a sheet; sheets are rendered in name order, to "<name>.png".
bool registerSheet(const std::string& name, SheetBuilder builder);

} // namespace gallery

#define GALLERY_CONCAT_INNER(a, b) a##b
#define GALLERY_CONCAT(a, b) GALLERY_CONCAT_INNER(a, b)
// Defines a sheet in a file of its own: GALLERY_SHEET("buttons") { sheet.canvas->addChild(...); }
// The counter, unlike the line, numbers the sheets of all the files that one batch compiles together.
#define GALLERY_SHEET(name) GALLERY_NUMBERED_SHEET(name, __COUNTER__)
#define GALLERY_NUMBERED_SHEET(name, number)                                                                           \
    static void GALLERY_CONCAT(buildSheet_, number)(gallery::Sheet & sheet);                                           \
    [[maybe_unused]] static const bool GALLERY_CONCAT(sheetRegistered_, number)                                        \
        = gallery::registerSheet(name, GALLERY_CONCAT(buildSheet_, number));                                           \
    static void GALLERY_CONCAT(buildSheet_, number)(gallery::Sheet & sheet)
