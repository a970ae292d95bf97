#pragma once

#include "Canvas.h"

namespace assetgen {

// Motifs shared by several pictures, each drawn in the art set's ink and palette.
void manor(cairo_t* cr, double centreX, double groundY, double scale);
void flower(cairo_t* cr, double x, double y, double size, Colour petals);
void diamondFlower(cairo_t* cr, double x, double y, double size, Colour colour);
void teacup(cairo_t* cr, double x, double y, double scale);
void hedge(cairo_t* cr, double x, double y, double size);
void heart(cairo_t* cr, double x, double y, double size, Colour colour);
void heartPath(cairo_t* cr, double x, double y, double size);
// A heraldic shield outline, top edge centred on (centreX, top).
void shieldPath(cairo_t* cr, double centreX, double top, double width, double height);
void star(cairo_t* cr, double x, double y, double outer, double inner, int points);
// A repeatable scattered number in [0, 1) for the i-th decoration, so pictures come out the same on every build.
double scatter(int i, int salt);
// Text centred on a point, in the named font family and pixel size, filled in the colour and inked.
void centredText(cairo_t* cr, const char* text, double x, double y, const char* family, double size, Colour colour);

} // namespace assetgen
