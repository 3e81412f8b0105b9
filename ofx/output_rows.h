// The render action's output image made from the module's drawing, row by
// row: the drawn box converted from the module's pixels, and around it what
// the module's render leaves outside its box (transparent black, or the
// source showing through), made from the source alone, so that a frame
// costs its drawn box and one pass over the pixels written.
#pragma once

#include "engine/drawn_box.h"
#include "ofx/ofx_image.h"

// What lies behind the drawing in the output.
enum class SourceBehind {
    // Nothing: transparent black around the drawn box.
    kNothing,
    // The source, composited by the module (8-bit source and output): in
    // the frame outside the drawn box the source shows through as the
    // module shows it behind a transparent pixel (showThroughTransparent);
    // outside the frame transparent black.
    kShownThrough,
    // The source, composited here at the output's depth: every pixel is the
    // straight-alpha "behind" of the drawing (transparent outside the drawn
    // box and the frame) over the source.
    kBlended,
};

// The module's drawing of the frame.
struct Drawing {
    const PF_Pixel* pixels = nullptr;  // the frame, top-down, rows packed; valid inside box
    OfxRectI frame{};                  // where the frame lies in the output's pixel space
    PixelBox box;                      // the drawn box, in frame pixels (top-down)
};

// Writes the pixels of area (inside out's bounds, y up) and no others.
// source (borrowed; read only, and only when behind is not kNothing) may
// have any bounds: where it has no pixel it counts as transparent. With
// kShownThrough both images are 8-bit.
void writeOutputRows(const ImageView& out, const OfxRectI& area, const Drawing& drawing, const ImageView* source,
                     SourceBehind behind);
