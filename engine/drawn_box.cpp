#include "engine/drawn_box.h"

#include <algorithm>
#include <cmath>

namespace {

// Whether a sub-path of path has two segments or more (or is closed), so
// that its stroke has joins.
bool hasJoins(const cairo_path_t* path) {
    if (path->status != CAIRO_STATUS_SUCCESS) return true;  // not known: assume so
    int segments = 0;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        switch (path->data[i].header.type) {
            case CAIRO_PATH_MOVE_TO: segments = 0; break;
            case CAIRO_PATH_LINE_TO:
            case CAIRO_PATH_CURVE_TO: ++segments; break;
            case CAIRO_PATH_CLOSE_PATH: ++segments; break;
        }
        if (segments >= 2) return true;
    }
    return false;
}

// How far past its path's extents the stroke of cr can paint, for a line
// of width. Within one segment (curves included) cairo keeps the outline
// within half the width of the path, and smooths sharp turns inside a curve
// with round fans; caps reach half the width (square ones, from their
// corners, half the width times sqrt 2); only a miter join between two
// segments reaches further, up to half the width times the miter limit.
double strokeReach(cairo_t* cr, const cairo_path_t* path, double width) {
    double factor = cairo_get_line_cap(cr) == CAIRO_LINE_CAP_SQUARE ? std::sqrt(2.0) : 1.0;
    if (cairo_get_line_join(cr) == CAIRO_LINE_JOIN_MITER && hasJoins(path)) {
        factor = std::max(factor, cairo_get_miter_limit(cr));
    }
    // cairo stores path and outline points in 24.8 fixed point and flattens
    // curves by repeated halving in it: a few 1/256 pixel outward at most.
    constexpr double kRounding = 0.25;
    return width / 2 * factor + kRounding;
}

void addStroke(PixelBox& box, cairo_t* cr, const cairo_path_t* path, double width) {
    if (cr == nullptr || path == nullptr || !cairo_has_current_point(cr)) return;
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    const double reach = strokeReach(cr, path, width);
    // Far outside the frame or not a number: as far as it goes, to be safe.
    constexpr int kFar = 1'000'000'000;
    auto pixel = [](double v, int fallback) { return std::isfinite(v) && std::abs(v) < kFar ? int(v) : fallback; };
    const PixelBox stroke{pixel(std::floor(x0 - reach), -kFar), pixel(std::floor(y0 - reach), -kFar),
                          pixel(std::ceil(x1 + reach), kFar), pixel(std::ceil(y1 + reach), kFar)};
    if (box.empty()) {
        box = stroke;
        return;
    }
    box = {std::min(box.x0, stroke.x0), std::min(box.y0, stroke.y0), std::max(box.x1, stroke.x1),
           std::max(box.y1, stroke.y1)};
}

}  // namespace

PixelBox drawnBox(const myParams* p, const cairo_path_t* mainPath, const cairo_path_t* handlesPath, int width,
                  int height) {
    PixelBox box;
    if (p->opacity > 0.0) {
        const bool outline = p->strokeEnable && p->strokeWidth > 0.0;
        addStroke(box, p->cr, mainPath, outline ? p->lineWidth + p->strokeWidth : p->lineWidth);
    }
    if (p->handlesEnable && p->handlesOpacity > 0.0) addStroke(box, p->handlesCr, handlesPath, p->handlesWidth);
    if (box.empty()) return PixelBox{};
    box = {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, width), std::min(box.y1, height)};
    return box.empty() ? PixelBox{} : box;
}
