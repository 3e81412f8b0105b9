// Cheap estimates of what cairo's scan converter will spend on a frame's
// strokes, from the built path before it is stroked: in total, to decide
// whether splitting the frame into bands pays, and row by row, to cut the
// bands where each holds a like share of the work.
#pragma once

#include <cairo.h>

#include <vector>

#include "engine/draw_params.h"
#include "engine/drawn_box.h"

// What scan-converting p's strokes costs: for each stroke, the edges it
// will make (two sides per line and the pen's edges for each cap) times the
// rows each of them covers, in edge-rows, several times that when dashed.
// mainPath is a copy of the path p->cr holds (null: nothing to stroke);
// rows no taller than boxHeight.
double strokeCost(const myParams& p, const cairo_path_t* mainPath, int boxHeight);

// Rows of the box per entry of rowBinCosts.
inline constexpr int kCostBinRows = 4;

// The relative cost of each kCostBinRows rows of box (from its top; the
// last entry may cover fewer), for p's strokes of mainPath (as above). In
// each stroke and each stretch of rows, n pieces of line within one column
// of 32 pixels cost about n^1.5: edges that crowd together cross and are
// sorted again on every sample row, which is where a heavy frame's time
// goes (where a fan's lines meet, say); lines spread apart cost about
// their number. The path's control polygons stand for its
// curves.
std::vector<double> rowBinCosts(const myParams& p, const cairo_path_t* mainPath, const PixelBox& box);
