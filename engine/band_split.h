// Stroking a heavy frame as horizontal bands: each band is a surface of its
// own over its rows of the one buffer, offset so that user space stays the
// frame's, and strokes the whole path. cairo's scan converter then keeps
// only the edges of its band's rows in play, which helps its caches once
// the edge lists grow large, and the bands can be stroked side by side.
// The pixels are byte for byte those of one surface: the paths, offsets
// and clips are all whole pixels or multiples of 1/256.
#pragma once

#include <cairo.h>

#include "engine/draw_params.h"
#include "engine/drawn_box.h"
#include <AE_Effect.h>

// How a box is stroked: in this many bands of equal height, on this many
// threads (the calling one among them). One band is the plain stroke.
struct BandSplit {
    int bands = 1;
    int threads = 1;
};

// A cheap estimate of what scan-converting p's undashed strokes costs (a
// frame with dashes is not split): for each stroke, the edges it will make
// (two sides per line and the pen's edges for each cap) times the rows
// each of them covers, in edge-rows. mainPath is a copy of the path p->cr holds (null: nothing to
// stroke); rows no taller than boxHeight.
double strokeCost(const myParams& p, const cairo_path_t* mainPath, int boxHeight);

// The split for a box of boxHeight rows whose strokes cost cost: one band
// below the cost where the bands paid on this machine's measurements,
// above it four bands per hardware thread.
BandSplit chooseBandSplit(double cost, int boxHeight);

// Whether splitting a frame keeps its bytes and may pay: not with handles
// (cairo strokes onto a surface it knows untouched by another route that
// rounds differently, so the handles would come out differently in a band
// the lines left alone than on the one surface the lines touched
// elsewhere), nor with dashes (not always the same bytes in every band,
// and every band would lay the whole pattern again).
bool splittable(const myParams& p);

// Strokes p's main path (a copy of what p->cr held, null: none) into
// surface, an image surface of box, in split.bands bands on up to
// split.threads threads; each band strokes a copy of the record, which is
// copied back into *p (keeping p's own contexts) when all are done.
// Requires p->handlesEnable off.
// Throws what strokeFrame throws, for the first band (from the top) that
// failed; every band has finished by then. Threads that cannot be started
// leave their bands to the others.
void strokeInBands(myParams* p, PF_ParamDef* const params[], cairo_surface_t* surface, const PixelBox& box,
                   const cairo_path_t* mainPath, BandSplit split);
