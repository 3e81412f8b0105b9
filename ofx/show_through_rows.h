// What of the source shows in the output where the drawing is transparent
// (outside its drawn box), written a row at a time straight from the
// source: pixels [x, x + n) of row y of out (inside its bounds) from the
// same pixels of source (transparent black where it has none). Each has a
// plain path through the general pixel rules and a fast one for the
// layouts hosts hand over, which gives the same bytes.
#pragma once

#include "ofx/ofx_image.h"

// As the module shows its 8-bit layer behind a transparent pixel
// (showThroughTransparent): the source's straight pixel, transparent black
// where its alpha is 0. Both images 8-bit.
void showLayerRow(const ImageView& out, const ImageView& source, int x, int y, int n);

// As the straight-alpha "behind" of a transparent pixel over the source
// (behindStraight, written with writeUnits) leaves it, at out's depth.
void showBehindRow(const ImageView& out, const ImageView& source, int x, int y, int n);
