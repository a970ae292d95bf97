#pragma once

#include "game/assets/PackagedAssets.h"
#include "platform/app/HeadlessApp.h"
#include "platform/assets/Assets.h"

#include <gtest/gtest.h>

namespace maid::test {

// A headless stage on a manual clock, with the packaged pictures and fonts, for components.
class ComponentFixture : public ::testing::Test {
protected:
    ComponentFixture()
    {
        pf::assets::Assets::setLibrary(std::make_shared<pf::assets::AssetLibrary>(packagedAssets().folder()));
    }
    ~ComponentFixture() override { pf::assets::Assets::setLibrary(nullptr); }

    // Puts a component's artwork on the stage at (x, y).
    template <class Component>
    std::shared_ptr<Component> place(std::shared_ptr<Component> component, double x, double y)
    {
        component->move(x, y);
        app.stage()->addChild(component->artwork);
        return component;
    }

    pf::app::HeadlessApp app;
};

} // namespace maid::test
