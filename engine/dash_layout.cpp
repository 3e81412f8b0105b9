#include "engine/dash_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// cairo keeps coordinates in 24.8 fixed point; a dash step that leaves
// less than half of its resolution counts as finished.
constexpr double kFixedOne = 256.0;
constexpr double kFixedError = 1.0 / (2.0 * kFixedOne);
// cairo's linear stand-in for the area a round cap adds to a dash.
constexpr double kRoundCapCoverage = 9.0 * 3.14159265358979323846 / 32.0;

// The part of a period the stroke covers, counting what caps add, as
// cairo estimates it for its stand-in pattern.
double coverage(const DashPattern& d, double width, cairo_line_cap_t cap) {
    double capScale = 0.0;
    if (cap == CAIRO_LINE_CAP_ROUND) capScale = kRoundCapCoverage;
    if (cap == CAIRO_LINE_CAP_SQUARE) capScale = 1.0;
    return std::min((d.on + capScale * std::min(d.off, width)) / (d.on + d.off), 1.0);
}

// Where in the pattern a sub-path starts: the entry (0 on, 1 off) and what
// is left of it.
struct DashState {
    double entries[2];
    int index = 0;
    bool on = true;
    double remain = 0.0;

    explicit DashState(const DashPattern& d) : entries{d.on, d.off} {
        double offset = d.offset;
        // Stops as soon as the offset reaches zero, so that an entry of
        // zero length at the start is not skipped.
        while (offset > 0.0 && offset >= entries[index]) {
            offset -= entries[index];
            on = !on;
            index = 1 - index;
        }
        remain = entries[index] - offset;
    }

    void step(double length) {
        remain -= length;
        if (remain < kFixedError) {
            index = 1 - index;
            on = !on;
            remain += entries[index];
        }
    }
};

struct FixedPoint {
    std::int32_t x;
    std::int32_t y;
    bool operator==(const FixedPoint&) const = default;
};

FixedPoint toFixed(double x, double y) {
    return {static_cast<std::int32_t>(std::lround(x * kFixedOne)), static_cast<std::int32_t>(std::lround(y * kFixedOne))};
}

double toDouble(std::int32_t v) { return v / kFixedOne; }

struct Knots {
    FixedPoint a, b, c, d;
    double t0, t1;
};

FixedPoint halfway(FixedPoint a, FixedPoint b) { return {a.x + ((b.x - a.x) >> 1), a.y + ((b.y - a.y) >> 1)}; }

// Splits s at its middle in fixed point: s keeps the first half, the
// result is the second.
Knots splitInHalves(Knots& s) {
    const FixedPoint ab = halfway(s.a, s.b), bc = halfway(s.b, s.c), cd = halfway(s.c, s.d);
    const FixedPoint abbc = halfway(ab, bc), bccd = halfway(bc, cd);
    const FixedPoint mid = halfway(abbc, bccd);
    const double tMid = (s.t0 + s.t1) / 2.0;
    const Knots second{mid, bccd, cd, s.d, tMid, s.t1};
    s = Knots{s.a, ab, abbc, mid, s.t0, tMid};
    return second;
}

// An upper bound on the squared distance of the control points from the
// chord a-d: how far the piece may stray from a straight segment.
double errorSquared(const Knots& k) {
    double bdx = toDouble(k.b.x - k.a.x), bdy = toDouble(k.b.y - k.a.y);
    double cdx = toDouble(k.c.x - k.a.x), cdy = toDouble(k.c.y - k.a.y);
    if (!(k.a == k.d)) {
        const double dx = toDouble(k.d.x - k.a.x), dy = toDouble(k.d.y - k.a.y);
        const double v = dx * dx + dy * dy;
        auto fromChord = [&](double& px, double& py) {
            const double u = px * dx + py * dy;
            if (u <= 0) return;
            if (u >= v) {
                px -= dx;
                py -= dy;
            } else {
                px -= u / v * dx;
                py -= u / v * dy;
            }
        };
        fromChord(bdx, bdy);
        fromChord(cdx, cdy);
    }
    return std::max(bdx * bdx + bdy * bdy, cdx * cdx + cdy * cdy);
}

// Collects the flattened segments of one element.
struct Flattener {
    std::vector<FlatSegment>& out;
    std::size_t element;
    FixedPoint current;
    double currentT;
    bool onCurve;

    void lineTo(FixedPoint to, double t) {
        if (to == current) return;
        const double x0 = toDouble(current.x), y0 = toDouble(current.y);
        const double x1 = toDouble(to.x), y1 = toDouble(to.y);
        out.push_back({element, x0, y0, x1, y1, currentT, t, std::hypot(x1 - x0, y1 - y0), onCurve});
        current = to;
        currentT = t;
    }

    void decompose(Knots& s, double toleranceSquared) {
        if (errorSquared(s) < toleranceSquared) return lineTo(s.a, s.t0);
        Knots second = splitInHalves(s);
        decompose(s, toleranceSquared);
        decompose(second, toleranceSquared);
    }
};

// cairo draws a curve whose tangents both vanish, or that has no direction
// at either end, as a straight line to its end.
bool strokedAsLine(FixedPoint a, FixedPoint b, FixedPoint c, FixedPoint d) {
    if (a == b && c == d) return true;
    if (a == b && a == c && a == d) return true;
    return c == d && b == d;
}

}  // namespace

std::optional<DashPattern> strokedPattern(const DashPattern& pattern, double width, cairo_line_cap_t cap,
                                          double tolerance) {
    const double period = pattern.on + pattern.off;
    if (pattern.off < kFixedError) return std::nullopt;  // cairo strokes it solid
    DashPattern laid = pattern;
    laid.offset = std::fmod(pattern.offset, period);
    if (laid.offset < 0.0) laid.offset += period;
    if (laid.offset <= 0.0) laid.offset = 0.0;  // no -0
    if (period >= tolerance) return laid;

    // A period below the tolerance is laid as one of the tolerance's
    // length with the same coverage, starting on or off as the original.
    const double cover = coverage(laid, width, cap);
    double on = 0.0;
    switch (cap) {
        case CAIRO_LINE_CAP_ROUND:
            on = std::max(tolerance * (cover - kRoundCapCoverage) / (1.0 - kRoundCapCoverage),
                          tolerance * cover - kRoundCapCoverage * width);
            break;
        case CAIRO_LINE_CAP_SQUARE: on = std::max(0.0, tolerance * cover - width); break;
        default: on = tolerance * cover; break;
    }
    const DashState start(laid);
    return DashPattern{on, tolerance - on, start.on ? 0.0 : on};
}

std::optional<std::vector<SubPath>> subPathsOf(const cairo_path_t* path) {
    if (path == nullptr || path->status != CAIRO_STATUS_SUCCESS) return std::nullopt;
    std::vector<SubPath> subPaths;
    double x = 0.0, y = 0.0;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* d = &path->data[i];
        switch (d->header.type) {
            case CAIRO_PATH_MOVE_TO:
                x = d[1].point.x;
                y = d[1].point.y;
                subPaths.push_back({x, y, {}});
                break;
            case CAIRO_PATH_LINE_TO:
                if (subPaths.empty()) return std::nullopt;
                subPaths.back().elements.push_back({false, {x, y, d[1].point.x, d[1].point.y}});
                x = d[1].point.x;
                y = d[1].point.y;
                break;
            case CAIRO_PATH_CURVE_TO:
                if (subPaths.empty()) return std::nullopt;
                subPaths.back().elements.push_back(
                    {true, {x, y, d[1].point.x, d[1].point.y, d[2].point.x, d[2].point.y, d[3].point.x, d[3].point.y}});
                x = d[3].point.x;
                y = d[3].point.y;
                break;
            case CAIRO_PATH_CLOSE_PATH: return std::nullopt;
        }
    }
    return subPaths;
}

std::vector<FlatSegment> flattenAsCairo(const SubPath& subPath, double tolerance) {
    std::vector<FlatSegment> segments;
    FixedPoint current = toFixed(subPath.startX, subPath.startY);
    for (std::size_t e = 0; e < subPath.elements.size(); ++e) {
        const SubPathElement& element = subPath.elements[e];
        Flattener flat{segments, e, current, 0.0, false};
        if (!element.curve) {
            flat.lineTo(toFixed(element.p[2], element.p[3]), 1.0);
        } else {
            const FixedPoint end = toFixed(element.p[6], element.p[7]);
            Knots k{current, toFixed(element.p[2], element.p[3]), toFixed(element.p[4], element.p[5]), end, 0.0, 1.0};
            if (!strokedAsLine(k.a, k.b, k.c, k.d)) {
                flat.onCurve = true;
                flat.decompose(k, tolerance * tolerance);
            }
            flat.lineTo(end, 1.0);
        }
        current = flat.current;
    }
    return segments;
}

std::vector<Dash> layDashes(const std::vector<FlatSegment>& segments, const DashPattern& pattern) {
    std::vector<Dash> dashes;
    DashState state(pattern);
    bool open = false;
    for (std::size_t s = 0; s < segments.size(); ++s) {
        const double length = segments[s].length;
        double remain = length;
        double along = 0.0;
        while (remain != 0.0) {
            const double step = std::min(state.remain, remain);
            remain -= step;
            const double end = length - remain;
            if (state.on) {
                if (!open) dashes.push_back({{s, along}, {s, end}});
                dashes.back().to = {s, end};
                open = true;
            } else {
                open = false;
            }
            state.step(step);
            along = end;
        }
    }
    // A dash that starts just where the sub-path ends still shows its caps.
    if (state.on && !open && !segments.empty()) {
        const DashPosition end{segments.size() - 1, segments.back().length};
        dashes.push_back({end, end});
    }
    return dashes;
}

bool startsOn(const DashPattern& pattern) { return DashState(pattern).on; }
