// Drawing only the box the strokes can reach changes no pixel: seeded
// random frames of every kind, drawn once on a full surface and once in
// their box, must agree byte for byte, and be transparent outside the box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

#include "engine/frame.h"
#include "support/engine_fixture.h"
#include "support/random_frame.h"

namespace {

using namespace veltrace;
using testing_support::DefaultParams;
using testing_support::RandomFrame;

constexpr int kW = 200;
constexpr int kH = 120;

// The premultiplied pixels of a width x height image surface, rows packed.
std::vector<std::uint32_t> pixelsOf(cairo_surface_t* surface, int width, int height) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        std::memcpy(&pixels[std::size_t(y) * std::size_t(width)], data + y * stride, std::size_t(width) * 4);
    }
    return pixels;
}

// The pixels of a frame drawn on a full surface.
std::vector<std::uint32_t> fullFrame(RandomFrame& f) {
    myParams p{};
    fillRecord(&p, f.d.params(), f.downsample);
    const FrameContexts frame = drawFrame(&p, f.d.params().data(), imageSurface(kW, kH));
    return pixelsOf(frame.surface.get(), kW, kH);
}

// The smallest box holding every pixel that is not transparent black.
PixelBox inkOf(const std::vector<std::uint32_t>& pixels, int width, int height) {
    PixelBox ink{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] == 0) continue;
            ink = {std::min(ink.x0, x), std::min(ink.y0, y), std::max(ink.x1, x + 1), std::max(ink.y1, y + 1)};
        }
    }
    return ink;
}

// Whether box holds ink and lies within two pixels of it on every side: a
// fraction of a pixel kept for cairo's rounding, and an edge pixel that
// antialiasing may leave at zero.
void expectCloseAroundInk(const PixelBox& box, const PixelBox& ink) {
    EXPECT_TRUE(box.x0 <= ink.x0 && box.y0 <= ink.y0 && box.x1 >= ink.x1 && box.y1 >= ink.y1) << "ink outside";
    EXPECT_GE(box.x0, ink.x0 - 2) << "left";
    EXPECT_GE(box.y0, ink.y0 - 2) << "top";
    EXPECT_LE(box.x1, ink.x1 + 2) << "right";
    EXPECT_LE(box.y1, ink.y1 + 2) << "bottom";
}

// The same frame drawn in its box, placed into a frame of transparent pixels.
std::vector<std::uint32_t> boxedFrame(DefaultParams& d, double downsample, PixelBox& box) {
    myParams p{};
    fillRecord(&p, d.params(), downsample);
    const FrameContexts frame = drawFrameInBox(&p, d.params().data(), kW, kH);
    box = frame.drawn;
    std::vector<std::uint32_t> pixels(std::size_t(kW) * kH, 0);
    if (box.empty()) return pixels;
    const unsigned char* data = cairo_image_surface_get_data(frame.surface.get());
    const int stride = cairo_image_surface_get_stride(frame.surface.get());
    for (int y = box.y0; y < box.y1; ++y) {
        std::memcpy(&pixels[std::size_t(y) * kW + std::size_t(box.x0)], data + (y - box.y0) * stride,
                    std::size_t(box.x1 - box.x0) * 4);
    }
    return pixels;
}

TEST(DrawnBox, RandomFramesDrawnInTheirBoxEqualTheFullFrame) {
    int boxedArea = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        RandomFrame f(seed, kW, kH);
        PixelBox box;
        const auto boxed = boxedFrame(f.d, f.downsample, box);
        const auto full = fullFrame(f);
        int differing = 0;
        for (std::size_t i = 0; i < full.size(); ++i) differing += full[i] != boxed[i];
        EXPECT_EQ(differing, 0) << "pixels that differ; box " << box.x0 << "," << box.y0 << " .. " << box.x1 << ","
                                << box.y1;
        boxedArea += (box.x1 - box.x0) * (box.y1 - box.y0);
    }
    // The boxes must save something, or the test shows nothing.
    EXPECT_LT(boxedArea, 300 * kW * kH * 9 / 10);
}

// A box with slack costs clearing and transferring pixels nothing paints.
// A round-capped stroke without joins reaches just half its width past its
// path in every direction, so its box lies close around its ink. Butt and
// square caps reach that far only in some directions, so their boxes may
// keep more.
TEST(DrawnBox, RoundCappedLinesHaveABoxCloseToTheirInk) {
    for (const double width : {1.0, 7.5, 24.0}) {
        SCOPED_TRACE(testing::Message() << "width " << width);
        DefaultParams d{kW, kH};
        d.point(kStart, 0.3 * kW, 0.3 * kH);
        d.point(kEnd, 0.7 * kW, 0.6 * kH);
        d.slider(kLineWidth, width);
        d.popup(kCapStyle, kCapRound);
        PixelBox box;
        const PixelBox ink = inkOf(boxedFrame(d, 1.0, box), kW, kH);
        ASSERT_FALSE(ink.empty());
        EXPECT_TRUE(ink.x0 > 2 && ink.y0 > 2 && ink.x1 < kW - 2 && ink.y1 < kH - 2) << "the frame clips the box";
        expectCloseAroundInk(box, ink);
    }
}

// Paths with the joins the effect's own rarely has (sharp miters, a miter
// past the limit, a closed path, a cusp, dashes over a corner), built by
// hand and stroked with cairo's default miter join and limit: the box holds
// all their ink, and lies close around it where the reach is met.
struct HandBuiltPath {
    const char* name;
    cairo_line_cap_t cap;
    bool dashed;
    bool close;  // whether the box must also lie close around the ink
    void (*build)(cairo_t*);
};

// A V of two 80-pixel legs meeting at (100, 40) at the given angle, the
// miter pointing up.
void vee(cairo_t* cr, double degrees) {
    const double half = degrees / 2 * std::acos(-1.0) / 180;
    cairo_move_to(cr, 100 - 80 * std::sin(half), 40 + 80 * std::cos(half));
    cairo_line_to(cr, 100, 40);
    cairo_line_to(cr, 100 + 80 * std::sin(half), 40 + 80 * std::cos(half));
}

const HandBuiltPath kHandBuiltPaths[] = {
    {"vee_20_degrees", CAIRO_LINE_CAP_ROUND, false, true, [](cairo_t* cr) { vee(cr, 20); }},
    {"vee_60_degrees", CAIRO_LINE_CAP_ROUND, false, true, [](cairo_t* cr) { vee(cr, 60); }},
    {"vee_1_degree_past_the_limit", CAIRO_LINE_CAP_ROUND, false, false, [](cairo_t* cr) { vee(cr, 1); }},
    {"vee_20_degrees_dashed", CAIRO_LINE_CAP_BUTT, true, false, [](cairo_t* cr) { vee(cr, 20); }},
    {"right_angle", CAIRO_LINE_CAP_ROUND, false, true,
     [](cairo_t* cr) {
         cairo_move_to(cr, 40, 40);
         cairo_line_to(cr, 160, 40);
         cairo_line_to(cr, 160, 160);
     }},
    {"line_into_a_tangent_curve", CAIRO_LINE_CAP_ROUND, false, true,
     [](cairo_t* cr) {
         cairo_move_to(cr, 30, 100);
         cairo_line_to(cr, 100, 100);
         cairo_curve_to(cr, 130, 100, 150, 80, 150, 50);
     }},
    {"curve_with_a_cusp", CAIRO_LINE_CAP_ROUND, false, false,
     [](cairo_t* cr) {
         cairo_move_to(cr, 40, 150);
         cairo_curve_to(cr, 160, 40, 40, 40, 160, 150);
     }},
    {"closed_triangle", CAIRO_LINE_CAP_BUTT, false, false,
     [](cairo_t* cr) {
         cairo_move_to(cr, 100, 30);
         cairo_line_to(cr, 110, 170);
         cairo_line_to(cr, 90, 170);
         cairo_close_path(cr);
     }},
    {"diagonal_square_caps", CAIRO_LINE_CAP_SQUARE, false, true,
     [](cairo_t* cr) {
         cairo_move_to(cr, 50, 50);
         cairo_line_to(cr, 150, 150);
     }},
};

class DrawnBoxOfHandBuiltPaths : public testing::TestWithParam<HandBuiltPath> {};

TEST_P(DrawnBoxOfHandBuiltPaths, HoldsAllTheirInk) {
    const HandBuiltPath& c = GetParam();
    constexpr int kSide = 200;
    const CairoSurfacePtr surface = imageSurface(kSide, kSide);
    const CairoContextPtr cr(cairo_create(surface.get()));
    cairo_set_line_width(cr.get(), 12);
    cairo_set_line_cap(cr.get(), c.cap);
    c.build(cr.get());
    myParams p{};
    p.cr = cr.get();
    p.opacity = 1.0;
    p.lineWidth = 12;
    const CairoPathPtr path(cairo_copy_path(cr.get()));
    const PixelBox box = drawnBox(&p, path.get(), nullptr, kSide, kSide);
    if (c.dashed) {
        const double pattern[] = {9, 5};
        cairo_set_dash(cr.get(), pattern, 2, 0);
    }
    cairo_stroke(cr.get());
    const PixelBox ink = inkOf(pixelsOf(surface.get(), kSide, kSide), kSide, kSide);
    ASSERT_FALSE(ink.empty());
    ASSERT_TRUE(ink.x0 > 0 && ink.y0 > 0 && ink.x1 < kSide && ink.y1 < kSide) << "the surface clips the ink";
    if (c.close) {
        expectCloseAroundInk(box, ink);
    } else {
        EXPECT_TRUE(box.x0 <= ink.x0 && box.y0 <= ink.y0 && box.x1 >= ink.x1 && box.y1 >= ink.y1) << "ink outside";
    }
}

INSTANTIATE_TEST_SUITE_P(Joins, DrawnBoxOfHandBuiltPaths, testing::ValuesIn(kHandBuiltPaths),
                         [](const testing::TestParamInfo<HandBuiltPath>& info) { return info.param.name; });

TEST(DrawnBox, AContextRefusedWhileThePathsAreBuiltThrows) {
    // A refused context has no path: measured, it would give an empty box
    // and a frame reported as drawn.
    DefaultParams d{kW, kH};
    myParams p{};
    fillRecord(&p, d.params());
    const PathsObserver refuse = [](const myParams& built) {
        const double zeros[] = {0.0, 0.0};
        cairo_set_dash(built.cr, zeros, 2, 0.0);  // cairo refuses an all-zero pattern
    };
    try {
        drawFrameInBox(&p, d.params().data(), kW, kH, refuse);
        ADD_FAILURE() << "no error";
    } catch (int err) {
        EXPECT_EQ(err, PF_Err_INTERNAL_STRUCT_DAMAGED);
    }
}

TEST(DrawnBox, IsEmptyWhenNothingCanShow) {
    DefaultParams d{kW, kH};
    d.slider(kOpacity, 0);
    myParams p{};
    fillRecord(&p, d.params());
    EXPECT_TRUE(drawFrameInBox(&p, d.params().data(), kW, kH).drawn.empty()) << "opacity 0";

    DefaultParams trimmed{kW, kH};
    trimmed.checkbox(kTrimEnable, true);
    trimmed.slider(kTrimStart, 50);
    trimmed.slider(kTrimEnd, 50);
    myParams q{};
    fillRecord(&q, trimmed.params());
    EXPECT_TRUE(drawFrameInBox(&q, trimmed.params().data(), kW, kH).drawn.empty()) << "everything trimmed away";
}

}  // namespace
