/*
 * Registers four character portraits in the catalogue, each painted from a Character record by
 * paintCharacter. paintCharacter moves and scales the canvas so the figure's point (32, 93) lands
 * at the horizontal centre of the bottom edge, then paints the posed rig in layers: skin, hair,
 * garment, optional glasses, and an optional moustache in the hair colour. Each catalogue entry
 * keeps its own copy of its record inside its painter.
 */
#include "Catalogue.h"
#include "Figure.h"
#include "Palette.h"

namespace assetgen {

namespace {

// A character is drawn on the maids' body at a larger scale, feet where the portrait's shadow falls.
struct Character {
    const char* path;
    int width;
    int height;
    double scale;
    int pose;
    Garment garment;
    Colour clothes;
    HairStyle hair;
    Colour hairColour;
    bool glasses;
    bool moustache;
};

void paintCharacter(const Canvas& canvas, const Character& character)
{
    cairo_t* cr = canvas.cr();
    // Example for the young boy (110 by 140, scale 1.5): the origin moves to (55 - 48, 140 -
    // 139.5) = (7, 0.5).
    cairo_translate(cr, canvas.width() / 2.0 - 32 * character.scale, canvas.height() - 93 * character.scale);
    cairo_scale(cr, character.scale, character.scale);
    Rig rig = Rig::pose(character.pose);
    // Later layers cover earlier ones, so hair and garment must follow the skin.
    paintSkin(cr, rig);
    paintHair(cr, rig, character.hair, character.hairColour);
    paintGarment(cr, rig, character.garment, character.clothes);
    if (character.glasses)
        paintGlasses(cr, rig);
    if (character.moustache) {
        // Draws one half on each side, mirrored about x = 32, both halves starting at (32, 37).
        for (double side : { -1.0, 1.0 }) {
            cairo_move_to(cr, 32, 37);
            cairo_curve_to(cr, 32 + side * 3, 34.5, 32 + side * 7, 35.5, 32 + side * 7.5, 38.5);
            cairo_curve_to(cr, 32 + side * 5, 37.5, 32 + side * 3, 38.5, 32, 38.5);
            cairo_close_path(cr);
            fillAndInk(cr, character.hairColour);
        }
    }
}

} // namespace

void addPortraits(Catalogue& catalogue)
{
    const Character characters[] = {
        { "img/character/young_boy.png", 110, 140, 1.5, 1, Garment::Suit, Colour::hex(0x34507E), HairStyle::Short,
            Colour::hex(0x6B4128), false, false },
        { "img/character/young_girl.png", 110, 140, 1.5, 2, Garment::Gown, palette::tangerine, HairStyle::Ponytail,
            Colour::hex(0xC8482E), true, false },
        { "img/character/old_man.png", 124, 184, 1.95, 0, Garment::Suit, Colour::hex(0x6E5344), HairStyle::Bald,
            Colour::hex(0xD9D6DC), false, true },
        { "img/character/old_lady.png", 120, 168, 1.78, 0, Garment::Gown, palette::mauve, HairStyle::Bun,
            Colour::hex(0xC9C6CF), true, false },
    };
    // The lambda captures the record by value, so it stays valid after this local array is gone.
    for (const auto& character : characters)
        catalogue.push_back({ character.path, character.width, character.height,
            [character](const Canvas& canvas) { paintCharacter(canvas, character); } });
}

} // namespace assetgen
