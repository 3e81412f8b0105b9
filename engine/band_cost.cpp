#include "engine/band_cost.h"

#include <algorithm>
#include <cmath>

namespace {

// cairo's default flattening tolerance, which every frame keeps.
constexpr double kTolerance = 0.1;

// The columns in which crowded pieces of line are counted: a few line
// widths of the usual frame, so that lines far apart in a row never count
// as crowded while a fan's lines where they meet always do.
constexpr double kColumnWidth = 32.0;

// n pieces of line in one column of a stretch of rows cost n^1.5 + 10 n:
// the form and the constant fitted best (within a factor of about 1.6)
// what 32-row bands of the heaviest fan frame measured, from 18 ms far
// from where its 2000 lines meet to 3.4 s where they do.
constexpr double kCostPerPiece = 10.0;

// The edges a cap adds: cairo draws a round one with half of its pen's
// vertices, a pen fine enough to stay within the tolerance of a circle.
double capEdges(double width, A_long capStyle) {
    if (capStyle != kCapRound) return capStyle == kCapProjecting ? 3.0 : 1.0;
    const double r = width / 2.0;
    if (!(r > kTolerance)) return 2.0;
    return std::ceil(2.0 * 3.14159265358979323846 / std::acos(1.0 - kTolerance / r)) / 2.0;
}

// The index of v among count slots, v counted in slots: the nearest slot
// when v lies beyond them.
int indexIn(double v, int count) {
    if (!(v >= 0.0)) return 0;
    return v < double(count - 1) ? int(v) : count - 1;
}

// Calls side(x0, y0, x1, y1) for each side of each sub-path's control
// polygon (no shorter than the curve, and holding it), and start(x, y) as
// each sub-path begins.
template <typename Start, typename Side>
void forEachPolygonSide(const cairo_path_t* path, Start start, Side side) {
    double x = 0.0, y = 0.0;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* d = &path->data[i];
        if (d->header.type == CAIRO_PATH_MOVE_TO) {
            x = d[1].point.x;
            y = d[1].point.y;
            start(x, y);
            continue;
        }
        for (int k = 1; k < d->header.length; ++k) {
            side(x, y, d[k].point.x, d[k].point.y);
            x = d[k].point.x;
            y = d[k].point.y;
        }
    }
}

// The cost of one undashed stroke of path with a line of width.
double pathCost(const myParams& p, const cairo_path_t* path, double width, int boxHeight) {
    const double caps = 2.0 * capEdges(width, p.capStyle);
    double cost = 0.0;
    double length = 0.0, top = 0.0, bottom = 0.0;
    auto addSubPath = [&] {
        if (length <= 0.0 && bottom <= top) return;
        const double rows = std::min(double(boxHeight), (bottom - top) + width);
        cost += (2.0 + caps) * rows;
    };
    forEachPolygonSide(
        path,
        [&](double, double y) {
            addSubPath();
            length = 0.0;
            top = bottom = y;
        },
        [&](double x0, double y0, double x1, double y1) {
            length += std::hypot(x1 - x0, y1 - y0);
            top = std::min(top, y1);
            bottom = std::max(bottom, y1);
        });
    addSubPath();
    return cost;
}

// How many times an undashed stroke's cost a dashed one costs: every row
// holds dash ends, so cairo samples every row at each of its sub-rows,
// where a solid line's rows mostly take one step. Measured on a 1000-line
// fan at 3840x2160, dashes 10 and gaps 10: 2.8 s against 0.47 s.
constexpr double kDashedCost = 6.0;

// The widths p strokes its main path with: the line, and the outline
// under it.
std::vector<double> strokeWidths(const myParams& p) {
    std::vector<double> widths{p.lineWidth};
    if (outlined(p)) widths.push_back(outlineWidth(p));
    return widths;
}

// Adds to costs, bin by bin, what one stroke of path with a line of width
// costs over box.
void addStrokeBinCosts(const cairo_path_t* path, double width, const PixelBox& box, std::vector<double>& costs) {
    const int bins = int(costs.size());
    const int columns = std::max(1, int(std::ceil((box.x1 - box.x0) / kColumnWidth)));
    // Each bin's pieces per column as differences from the column before,
    // so that a side adds to a bin in two steps however wide it is: a
    // path's sides times the box's bins bound the work.
    const std::size_t stride = std::size_t(columns) + 1;
    std::vector<int> steps(std::size_t(bins) * stride, 0);
    const double reach = width / 2.0;
    auto binOf = [&](double y) { return indexIn((y - box.y0) / kCostBinRows, bins); };
    auto columnOf = [&](double x) { return indexIn((x - box.x0) / kColumnWidth, columns); };
    forEachPolygonSide(path, [](double, double) {}, [&](double x0, double y0, double x1, double y1) {
        const double top = std::min(y0, y1) - reach, bottom = std::max(y0, y1) + reach;
        const double left = std::min(x0, x1) - reach, right = std::max(x0, x1) + reach;
        if (!(bottom > box.y0 && top < box.y1 && right > box.x0 && left < box.x1)) return;
        // Where the side runs within y: its end nearest y when y lies
        // beyond it.
        auto xAt = [&](double y) {
            if (y0 == y1) return y < y0 ? std::min(x0, x1) : std::max(x0, x1);
            return x0 + std::clamp((y - y0) / (y1 - y0), 0.0, 1.0) * (x1 - x0);
        };
        for (int b = binOf(top), last = binOf(bottom); b <= last; ++b) {
            const double binTop = box.y0 + double(b) * kCostBinRows - reach;
            const double binBottom = box.y0 + double(b + 1) * kCostBinRows + reach;
            const double xa = xAt(binTop), xb = xAt(binBottom);
            int* row = &steps[std::size_t(b) * stride];
            ++row[columnOf(std::min(xa, xb) - reach)];
            --row[columnOf(std::max(xa, xb) + reach) + 1];
        }
    });
    for (int b = 0; b < bins; ++b) {
        const int* row = &steps[std::size_t(b) * stride];
        int pieces = 0;
        for (int c = 0; c < columns; ++c) {
            pieces += row[c];
            const double n = pieces;
            costs[std::size_t(b)] += n * (std::sqrt(n) + kCostPerPiece);
        }
    }
}

}  // namespace

double strokeCost(const myParams& p, const cairo_path_t* mainPath, int boxHeight) {
    if (mainPath == nullptr || mainPath->status != CAIRO_STATUS_SUCCESS) return 0.0;
    double cost = 0.0;
    for (const double width : strokeWidths(p)) cost += pathCost(p, mainPath, width, boxHeight);
    // Gaps the caps cover are joined and stroked solid, which this does not
    // tell apart: such a frame counts as dashed, and at worst gets more
    // bands than it needs.
    const bool dashed = p.dashEnable && p.dash + p.gap > 0.0;
    return dashed ? cost * kDashedCost : cost;
}

std::vector<double> rowBinCosts(const myParams& p, const cairo_path_t* mainPath, const PixelBox& box) {
    const int height = std::max(0, box.y1 - box.y0);
    std::vector<double> costs(std::size_t((height + kCostBinRows - 1) / kCostBinRows), 0.0);
    if (costs.empty() || mainPath == nullptr || mainPath->status != CAIRO_STATUS_SUCCESS) return costs;
    for (const double width : strokeWidths(p)) addStrokeBinCosts(mainPath, width, box, costs);
    return costs;
}
