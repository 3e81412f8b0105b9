// Where a frame can paint: the box of pixels its strokes can touch, found
// from the built paths before they are stroked, so that only that box of
// the surface needs clearing and transferring.
#pragma once

#include <cairo.h>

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
// in the result: each path's extents widened by how far its stroke reaches
// past them, clipped to the frame. mainPath and handlesPath are copies of
// the paths p->cr and p->handlesCr hold (null: not known): their joins tell
// how far a miter reaches. Conservative, and close where the reach is met:
// round caps and drawn miters come within a pixel of the box; butt and
// square caps at path ends, and joins past the miter limit, may leave some
// slack. Empty when nothing can show: no path, or an opacity of zero.
PixelBox drawnBox(const myParams* p, const cairo_path_t* mainPath, const cairo_path_t* handlesPath, int width,
                  int height);
