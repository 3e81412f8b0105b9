// Where a frame can paint: the box of pixels its strokes can touch, found
// from the built paths before they are stroked, so that only that box of
// the surface needs clearing and transferring.
#pragma once

#include "engine/draw_params.h"

// Pixels [x0, x1) x [y0, y1) of a frame.
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// Every pixel of a width x height frame that stroking p's paths (the main
// path with the line or the wider outline, and the handles) can change lies
// in the result: the paths' extents widened by half the widest stroke times
// the miter limit (no join or cap reaches further) and one pixel of
// antialiasing, clipped to the frame. Conservative, never tight. Empty when
// nothing can show: no path, or an opacity of zero.
PixelBox drawnBox(const myParams* p, int width, int height);
