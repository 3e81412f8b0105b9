// Dashes joined where their caps cover the gaps: the flattening and dash
// walk match cairo's, the rule joins what it should and nothing else, and
// a joined stroke stays within a stated bound of cairo's own dashed stroke
// on random frames near the rule's threshold, while strokes whose gaps are
// not covered come out byte for byte as cairo dashes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

#include "engine/covered_gaps.h"
#include "engine/frame.h"
#include "engine/stroke.h"
#include "support/engine_fixture.h"

namespace {

using namespace veltrace;
using testing_support::DefaultParams;

constexpr int kW = 320;
constexpr int kH = 200;

// The gap whose straight-line scallop is exactly the join's limit.
double thresholdGap(double width) {
    const double r = width / 2, d = kCoveredGapDepth;
    return 2 * std::sqrt(2 * r * d - d * d);
}

// A frame's record and main path, built by the engine's pipeline.
struct BuiltFrame {
    DefaultParams d{kW, kH};
    myParams record{};
    CairoPathPtr path;

    void build() {
        fillRecord(&record, d.params());
        drawFrame(&record, d.params().data(), imageSurface(0, 0), [&](const myParams& drawn) {
            path.reset(cairo_copy_path(drawn.cr));
            record = drawn;
        });
    }
};

std::vector<std::uint8_t> bytesOf(cairo_surface_t* surface) { return surfaceBytes(surface, kW, kH); }

// The path stroked by the engine's stroke step.
std::vector<std::uint8_t> strokedByEngine(BuiltFrame& f) {
    const CairoSurfacePtr surface = imageSurface(kW, kH);
    const CairoContextPtr cr(cairo_create(surface.get()));
    myParams p = f.record;
    p.surface = surface.get();
    p.cr = cr.get();
    p.handlesCr = nullptr;
    p.handlesEnable = false;
    setupStrokeContexts(&p);
    cairo_append_path(cr.get(), f.path.get());
    strokeFrame(&p, f.d.params().data());
    return bytesOf(surface.get());
}

// The path dashed by cairo alone, with the record's width, cap and colour.
std::vector<std::uint8_t> dashedByCairo(BuiltFrame& f) {
    const myParams& p = f.record;
    const CairoSurfacePtr surface = imageSurface(kW, kH);
    const CairoContextPtr cr(cairo_create(surface.get()));
    cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr.get(), p.lineWidth);
    const double pattern[2] = {p.dash, p.gap};
    cairo_set_dash(cr.get(), pattern, 2, p.dashOffset);
    cairo_set_source_rgba(cr.get(), p.color.red, p.color.green, p.color.blue, p.opacity);
    cairo_append_path(cr.get(), f.path.get());
    cairo_stroke(cr.get());
    return bytesOf(surface.get());
}

// A random frame of any Mode with round caps and dashes whose gap lies
// within [low, high] times the straight-line threshold of its width.
void randomNearThreshold(BuiltFrame& f, unsigned seed, double low, double high) {
    std::mt19937 rng(seed);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const double width = std::exp(uniform(std::log(2.0), std::log(300.0)));
    f.d.popup(kMode, pick(1, 3));
    f.d.popup(kBezierAxis, pick(1, 2));
    f.d.point(kStart, uniform(-0.2, 1.2) * kW, uniform(-0.2, 1.2) * kH);
    f.d.point(kEnd, uniform(-0.2, 1.2) * kW, uniform(-0.2, 1.2) * kH);
    f.d.slider(kCurvature, uniform(-150, 150));
    f.d.slider(kAdditionalLines, pick(0, 3));
    f.d.checkbox(kSymmetrical, uniform(0, 1) < 0.3);
    f.d.checkbox(kTrimEnable, uniform(0, 1) < 0.3);
    f.d.slider(kTrimStart, uniform(0, 40));
    f.d.slider(kTrimEnd, uniform(50, 100));
    f.d.slider(kLineWidth, width);
    f.d.popup(kCapStyle, kCapRound);
    const double threshold = thresholdGap(width);
    f.d.slider(kOpacity, uniform(30, 100));
    f.d.checkbox(kDashEnable, true);
    f.d.slider(kDash, uniform(0, 3) * threshold);
    f.d.slider(kGap, uniform(low, high) * threshold);
    f.d.slider(kDashOffset, uniform(-50, 50));
    f.build();
}

struct Difference {
    int largest = 0;
    std::size_t bytes = 0;
};

Difference compare(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    Difference d;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int delta = std::abs(int(a[i]) - int(b[i]));
        d.largest = std::max(d.largest, delta);
        d.bytes += delta != 0;
    }
    return d;
}

bool joins(const BuiltFrame& f) {
    const myParams& p = f.record;
    return joinCoveredGaps(f.path.get(), {{p.dash, p.gap, p.dashOffset}, p.lineWidth, CAIRO_LINE_CAP_ROUND, 0.1})
        .has_value();
}

// The largest difference a join may make to a premultiplied channel: the
// scallop itself stays within kCoveredGapDepth, but cairo's solid and
// dashed strokers each keep only within its tolerance (0.1 px) of the
// curve, and a horizontal edge moved across one of the 15 rows the scan
// converter samples per pixel changes a pixel by 17 levels. Measured on
// these frames: 26.
constexpr int kLargestDifference = 40;

TEST(CoveredGaps, JoinedStrokesStayCloseToCairosDashes) {
    int joined = 0, dashed = 0;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        BuiltFrame f;
        randomNearThreshold(f, seed, 0.5, 1.3);
        const Difference d = compare(strokedByEngine(f), dashedByCairo(f));
        if (joins(f)) {
            ++joined;
            EXPECT_LE(d.largest, kLargestDifference);
            EXPECT_LE(d.bytes, std::size_t(kW * kH * 4 / 20)) << "bytes that differ: only along edges";
        } else {
            ++dashed;
            EXPECT_EQ(d.bytes, 0u) << "a stroke dashed as given differs";
        }
    }
    // Both sides of the threshold must be seen, or the test shows nothing.
    EXPECT_GE(joined, 20);
    EXPECT_GE(dashed, 20);
}

// Flattening the way cairo does: the segments are the points cairo's own
// flattened copy of the path holds, curve by curve.
TEST(DashLayout, FlattensCurvesAsCairoDoes) {
    std::mt19937 rng(7);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(testing::Message() << "curve " << i);
        const CairoSurfacePtr surface = imageSurface(0, 0);
        const CairoContextPtr cr(cairo_create(surface.get()));
        const double scale = std::exp(uniform(0, std::log(3000.0)));
        cairo_move_to(cr.get(), uniform(-1, 1) * scale, uniform(-1, 1) * scale);
        cairo_curve_to(cr.get(), uniform(-1, 1) * scale, uniform(-1, 1) * scale, uniform(-1, 1) * scale,
                       uniform(-1, 1) * scale, uniform(-1, 1) * scale, uniform(-1, 1) * scale);
        cairo_line_to(cr.get(), uniform(-1, 1) * scale, uniform(-1, 1) * scale);
        const CairoPathPtr path(cairo_copy_path(cr.get()));
        const CairoPathPtr flat(cairo_copy_path_flat(cr.get()));
        const auto subPaths = subPathsOf(path.get());
        ASSERT_TRUE(subPaths && subPaths->size() == 1);
        std::vector<std::pair<double, double>> ours{{subPaths->front().startX, subPaths->front().startY}};
        for (const FlatSegment& s : flattenAsCairo(subPaths->front(), cairo_get_tolerance(cr.get()))) {
            ours.emplace_back(s.x1, s.y1);
        }
        std::vector<std::pair<double, double>> cairos;
        for (int k = 0; k < flat->num_data; k += flat->data[k].header.length) {
            const cairo_path_data_t& point = flat->data[k + 1];
            if (cairos.empty() || cairos.back() != std::make_pair(point.point.x, point.point.y)) {
                cairos.emplace_back(point.point.x, point.point.y);
            }
        }
        EXPECT_EQ(ours, cairos);
    }
}

// A stroke of one cubic or straight line (its path built by hand) with a
// pattern whose gap is the given multiple of the round-cap threshold.
struct RuleCase {
    const char* name;
    cairo_line_cap_t cap;
    double width;
    double dash;
    double gap;
    bool curved;  // a bend of radius 200 px instead of a straight line
    bool joins;
};

const RuleCase kRuleCases[] = {
    {"round_gap_within_the_scallop_limit", CAIRO_LINE_CAP_ROUND, 100, 5, 3, false, true},
    {"round_gap_past_the_scallop_limit", CAIRO_LINE_CAP_ROUND, 100, 5, 3.6, false, false},
    {"round_on_a_bend_within_the_limit", CAIRO_LINE_CAP_ROUND, 100, 5, 2.5, true, true},
    // 3.3 px across a bend of a quarter of the half-width scallops as 3.7 px would straight.
    {"round_on_a_bend_past_the_limit", CAIRO_LINE_CAP_ROUND, 100, 5, 3.3, true, false},
    {"round_bend_tighter_than_the_half_width", CAIRO_LINE_CAP_ROUND, 500, 5, 5, true, false},
    {"round_narrower_than_a_pixel", CAIRO_LINE_CAP_ROUND, 0.8, 0.1, 0.01, false, false},
    {"round_dots", CAIRO_LINE_CAP_ROUND, 40, 0, 1, false, true},
    {"butt_never", CAIRO_LINE_CAP_BUTT, 100, 5, 0.01, false, false},
    // Square caps would meet across a gap up to the width on a straight
    // line, but the joined stroke strayed by up to 145 levels: not joined.
    {"square_never", CAIRO_LINE_CAP_SQUARE, 10, 5, 1, false, false},
};

class CoveredGapRule : public testing::TestWithParam<RuleCase> {};

TEST_P(CoveredGapRule, JoinsWhereTheCapsCoverTheGapsAndDrawsAsCairoDoes) {
    const RuleCase& c = GetParam();
    const CairoSurfacePtr surface = imageSurface(kW, kH);
    const CairoContextPtr cr(cairo_create(surface.get()));
    cairo_move_to(cr.get(), 20, 150);
    if (c.curved) {
        // A quarter circle of radius 200 (its cubic bends a little more in places).
        cairo_curve_to(cr.get(), 20, 150 - 200 * 0.5523, 220 - 200 * 0.5523, -50, 220, -50);
    } else {
        cairo_line_to(cr.get(), 300, 60);
    }
    const CairoPathPtr path(cairo_copy_path(cr.get()));
    const DashedStroke stroke{{c.dash, c.gap, 0.0}, c.width, c.cap, 0.1};
    const std::optional<RunPath> runs = joinCoveredGaps(path.get(), stroke);
    EXPECT_EQ(runs.has_value(), c.joins);
    if (!runs) return;

    // Joined, the runs stroked solid: close to cairo's own dashes.
    cairo_set_line_cap(cr.get(), c.cap);
    cairo_set_line_width(cr.get(), c.width);
    const double pattern[2] = {c.dash, c.gap};
    cairo_set_dash(cr.get(), pattern, 2, 0.0);
    cairo_stroke(cr.get());
    const auto dashed = bytesOf(surface.get());
    const CairoSurfacePtr joinedSurface = imageSurface(kW, kH);
    const CairoContextPtr joined(cairo_create(joinedSurface.get()));
    cairo_set_line_cap(joined.get(), c.cap);
    cairo_set_line_width(joined.get(), c.width);
    setRunPath(joined.get(), *runs);
    cairo_stroke(joined.get());
    const Difference d = compare(bytesOf(joinedSurface.get()), dashed);
    EXPECT_LE(d.largest, kLargestDifference);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoveredGapRule, testing::ValuesIn(kRuleCases),
                         [](const testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

}  // namespace
