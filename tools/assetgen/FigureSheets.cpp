/*
 * Registers every figure layer sheet in the catalogue: one skin sheet, 36 hair sheets (four styles
 * by nine colours), 15 outfit sheets (three garments by five colours), five hair accessory sheets
 * and one glasses sheet, all kSheetWidth by kSheetHeight. Each entry pairs an output path with a
 * closure that the catalogue calls later on a Canvas. That closure hands a per-cell layer painter
 * to paintSheet. Hair and outfit variants are all drawn in one base colour, and the canvas is then
 * passed to recolour with the variant's colour.
 */
#include "Catalogue.h"
#include "Figure.h"
#include "Palette.h"
#include "Recolour.h"

namespace assetgen {

namespace {

struct Variant {
    const char* word;
    Colour colour;
};

// The path words of the hair and outfit tables, each with the colour its pictures are drawn in.
constexpr Variant kHairColours[] = { { "lightbrown", palette::hairBase }, { "golden", Colour::hex(0xE3B04B) },
    { "blonde", Colour::hex(0xF1DA8E) }, { "darkbrown", Colour::hex(0x6B4128) }, { "black", Colour::hex(0x34303C) },
    { "grey", Colour::hex(0xA9A7B0) }, { "red", Colour::hex(0xC8482E) }, { "ultrawhite", Colour::hex(0xF3F0F7) },
    { "ultrapink", Colour::hex(0xF59AC9) } };

constexpr Variant kOutfitColours[] = { { "blue", Colour::hex(0x3F6FB8) }, { "green", Colour::hex(0x4C8A46) },
    { "red", Colour::hex(0xB8323C) }, { "black", Colour::hex(0x35303D) }, { "purple", Colour::hex(0x7B4BA3) } };

struct HairType {
    const char* word;
    HairStyle style;
};
constexpr HairType kHairTypes[] = { { "short", HairStyle::Short }, { "long", HairStyle::Long },
    { "ponytail", HairStyle::Ponytail }, { "bobble", HairStyle::Bobble } };

struct OutfitType {
    const char* word;
    Garment garment;
};
constexpr OutfitType kOutfitTypes[]
    = { { "underwear", Garment::Underwear }, { "long", Garment::LongDress }, { "short", Garment::ShortDress } };

struct AccessoryFile {
    const char* file;
    HairAccessory accessory;
};
constexpr AccessoryFile kHairAccessories[] = { { "accessory_maid_band.png", HairAccessory::MaidBand },
    { "accessory_maid_cap.png", HairAccessory::MaidCap }, { "accessory_maid_ribbon.png", HairAccessory::MaidRibbon },
    { "accessory_red_ribbon.png", HairAccessory::RedRibbon },
    { "accessory_yellow_ribbon.png", HairAccessory::YellowRibbon } };

// Used for sheets with no recolour step. The layer is moved into the stored closure, so the
// catalogue entry owns it and can run it after this call returns.
void addSheet(Catalogue& catalogue, std::string path, std::function<void(cairo_t*, const Rig&)> layer)
{
    catalogue.push_back({ std::move(path), kSheetWidth, kSheetHeight,
        [layer = std::move(layer)](const Canvas& canvas) { paintSheet(canvas.cr(), layer); } });
}

} // namespace

void addFigureSheets(Catalogue& catalogue)
{
    addSheet(catalogue, "img/skin/skin_pale.png", [](cairo_t* cr, const Rig& rig) { paintSkin(cr, rig); });
    for (const auto& type : kHairTypes) {
        for (const auto& colour : kHairColours) {
            // The path is hair_<colour>_<style>, so golden and short give
            // img/hair/hair_golden_short.png. Style and target are captured by copy because the
            // closure runs when the catalogue is rendered, long after this loop.
            catalogue.push_back({ std::string("img/hair/hair_") + colour.word + "_" + type.word + ".png", kSheetWidth,
                kSheetHeight, [style = type.style, target = colour.colour](const Canvas& canvas) {
                    paintSheet(canvas.cr(),
                        [style](cairo_t* cr, const Rig& rig) { paintHair(cr, rig, style, palette::hairBase); });
                    // recolour runs after paintSheet on the same canvas. It gets the base colour
                    // the hair was just drawn in and the variant's target. For lightbrown both are
                    // palette::hairBase.
                    recolour(canvas, palette::hairBase, target);
                } });
        }
    }
    for (const auto& type : kOutfitTypes) {
        for (const auto& colour : kOutfitColours) {
            catalogue.push_back({ std::string("img/outfit/outfit_") + colour.word + "_" + type.word + ".png",
                kSheetWidth, kSheetHeight, [garment = type.garment, target = colour.colour](const Canvas& canvas) {
                    paintSheet(canvas.cr(), [garment](cairo_t* cr, const Rig& rig) {
                        paintGarment(cr, rig, garment, palette::outfitBase);
                    });
                    recolour(canvas, palette::outfitBase, target);
                } });
        }
    }
    for (const auto& accessory : kHairAccessories) {
        // These sheets keep the colours paintHairAccessory draws them in, with no recolour step.
        addSheet(catalogue, std::string("img/hair_accessory/") + accessory.file,
            [which = accessory.accessory](cairo_t* cr, const Rig& rig) { paintHairAccessory(cr, rig, which); });
    }
    addSheet(
        catalogue, "img/accessory/accessory_glasses.png", [](cairo_t* cr, const Rig& rig) { paintGlasses(cr, rig); });
}

} // namespace assetgen
