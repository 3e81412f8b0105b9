#include "engine/drawn_box.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// The direction of travel along a path, not normalised.
struct Direction {
    double x = 0.0;
    double y = 0.0;
    bool none() const { return x == 0.0 && y == 0.0; }
};

Direction from(const cairo_path_data_t& a, const cairo_path_data_t& b) {
    return {b.point.x - a.point.x, b.point.y - a.point.y};
}

// The first of the directions that has a length, or none.
Direction firstOf(std::initializer_list<Direction> directions) {
    for (const Direction& d : directions) {
        if (!d.none()) return d;
    }
    return {};
}

// A box of points in user space, grown point by point.
struct Extents {
    double x0, y0, x1, y1;
    void add(double x, double y, double radius) {
        x0 = std::min(x0, x - radius);
        y0 = std::min(y0, y - radius);
        x1 = std::max(x1, x + radius);
        y1 = std::max(y1, y + radius);
    }
};

// Adds what the miter join at point v, turning from direction in to out,
// paints beyond half the width around v: the tip, (half / cos(phi / 2))
// out along the bisector of the turn's outer side when phi is the turn.
// Past the miter limit cairo bevels, within half the width. A direction of
// no length is not known: the limit all round, to be safe, as near the
// limit itself.
void addMiter(Extents& e, const cairo_path_data_t& v, Direction in, Direction out, double half, double miterLimit) {
    if (in.none() || out.none()) return e.add(v.point.x, v.point.y, half * miterLimit);
    const double inLength = std::hypot(in.x, in.y);
    const double outLength = std::hypot(out.x, out.y);
    const double cosine = (in.x * out.x + in.y * out.y) / (inLength * outLength);
    const double halfTurnCosine = std::sqrt(std::max(0.0, (1.0 + cosine) / 2.0));
    const double ratio = halfTurnCosine > 0.0 ? 1.0 / halfTurnCosine : HUGE_VAL;
    if (ratio > miterLimit * 1.01) return;  // beveled
    if (ratio >= miterLimit * 0.99) return e.add(v.point.x, v.point.y, half * miterLimit);
    const Direction outward{in.x / inLength - out.x / outLength, in.y / inLength - out.y / outLength};
    const double outwardLength = std::hypot(outward.x, outward.y);
    if (outwardLength < 1e-9) return;  // straight on: no tip
    const double tip = half * ratio / outwardLength;
    e.add(v.point.x + outward.x * tip, v.point.y + outward.y * tip, 0.0);
}

// Adds the tips of path's miter joins. A curve leaves its start towards
// its first control point that differs from it, and arrives from its last
// such one. A closed sub-path counts as reaching the limit around its
// first and last points.
void addMiters(Extents& e, const cairo_path_t* path, double half, double miterLimit) {
    cairo_path_data_t start{};
    cairo_path_data_t current{};
    Direction arriving;   // of the segment that ended at current
    bool joins = false;   // whether a segment ended at current, so that the next one joins it
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* d = &path->data[i];
        Direction leaving;
        Direction arrivingAtEnd;
        cairo_path_data_t end{};
        switch (d->header.type) {
            case CAIRO_PATH_MOVE_TO:
                start = current = d[1];
                joins = false;
                continue;
            case CAIRO_PATH_LINE_TO:
                end = d[1];
                leaving = arrivingAtEnd = from(current, end);
                break;
            case CAIRO_PATH_CURVE_TO:
                end = d[3];
                leaving = firstOf({from(current, d[1]), from(current, d[2]), from(current, d[3])});
                arrivingAtEnd = firstOf({from(d[2], d[3]), from(d[1], d[3]), from(current, d[3])});
                break;
            case CAIRO_PATH_CLOSE_PATH:
                e.add(current.point.x, current.point.y, half * miterLimit);
                e.add(start.point.x, start.point.y, half * miterLimit);
                joins = false;  // cairo starts the next sub-path with a move
                continue;
        }
        if (joins) addMiter(e, current, arriving, leaving, half, miterLimit);
        arriving = arrivingAtEnd;
        current = end;
        joins = true;
    }
}

// The pixels stroking cr's path with a line of width can paint. Within one
// segment, curves included, cairo keeps the outline within half the width
// of the path (it rounds sharp turns inside a curve); caps reach half the
// width (square ones, at their corners, half the width times sqrt 2); round
// and bevel joins stay within half the width, miters as addMiter says.
// path is a copy of cr's path; without it (null, or a failed copy) every
// join may reach the miter limit.
void addStroke(PixelBox& box, cairo_t* cr, const cairo_path_t* path, double width) {
    if (cr == nullptr || !cairo_has_current_point(cr)) return;
    Extents e{};
    cairo_path_extents(cr, &e.x0, &e.y0, &e.x1, &e.y1);
    const double half = width / 2;
    const bool miters = cairo_get_line_join(cr) == CAIRO_LINE_JOIN_MITER;
    const bool pathKnown = path != nullptr && path->status == CAIRO_STATUS_SUCCESS;
    double reach = cairo_get_line_cap(cr) == CAIRO_LINE_CAP_SQUARE ? half * std::sqrt(2.0) : half;
    if (miters && !pathKnown) reach = std::max(reach, half * cairo_get_miter_limit(cr));
    e = {e.x0 - reach, e.y0 - reach, e.x1 + reach, e.y1 + reach};
    if (miters && pathKnown) addMiters(e, path, half, cairo_get_miter_limit(cr));

    // cairo stores path and outline points in 24.8 fixed point and splits
    // curves by halving in it, each split rounding by up to 3/256 pixel:
    // a quarter pixel covers that. Antialiasing needs no margin: it only
    // paints pixels the outline enters.
    constexpr double kRounding = 0.25;
    // Far outside the frame or not a number: as far as it goes, to be safe.
    constexpr int kFar = 1'000'000'000;
    auto pixel = [](double v, int fallback) { return std::isfinite(v) && std::abs(v) < kFar ? int(v) : fallback; };
    const PixelBox stroke{pixel(std::floor(e.x0 - kRounding), -kFar), pixel(std::floor(e.y0 - kRounding), -kFar),
                          pixel(std::ceil(e.x1 + kRounding), kFar), pixel(std::ceil(e.y1 + kRounding), kFar)};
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
        addStroke(box, p->cr, mainPath, outlined(*p) ? outlineWidth(*p) : p->lineWidth);
    }
    if (p->handlesEnable && p->handlesOpacity > 0.0) addStroke(box, p->handlesCr, handlesPath, p->handlesWidth);
    if (box.empty()) return PixelBox{};
    box = {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, width), std::min(box.y1, height)};
    return box.empty() ? PixelBox{} : box;
}
