#pragma once

#include "game/Main.h"
#include "game/animation/AnimationFrameCache.h"
#include "game/controller/PlayTimeController.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/Maid.h"
#include "platform/assets/Assets.h"
#include "platform/display/BitmapData.h"
#include "platform/render/CairoImage.h"
#include "platform/serial/Serializer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace maid::test {

// Hand-made layer sheets of the full sheet size, so that a composed pixel tells where it came
// from. The skin's every pixel encodes its own place on the sheet (red, green and blue hold
// x × 512 + y); every other layer covers a rectangle of each cell in a flat colour of its own.
// Probes in a cell: (40, 5) skin only, (40, 20) hair, (40, 50) outfit, (40, 35) hair and outfit,
// (7, 35) those and the glasses, (2, 35) all of them and the maid cap.
class LayerSheetsFixture : public ::testing::Test {
public:
    static constexpr int SHEET_WIDTH = 510;
    static constexpr int SHEET_HEIGHT = 384;
    static constexpr uint32_t DRESS = 0xFF200000;
    static constexpr uint32_t UNDERWEAR = 0xFF280000;
    static constexpr uint32_t HAIR = 0xFF300000;
    static constexpr uint32_t GLASSES = 0xFF400000;
    static constexpr uint32_t MAID_CAP = 0xFF500000;

    // The skin colour of a sheet pixel.
    static uint32_t skinAt(int x, int y) { return 0xFF000000 | uint32_t(x * 512 + y); }

    static std::filesystem::path folder()
    {
        return std::filesystem::temp_directory_path() / ("quenmoor-layer-sheets-" + std::to_string(getpid()));
    }

    static void SetUpTestSuite()
    {
        std::filesystem::create_directories(folder());
        pf::rt::Array manifest;
        auto add = [&manifest](const std::string& id, const pf::display::BitmapData& sheet) {
            std::filesystem::create_directories((folder() / id).parent_path());
            pf::render::writePng(sheet, (folder() / id).string());
            manifest.push_back(pf::rt::Instance { "openfl.AssetData",
                { { "id", id }, { "path", id }, { "type", pf::rt::EnumValue { "openfl.AssetType", "IMAGE", {} } } } });
        };
        add("img/skin/skin_pale.png", skinSheet());
        add("img/outfit/outfit_blue_long.png", layerSheet(DRESS, { 0, 30, 60, 30 }));
        add("img/outfit/outfit_red_underwear.png", layerSheet(UNDERWEAR, { 0, 30, 60, 30 }));
        add("img/hair/hair_lightbrown_short.png", layerSheet(HAIR, { 0, 10, 60, 30 }));
        add("img/accessory/accessory_glasses.png", layerSheet(GLASSES, { 0, 30, 10, 10 }));
        add("img/hair_accessory/accessory_maid_cap.png", layerSheet(MAID_CAP, { 0, 30, 5, 10 }));
        std::ofstream(folder() / "manifest", std::ios::binary) << pf::serial::Serializer::run(manifest);
    }

    static void TearDownTestSuite() { std::filesystem::remove_all(folder()); }

protected:
    void SetUp() override
    {
        Main::dbvos = DBVOsModel::create();
        pf::assets::Assets::setLibrary(std::make_shared<pf::assets::AssetLibrary>(folder()));
        AnimationFrameCache::get_singleton().clear();
        PlayTimeController::playtime = false;
    }

    void TearDown() override
    {
        PlayTimeController::playtime = false;
        AnimationFrameCache::get_singleton().clear();
        pf::assets::Assets::setLibrary(nullptr);
        Main::dbvos.reset();
    }

    // A maid in the long blue dress with red underwear, short light brown hair, a maid cap and glasses.
    static std::shared_ptr<Maid> dressedMaid()
    {
        auto maid = std::make_shared<Maid>();
        maid->outfitType = Main::dbvos->OUTFIT_TYPE->getRowCast(1);
        maid->outfitColour = Main::dbvos->OUTFIT_COLOUR->getRowCast(0);
        maid->undergarmentColour = Main::dbvos->OUTFIT_COLOUR->getRowCast(2);
        maid->hairType = Main::dbvos->HAIR_TYPE->getRowCast(0);
        maid->hairColour = Main::dbvos->HAIR_COLOUR->getRowCast(0);
        maid->hairAccessory = HairAccessoryEnum::MaidCap;
        maid->accessory = AccessoryEnum::Glasses;
        return maid;
    }

private:
    static pf::display::BitmapData skinSheet()
    {
        pf::display::BitmapData sheet(SHEET_WIDTH, SHEET_HEIGHT, true, 0);
        for (int y = 0; y < SHEET_HEIGHT; ++y)
            for (int x = 0; x < SHEET_WIDTH; ++x)
                sheet.setPixel32(x, y, skinAt(x, y));
        return sheet;
    }

    // The rectangle, in cell coordinates, painted in every cell of both grids.
    static pf::display::BitmapData layerSheet(uint32_t colour, pf::display::Rectangle area)
    {
        pf::display::BitmapData sheet(SHEET_WIDTH, SHEET_HEIGHT, true, 0);
        for (int cell = 0; cell < 16; ++cell)
            sheet.fillRect({ cell % 4 * 64 + area.x, cell / 4 * 96 + area.y, area.width, area.height }, colour);
        for (int cell = 0; cell < 4; ++cell)
            sheet.fillRect({ 256 + cell % 2 * 127 + area.x, cell / 2 * 192 + area.y, area.width, area.height }, colour);
        return sheet;
    }
};

} // namespace maid::test
