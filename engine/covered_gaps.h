// Dashes whose caps already cover their gaps, drawn as one stroke: where
// the round caps of a dashed line overlap across every gap (a gap small
// against the width), the dashes of each sub-path are joined into one run
// from the first dash's start to the last dash's end and stroked undashed,
// as pieces of the path's own curves. Scan conversion then sees a few edges per line instead of a few
// per dash, which is what makes wide or tiny dashes slow.
//
// The caps of two dashes a gap g apart leave a scallop between them,
// r - sqrt(r^2 - g^2/4) deep for a line of half-width r; on a curve of
// curvature k the outer side's scallop grows as if the gap were
// g * sqrt(1 + r k). A stroke is joined only when that depth, with k
// bounded over each gap, stays within kCoveredGapDepth everywhere, and no
// curve of the path bends tighter than the half-width. A stroke any of
// whose gaps is not covered, and every butt- or square-capped one, is
// dashed by cairo as before.
#pragma once

#include <cairo.h>

#include <optional>
#include <vector>

#include "engine/dash_layout.h"

// The deepest scallop (pixels) a join may leave where the dashed stroke
// has ink: an eighth of cairo's default flattening tolerance, well inside
// the 1/15-pixel row sampling of its scan converter.
inline constexpr double kCoveredGapDepth = 1.0 / 32.0;

// How deep the scallop between two round caps of half-width r is, across a
// gap of length g on a path of curvature at most kappa (1/pixels); +inf
// when the caps do not meet.
double scallopDepth(double g, double r, double kappa);

// A dashed stroke: its pattern as cairo_set_dash takes it, line width and
// cap, and cairo's tolerance.
struct DashedStroke {
    DashPattern pattern;
    double width = 0.0;
    cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT;
    double tolerance = 0.1;
};

// The runs of a path, as cairo path data, to be stroked undashed with the
// same width and cap.
using RunPath = std::vector<cairo_path_data_t>;

// The runs of path (borrowed: a copy of the context's path) when the caps
// cover every gap of the stroke as the rules above say; no data when the
// stroke shows nothing. None when the stroke must be dashed as given: a
// gap not covered, a bend tighter than the half-width, caps other than
// round, a width below one pixel, or a path with a close. Throws
// std::bad_alloc.
std::optional<RunPath> joinCoveredGaps(const cairo_path_t* path, const DashedStroke& stroke);

// Replaces cr's path by runs.
void setRunPath(cairo_t* cr, const RunPath& runs);
