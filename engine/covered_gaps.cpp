#include "engine/covered_gaps.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "engine/cubic.h"

namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

struct Vec {
    double x, y;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator*(double s, Vec a) { return {s * a.x, s * a.y}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
double norm(Vec a) { return std::hypot(a.x, a.y); }

// The distance from the origin to segment a-b.
double distanceToSegment(Vec a, Vec b) {
    const Vec ab = b - a;
    const double lengthSquared = dot(ab, ab);
    const double u = lengthSquared > 0.0 ? std::clamp(-dot(a, ab) / lengthSquared, 0.0, 1.0) : 0.0;
    return norm(a + u * ab);
}

// The distance from the origin to triangle a, b, c (0 inside it).
double distanceToTriangle(Vec a, Vec b, Vec c) {
    const double d1 = cross(b - a, Vec{0, 0} - a), d2 = cross(c - b, Vec{0, 0} - b), d3 = cross(a - c, Vec{0, 0} - c);
    const bool inside = (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
    if (inside) return 0.0;
    return std::min({distanceToSegment(a, b), distanceToSegment(b, c), distanceToSegment(c, a)});
}

// An upper bound on the curvature |B' x B''| / |B'|^3 of a cubic between
// parameters u and v. B' x B'' is a quadratic in t (the cubic terms
// cancel), so its largest size is at an end or at its vertex; B' over
// [u, v] is a quadratic Bezier whose control triangle holds it, so no B'
// is shorter than the triangle's distance from the origin. Unbounded where
// the triangle reaches the origin (a cusp).
double curvatureBound(const SubPathElement& curve, double u, double v) {
    const double* q = curve.p;
    double k[8];
    calcCubicParameters(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], k);
    const Vec a{k[0], k[1]}, b{k[2], k[3]}, c{k[4], k[5]};
    auto first = [&](double t) { return 3.0 * t * t * a + 2.0 * t * b + c; };
    auto second = [&](double t) { return 6.0 * t * a + 2.0 * b; };
    const Vec p0 = first(u), p2 = first(v);
    const Vec p1 = p0 + ((v - u) / 2.0) * second(u);
    const double slowest = distanceToTriangle(p0, p1, p2);
    if (!(slowest > 0.0)) return kUnbounded;
    // B' x B'' = -6 (a x b) t^2 + 6 (c x a) t + 2 (c x b)
    const double qa = -6.0 * cross(a, b), qb = 6.0 * cross(c, a), qc = 2.0 * cross(c, b);
    auto turning = [&](double t) { return std::fabs((qa * t + qb) * t + qc); };
    double bend = std::max(turning(u), turning(v));
    if (qa != 0.0) {
        const double vertex = -qb / (2.0 * qa);
        if (u < vertex && vertex < v) bend = std::max(bend, turning(vertex));
    }
    return bend / (slowest * slowest * slowest);
}

// The direction an element leaves its start in and arrives at its end in:
// for a curve, towards its first control point that differs from the
// start, and from its last one that differs from the end.
Vec leaving(const SubPathElement& e) {
    const Vec start{e.p[0], e.p[1]};
    const int points = e.curve ? 4 : 2;
    for (int i = 1; i < points; ++i) {
        const Vec d = Vec{e.p[2 * i], e.p[2 * i + 1]} - start;
        if (d.x != 0.0 || d.y != 0.0) return d;
    }
    return {0, 0};
}
Vec arriving(const SubPathElement& e) {
    const int points = e.curve ? 4 : 2;
    const Vec end{e.p[2 * points - 2], e.p[2 * points - 1]};
    for (int i = points - 2; i >= 0; --i) {
        const Vec d = end - Vec{e.p[2 * i], e.p[2 * i + 1]};
        if (d.x != 0.0 || d.y != 0.0) return d;
    }
    return {0, 0};
}

// The angle a path turns through where one element meets the next.
double turn(const SubPathElement& from, const SubPathElement& to) {
    const Vec in = arriving(from), out = leaving(to);
    return std::atan2(std::fabs(cross(in, out)), dot(in, out));
}

void addElement(RunPath& runs, cairo_path_data_type_t type, std::initializer_list<Vec> points) {
    cairo_path_data_t header;
    header.header.type = type;
    header.header.length = static_cast<int>(points.size()) + 1;
    runs.push_back(header);
    for (const Vec& v : points) {
        cairo_path_data_t point;
        point.point.x = v.x;
        point.point.y = v.y;
        runs.push_back(point);
    }
}

// One flattened sub-path and what its gaps are measured against.
class FlatSubPath {
public:
    FlatSubPath(const SubPath& subPath, double tolerance)
        : subPath_(subPath), segments_(flattenAsCairo(subPath, tolerance)), kappa_(segments_.size(), -1.0) {
        double sum = 0.0;
        startOf_.reserve(segments_.size());
        for (const FlatSegment& s : segments_) {
            startOf_.push_back(sum);
            sum += s.length;
        }
    }

    const std::vector<FlatSegment>& segments() const { return segments_; }

    double distance(const DashPosition& at) const { return startOf_[at.segment] + at.along; }

    // A bound on the curvature between two places, a kink where one
    // element meets the next counting as the curvature that turns a gap
    // of g by the same angle (it deepens the scallop as much as g * angle / 2).
    double curvature(const DashPosition& from, const DashPosition& to, double g) {
        double bound = 0.0;
        for (std::size_t s = from.segment; s <= to.segment; ++s) {
            bound = std::max(bound, segmentCurvature(s));
            if (s > from.segment && segments_[s].element != segments_[s - 1].element) {
                const double angle = turn(subPath_.elements[segments_[s - 1].element], subPath_.elements[segments_[s].element]);
                if (angle > 0.0) bound = std::max(bound, g > 0.0 ? 4.0 * angle / g : kUnbounded);
            }
        }
        return bound;
    }

    // A bound on the curvature anywhere along the sub-path.
    double curvature() {
        double bound = 0.0;
        for (std::size_t s = 0; s < segments_.size(); ++s) bound = std::max(bound, segmentCurvature(s));
        return bound;
    }

    // Appends the run from one place to another to runs: a move to its
    // start, then each element it crosses, cut where it starts and ends.
    // Curves are cut at the parameter the place has on the flattened
    // segment; whole elements are copied as they are.
    void appendRun(const DashPosition& from, const DashPosition& to, RunPath& runs) const {
        const std::size_t first = segments_[from.segment].element, last = segments_[to.segment].element;
        for (std::size_t e = first; e <= last; ++e) {
            const SubPathElement& element = subPath_.elements[e];
            const bool cutStart = e == first, cutEnd = e == last;
            if (!cutStart && !cutEnd) {
                if (element.curve) {
                    addElement(runs, CAIRO_PATH_CURVE_TO, {{element.p[2], element.p[3]}, {element.p[4], element.p[5]}, {element.p[6], element.p[7]}});
                } else {
                    addElement(runs, CAIRO_PATH_LINE_TO, {{element.p[2], element.p[3]}});
                }
                continue;
            }
            if (segments_[cutStart ? from.segment : to.segment].onCurve) {
                const double t0 = cutStart ? parameter(from) : 0.0, t1 = cutEnd ? parameter(to) : 1.0;
                const curveCoords q = cubicPiece(element.p, t0, t1);
                if (cutStart) addElement(runs, CAIRO_PATH_MOVE_TO, {{q.x0, q.y0}});
                addElement(runs, CAIRO_PATH_CURVE_TO, {{q.x1, q.y1}, {q.x2, q.y2}, {q.x3, q.y3}});
            } else {
                const Vec start = cutStart ? pointAt(from) : Vec{element.p[0], element.p[1]};
                const Vec end = cutEnd ? pointAt(to) : endOf(element);
                if (cutStart) addElement(runs, CAIRO_PATH_MOVE_TO, {start});
                addElement(runs, CAIRO_PATH_LINE_TO, {end});
            }
        }
    }

private:
    double segmentCurvature(std::size_t s) {
        if (kappa_[s] < 0.0) {
            const FlatSegment& segment = segments_[s];
            kappa_[s] = segment.onCurve ? curvatureBound(subPath_.elements[segment.element], segment.t0, segment.t1) : 0.0;
        }
        return kappa_[s];
    }

    double parameter(const DashPosition& at) const {
        const FlatSegment& s = segments_[at.segment];
        return s.t0 + (at.along / s.length) * (s.t1 - s.t0);
    }

    // As cairo places a dash end: along the segment's direction from its start.
    Vec pointAt(const DashPosition& at) const {
        const FlatSegment& s = segments_[at.segment];
        return {s.x0 + (s.x1 - s.x0) / s.length * at.along, s.y0 + (s.y1 - s.y0) / s.length * at.along};
    }

    static Vec endOf(const SubPathElement& e) { return e.curve ? Vec{e.p[6], e.p[7]} : Vec{e.p[2], e.p[3]}; }

    const SubPath& subPath_;
    std::vector<FlatSegment> segments_;
    std::vector<double> startOf_;
    std::vector<double> kappa_;  // per segment, computed when a gap first needs it (-1: not yet)
};

}  // namespace

double scallopDepth(double g, double r, double kappa) {
    const double reach = (1.0 + r * kappa) * g * g / 4.0;
    if (!(reach < r * r)) return kUnbounded;
    return r - std::sqrt(r * r - reach);
}

std::optional<RunPath> joinCoveredGaps(const cairo_path_t* path, const DashedStroke& stroke) {
    // Below a pixel the dashes cost little, and cairo's pen can shrink to
    // a point that draws no curve at all.
    constexpr double kNarrowest = 1.0;
    if (stroke.cap != CAIRO_LINE_CAP_ROUND || !(stroke.width >= kNarrowest)) return std::nullopt;
    // A negative entry is cairo's to refuse.
    if (!(stroke.pattern.on >= 0.0 && stroke.pattern.off >= 0.0)) return std::nullopt;
    const double r = stroke.width / 2.0;
    // Where a curve bends within about the half-width, cairo's dashed and
    // solid strokes already part by up to its tolerance (the first strokes
    // the flattened segments with round joins, the second offsets the
    // curve itself): such strokes stay dashed.
    constexpr double kTightestBend = 1.0;
    const std::optional<DashPattern> laid = strokedPattern(stroke.pattern, stroke.width, stroke.cap, stroke.tolerance);
    if (!laid) return std::nullopt;  // cairo strokes it solid: nothing to gain
    // Every gap is at most as long as the pattern's: a stroke whose caps
    // cannot cover that on a straight line needs no walk.
    if (!(scallopDepth(laid->off, r, 0.0) <= kCoveredGapDepth)) return std::nullopt;

    const auto subPaths = subPathsOf(path);
    if (!subPaths) return std::nullopt;
    RunPath runs;
    for (const SubPath& subPath : *subPaths) {
        FlatSubPath flat(subPath, stroke.tolerance);
        if (flat.segments().empty()) {
            // A sub-path of no length: a dot where the pattern starts on,
            // dashed or not.
            if (!subPath.elements.empty() && startsOn(*laid)) {
                const Vec at{subPath.startX, subPath.startY};
                addElement(runs, CAIRO_PATH_MOVE_TO, {at});
                addElement(runs, CAIRO_PATH_LINE_TO, {at});
            }
            continue;
        }
        if (!(r * flat.curvature() <= kTightestBend)) return std::nullopt;
        const std::vector<Dash> dashes = layDashes(flat.segments(), *laid);
        if (dashes.empty()) continue;
        for (std::size_t i = 1; i < dashes.size(); ++i) {
            const DashPosition& from = dashes[i - 1].to;
            const DashPosition& to = dashes[i].from;
            const double g = flat.distance(to) - flat.distance(from);
            if (!(scallopDepth(g, r, flat.curvature(from, to, g)) <= kCoveredGapDepth)) return std::nullopt;
        }
        flat.appendRun(dashes.front().from, dashes.back().to, runs);
    }
    return runs;
}

void setRunPath(cairo_t* cr, const RunPath& runs) {
    cairo_path_t path{CAIRO_STATUS_SUCCESS, const_cast<cairo_path_data_t*>(runs.data()), static_cast<int>(runs.size())};
    cairo_new_path(cr);
    cairo_append_path(cr, &path);
}
