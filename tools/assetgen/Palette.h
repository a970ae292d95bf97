#pragma once

#include "Canvas.h"

// One palette for every picture: a warm storybook set around the interface's own plum and rose.
namespace assetgen::palette {

constexpr Colour ink = Colour::hex(0x3B2430);
constexpr Colour plum = Colour::hex(0x4E2A38);
constexpr Colour mauve = Colour::hex(0xA64D79);
constexpr Colour rose = Colour::hex(0xDAA8A8);
constexpr Colour raspberry = Colour::hex(0xC03666);
constexpr Colour cream = Colour::hex(0xFFF6E6);
constexpr Colour white = Colour::hex(0xFFFFFF);
constexpr Colour parchment = Colour::hex(0xF4E4C1);
constexpr Colour parchmentDark = Colour::hex(0xE2C99A);
constexpr Colour sky = Colour::hex(0x9DD3F2);
constexpr Colour sea = Colour::hex(0xA9D6EC);
constexpr Colour seaDeep = Colour::hex(0x7DB8DC);
constexpr Colour land = Colour::hex(0xD6E6A8);
constexpr Colour landDark = Colour::hex(0xAECB7E);
constexpr Colour forest = Colour::hex(0x6E9E4A);
constexpr Colour gold = Colour::hex(0xE5AC23);
constexpr Colour leaf = Colour::hex(0x469E06);
constexpr Colour berry = Colour::hex(0x9D0758);
constexpr Colour tangerine = Colour::hex(0xD76C31);
constexpr Colour cornflower = Colour::hex(0x467DBA);
constexpr Colour rust = Colour::hex(0x9E3406);
constexpr Colour slate = Colour::hex(0x6B6F80);
constexpr Colour stone = Colour::hex(0xC9C1B6);
constexpr Colour brick = Colour::hex(0xC2664A);
constexpr Colour roof = Colour::hex(0x8C3B4A);
constexpr Colour skin = Colour::hex(0xFCDCC4);
constexpr Colour skinShade = Colour::hex(0xEDB99A);
constexpr Colour cheek = Colour::hex(0xF49A9A);
constexpr Colour shoe = Colour::hex(0x4A3040);
constexpr Colour hairBase = Colour::hex(0xB07A4A); // light brown, the colour every hair colour derives from
constexpr Colour outfitBase = Colour::hex(0xE07B2E); // orange, the colour every outfit colour derives from

} // namespace assetgen::palette
