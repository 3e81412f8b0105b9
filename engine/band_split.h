// Stroking a heavy frame as horizontal bands: each band is a surface of its
// own over its rows of the one buffer, offset so that user space stays the
// frame's, and strokes the whole path. cairo's scan converter then keeps
// only the edges of its band's rows in play, which helps its caches once
// the edge lists grow large, and the bands can be stroked side by side.
//
// Where the bands are cut depends on the frame alone, never on the machine
// or the number of threads, so that a frame comes out the same everywhere.
// The bands' pixels are those of one surface except, rarely, in a few
// pixels in the rows after a band's top, by at most one of cairo's 15
// sub-rows of coverage (17 levels): its scan converter keeps edges that
// meet at one position in the order they arrived, a band's edges all
// arrive at its first row, and the order decides whether a row is sampled
// sub-row by sub-row or stepped whole.
#pragma once

#include <cairo.h>

#include <vector>

#include "engine/draw_params.h"
#include "engine/drawn_box.h"
#include <AE_Effect.h>

// How a box is stroked: band i covers the box's rows [cuts[i], cuts[i+1])
// (counted from the box's top; cuts ascending from 0 to the box's height),
// on up to this many threads (the calling one among them). Fewer than two
// bands is the plain stroke.
struct BandSplit {
    std::vector<int> cuts;
    int threads = 1;

    int bands() const { return cuts.empty() ? 1 : int(cuts.size()) - 1; }
};

// A split forced on a frame, as tests do: count bands of (nearly) equal
// height, on threads.
struct ForcedBands {
    int count = 1;
    int threads = 1;
};

// forced's bands over height rows (no more bands than rows).
BandSplit equalBands(const ForcedBands& forced, int height);

// The split for p's strokes of mainPath (a copy of the path p->cr holds,
// null: none) over box: one band below the cost where the bands paid on
// this machine's measurements; above it, more bands the heavier the frame,
// cut where each holds about the same share of the estimated work (edges
// crowded together, as where a fan's lines meet, cost the most), on as
// many threads as the hardware has, up to one per band.
BandSplit chooseBandSplit(const myParams& p, const cairo_path_t* mainPath, const PixelBox& box);

// Whether a frame may be split: not with handles (cairo strokes onto a
// surface it knows untouched by another route that rounds differently, so
// the handles would come out differently in a band the lines left alone
// than on the one surface the lines touched elsewhere).
bool splittable(const myParams& p);

// Strokes p's main path (a copy of what p->cr held, null: none) into
// surface, an image surface of box, in split's bands on up to
// split.threads threads; each band strokes a copy of the record, which is
// copied back into *p (keeping p's own contexts) when all are done.
// Requires p->handlesEnable off and split.cuts ascending from 0 to the
// box's height.
// Throws what strokeFrame throws, for the first band (from the top) that
// failed; every band has finished by then. Threads that cannot be started
// leave their bands to the others.
void strokeInBands(myParams* p, PF_ParamDef* const params[], cairo_surface_t* surface, const PixelBox& box,
                   const cairo_path_t* mainPath, const BandSplit& split);
