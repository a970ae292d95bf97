#pragma once

#include "Canvas.h"

#include <functional>

namespace assetgen {

enum class Facing { South, East, West, North };

// An arm's bend: angles from hanging straight down, positive away from the body (or forward, seen from the side).
struct Arm {
    double shoulder { 0.15 };
    double elbow { 0.1 };
};

// The one body every layer is drawn on: where the head, limbs and hem are in one cell.
// Units are those of a walk cell (64 by 96); a pose cell draws the same body at twice the size.
struct Rig {
    Facing facing { Facing::South };
    double bob { 0 }; // upper body lift, negative is up
    double stride { 0 }; // leg swing, -1 to 1
    Arm left; // the figure's left arm: the viewer's right when she faces south
    Arm right;
    double dip { 0 }; // knees bent for a curtsey

    static Rig walk(int frame);
    static Rig pose(int pose);
};

enum class HairStyle { Short, Long, Ponytail, Bobble, Bald, Bun };
enum class Garment { LongDress, ShortDress, Underwear, Gown, Suit };
enum class HairAccessory { MaidBand, MaidCap, MaidRibbon, RedRibbon, YellowRibbon };

// Layer painters; each draws on the rig in cell units at the context's current transform.
void paintSkin(cairo_t* cr, const Rig& rig, Colour skin = Colour::hex(0xFCDCC4));
void paintGarment(cairo_t* cr, const Rig& rig, Garment garment, Colour base);
void paintHair(cairo_t* cr, const Rig& rig, HairStyle style, Colour base);
void paintHairAccessory(cairo_t* cr, const Rig& rig, HairAccessory accessory);
void paintGlasses(cairo_t* cr, const Rig& rig);

// A layer sheet: walk grid of 4 by 4 cells of 64 by 96 at (0, 0), rows facing south, east, west and north,
// and pose grid of 2 by 2 cells of 127 by 192 at x 256. The painter is called once per cell.
constexpr int kSheetWidth = 510;
constexpr int kSheetHeight = 384;
void paintSheet(cairo_t* cr, const std::function<void(cairo_t*, const Rig&)>& painter);

} // namespace assetgen
