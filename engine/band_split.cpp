#include "engine/band_split.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/frame.h"
#include "engine/stroke.h"

namespace {

// cairo's default flattening tolerance, which every frame keeps.
constexpr double kTolerance = 0.1;

// The edges a cap adds: cairo draws a round one with half of its pen's
// vertices, a pen fine enough to stay within the tolerance of a circle.
double capEdges(double width, A_long capStyle) {
    if (capStyle != kCapRound) return capStyle == kCapProjecting ? 3.0 : 1.0;
    const double r = width / 2.0;
    if (!(r > kTolerance)) return 2.0;
    return std::ceil(2.0 * 3.14159265358979323846 / std::acos(1.0 - kTolerance / r)) / 2.0;
}

// The cost of one undashed stroke of path with a line of width.
double pathCost(const myParams& p, const cairo_path_t* path, double width, int boxHeight) {
    const double caps = 2.0 * capEdges(width, p.capStyle);
    double cost = 0.0;
    double length = 0.0, top = 0.0, bottom = 0.0, x = 0.0, y = 0.0;
    auto addSubPath = [&] {
        if (length <= 0.0 && bottom <= top) return;
        const double rows = std::min(double(boxHeight), (bottom - top) + width);
        cost += (2.0 + caps) * rows;
    };
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* d = &path->data[i];
        if (d->header.type == CAIRO_PATH_MOVE_TO) {
            addSubPath();
            length = 0.0;
            x = d[1].point.x;
            y = top = bottom = d[1].point.y;
            continue;
        }
        // The control polygon: no shorter than the curve.
        for (int k = 1; k < d->header.length; ++k) {
            length += std::hypot(d[k].point.x - x, d[k].point.y - y);
            x = d[k].point.x;
            y = d[k].point.y;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    addSubPath();
    return cost;
}

}  // namespace

double strokeCost(const myParams& p, const cairo_path_t* mainPath, int boxHeight) {
    if (mainPath == nullptr || mainPath->status != CAIRO_STATUS_SUCCESS) return 0.0;
    double cost = pathCost(p, mainPath, p.lineWidth, boxHeight);
    if (p.strokeEnable && p.strokeWidth > 0.0) cost += pathCost(p, mainPath, p.lineWidth + p.strokeWidth, boxHeight);
    return cost;
}

BandSplit chooseBandSplit(double cost, int boxHeight) {
    // Below this many edge-rows (a few milliseconds of scan conversion)
    // starting threads and stroking the path once per band costs more
    // than it saves.
    constexpr double kWorthSplitting = 2e7;
    // Bands of fewer rows stroke the path more often than they save.
    constexpr int kFewestRows = 32;
    if (!(cost >= kWorthSplitting)) return {};
    const int threads = std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
    const int bands = std::clamp(boxHeight / kFewestRows, 1, 4 * threads);
    return {bands, std::min(threads, bands)};
}

bool splittable(const myParams& p) {
    // cairo's dashes do not come out the same in every band: a dashed,
    // trimmed Line with square caps differed by a level in one pixel, in a
    // build of another compiler. Every band would also lay the whole dash
    // pattern again, which cost more than it saved on the 1000-line dashed
    // fan. Dashed frames, joined or not, stay one piece.
    const bool dashed = p.dashEnable && p.dash + p.gap > 0.0;
    return !p.handlesEnable && !dashed;
}

void strokeInBands(myParams* p, PF_ParamDef* const params[], cairo_surface_t* surface, const PixelBox& box,
                   const cairo_path_t* mainPath, BandSplit split) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int width = box.x1 - box.x0, height = box.y1 - box.y0;
    const int count = std::clamp(split.bands, 1, std::max(height, 1));

    struct Band {
        int y0 = 0, y1 = 0;
        myParams record{};
        std::exception_ptr error;
    };
    std::vector<Band> bands(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        bands[i].y0 = height * i / count;
        bands[i].y1 = height * (i + 1) / count;
        bands[i].record = *p;
    }
    auto stroke = [&](Band& band) {
        CairoSurfacePtr bandSurface(cairo_image_surface_create_for_data(
            data + std::ptrdiff_t(band.y0) * stride, CAIRO_FORMAT_ARGB32, width, band.y1 - band.y0, stride));
        cairo_surface_set_device_offset(bandSurface.get(), -box.x0, -(box.y0 + band.y0));
        const FrameContexts contexts = createFrameContexts(&band.record, std::move(bandSurface));
        // cairo composites the first stroke on a surface it knows to be
        // clear by another route, which rounds differently; a surface made
        // on given memory is not known clear until cleared.
        cairo_set_operator(band.record.cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(band.record.cr);
        cairo_set_operator(band.record.cr, CAIRO_OPERATOR_OVER);
        setupStrokeContexts(&band.record);
        if (mainPath) cairo_append_path(band.record.cr, mainPath);
        strokeFrame(&band.record, params);
        cairo_surface_flush(contexts.surface.get());
    };
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next++; i < count; i = next++) {
            try {
                stroke(bands[i]);
            } catch (...) {
                bands[i].error = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (int t = 1; t < std::min(split.threads, count); ++t) {
            try {
                helpers.emplace_back(work);
            } catch (const std::system_error&) {
                break;  // the threads already started and this one share the bands
            }
        }
        work();
    }  // the helpers join here
    cairo_surface_mark_dirty(surface);
    for (const Band& band : bands) {
        if (band.error) std::rethrow_exception(band.error);
    }
    myParams& stroked = bands.front().record;
    stroked.surface = p->surface;
    stroked.cr = p->cr;
    stroked.handlesCr = p->handlesCr;
    *p = std::move(stroked);
}
