#include "engine/band_split.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

#include "engine/band_cost.h"
#include "engine/frame.h"
#include "engine/stroke.h"

namespace {

// Below this many edge-rows (tens to hundreds of milliseconds of scan
// conversion, as the edges lie) starting threads and stroking the path once
// per band costs more than it saves. Above it a frame gets a band per
// kEdgeRowsPerBand.
constexpr double kWorthSplitting = 2e7;
constexpr double kEdgeRowsPerBand = 1e7;
// Enough bands for two threads to even out an estimate that is off by half
// (a frame split in two had one thread idle most of the time) and for the
// threads of a large machine to share the work; few enough that stroking
// the path again per band stays small beside it.
constexpr int kFewestBands = 8;
constexpr int kMostBands = 16;

// Cuts rows [0, height) into count bands of about equal cost, costs giving
// the cost of each kCostBinRows rows; bands are whole bins, none empty.
std::vector<int> cutsByCost(const std::vector<double>& costs, int count, int height) {
    double total = 0.0;
    for (const double c : costs) total += c;
    if (!(total > 0.0)) return equalBands({count, 1}, height).cuts;
    std::vector<int> cuts{0};
    double sum = 0.0;
    int made = 1;
    for (std::size_t b = 0; b + 1 < costs.size() && made < count; ++b) {
        sum += costs[b];
        if (sum >= total * made / count) {
            cuts.push_back(int(b + 1) * kCostBinRows);
            ++made;
        }
    }
    cuts.push_back(height);
    return cuts;
}

}  // namespace

BandSplit equalBands(const ForcedBands& forced, int height) {
    BandSplit split;
    const int count = std::clamp(forced.count, 1, std::max(height, 1));
    for (int i = 0; i <= count; ++i) split.cuts.push_back(height * i / count);
    split.threads = forced.threads;
    return split;
}

BandSplit chooseBandSplit(const myParams& p, const cairo_path_t* mainPath, const PixelBox& box) {
    const int height = box.y1 - box.y0;
    const double cost = strokeCost(p, mainPath, height);
    if (!(cost >= kWorthSplitting)) return {};
    // In double first: a damaged width can make the cost infinite.
    const int count = int(std::clamp(cost / kEdgeRowsPerBand, double(kFewestBands), double(kMostBands)));
    BandSplit split;
    split.cuts = cutsByCost(rowBinCosts(p, mainPath, box), count, height);
    const int threads = std::clamp(int(std::thread::hardware_concurrency()), 1, kMostBands);
    split.threads = std::min(threads, split.bands());
    return split;
}

bool splittable(const myParams& p) { return !p.handlesEnable; }

void strokeInBands(myParams* p, PF_ParamDef* const params[], cairo_surface_t* surface, const PixelBox& box,
                   const cairo_path_t* mainPath, const BandSplit& split) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int width = box.x1 - box.x0;
    const int count = split.bands();

    struct Band {
        int y0 = 0, y1 = 0;
        myParams record{};
        std::exception_ptr error;
    };
    std::vector<Band> bands(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        bands[i].y0 = split.cuts[std::size_t(i)];
        bands[i].y1 = split.cuts[std::size_t(i) + 1];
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
            } catch (...) {
                break;  // no thread or no memory for one: those started and this one share the bands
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
