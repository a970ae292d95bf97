#pragma once

#include "game/assets/PackagedAssets.h"
#include "game/support/RulesFixture.h"
#include "platform/app/HeadlessApp.h"
#include "platform/assets/Assets.h"
#include "platform/display/Bitmap.h"

#include <memory>
#include <string>

namespace maid::test {

// Components that read the tables and the active game: the registry as start-up makes it, a
// quiet event bus, the packaged pictures and fonts, and a headless stage on a manual clock.
class TableComponentFixture : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        pf::assets::Assets::setLibrary(
            std::make_shared<pf::assets::AssetLibrary>(maid::test::packagedAssets().folder()));
    }
    void TearDown() override
    {
        pf::assets::Assets::setLibrary(nullptr);
        RulesFixture::TearDown();
    }

    // Puts a component's artwork on the stage at (x, y).
    template <class Component>
    std::shared_ptr<Component> place(std::shared_ptr<Component> component, double x, double y)
    {
        component->move(x, y);
        app.stage()->addChild(component->artwork);
        return component;
    }
    // Whether the bitmap shows the packaged picture at `path` (pictures are shared by path).
    static bool shows(const pf::display::Bitmap& bitmap, const std::string& path)
    {
        return bitmap.bitmapData() && bitmap.bitmapData() == pf::assets::Assets::getBitmapData(path);
    }

    pf::app::HeadlessApp app;
};

} // namespace maid::test
