// Where cairo puts the dashes of a dashed stroke: the path flattened as
// cairo flattens it, and the dash pattern walked along the flattened path
// step by step as cairo walks it, so that the ends of a dash found here are
// where cairo strokes them (to cairo's 1/256 px).
#pragma once

#include <cairo.h>

#include <cstddef>
#include <optional>
#include <vector>

// One dash (on) and one gap (off), in pixels, and how far into the pattern
// each sub-path starts (offset).
struct DashPattern {
    double on = 0.0;
    double off = 0.0;
    double offset = 0.0;
};

// The pattern cairo lays when pattern is set with cairo_set_dash and a line
// of width and cap is stroked at tolerance (pixels): the offset brought into
// one period, and a period shorter than the tolerance replaced by cairo's
// two-entry stand-in of the same coverage. None when cairo strokes solid (a
// gap below its fixed-point resolution). pattern must be one cairo accepts
// (non-negative entries, not both zero).
std::optional<DashPattern> strokedPattern(const DashPattern& pattern, double width, cairo_line_cap_t cap,
                                          double tolerance);

// One element of a sub-path: a line or a cubic from the point before it.
// p holds the start point and then the element's own points (a line: 2
// points, a curve: 4), in the path's coordinates.
struct SubPathElement {
    bool curve = false;
    double p[8] = {};
};

// A sub-path as a move and the elements after it.
struct SubPath {
    double startX = 0.0;
    double startY = 0.0;
    std::vector<SubPathElement> elements;
};

// The sub-paths of path (borrowed). None when path holds a close (which
// the styles never append) or is in an error state.
std::optional<std::vector<SubPath>> subPathsOf(const cairo_path_t* path);

// One straight segment of a flattened sub-path, of non-zero length.
struct FlatSegment {
    std::size_t element = 0;  // the element it belongs to
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    double t0 = 0.0, t1 = 1.0;  // its span of the element's curve parameter
    double length = 0.0;        // as cairo measures it
    bool onCurve = false;       // false: a line (or a curve cairo strokes as one)
};

// The sub-path flattened as cairo flattens it for a dashed stroke at
// tolerance: curves split in halves in 24.8 fixed point until flat enough,
// segments of zero length dropped. The points must be multiples of 1/256
// (as every path cairo hands back is).
std::vector<FlatSegment> flattenAsCairo(const SubPath& subPath, double tolerance);

// A place on a flattened sub-path: the segment and the distance along it.
struct DashPosition {
    std::size_t segment = 0;
    double along = 0.0;
};

// One dash cairo strokes: from where it starts to where it ends (the same
// place for a dash of zero length, which a round or square cap still shows).
struct Dash {
    DashPosition from;
    DashPosition to;
};

// The dashes pattern (as strokedPattern gives it) makes on segments, in
// order. A sub-path without segments gets none; whether its dot shows is
// startsOn's.
std::vector<Dash> layDashes(const std::vector<FlatSegment>& segments, const DashPattern& pattern);

// Whether a sub-path starts inside a dash of pattern.
bool startsOn(const DashPattern& pattern);
