// Images as OpenFX hosts lay them out: rows bottom-up from the bounds'
// corner at rowBytes apart, which may be negative or padded, bounds away
// from the origin, every depth; and a render window smaller than the
// frame, outside which nothing is written. The pixels in the window are
// the module's.
#include <gtest/gtest.h>

#include "ofx/ofx_render.h"
#include "support/case_name.h"

namespace {

using namespace ofx_test;

struct LayoutCase {
    const char* name;
    OfxRenderOptions options;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

const LayoutCase kCases[] = {
    {"negative row bytes", {.negativeRowBytes = true}},
    {"padded rows", {.rowPadding = 12}},
    {"negative padded rows", {.negativeRowBytes = true, .rowPadding = 4}},
    {"project offset", {.originX = 37, .originY = -21}},
    {"window", {.window = {100, 40, 300, 190}}},
    {"window one pixel", {.window = {240, 135, 241, 136}}},
    {"window offset negative rows", {.negativeRowBytes = true, .originX = -8, .originY = 5, .window = {0, 0, 200, 60}}},
    {"float negative rows window", {.depth = PixelDepth::kFloat, .negativeRowBytes = true, .window = {50, 50, 430, 220}}},
    {"16-bit padded window", {.depth = PixelDepth::kShort, .rowPadding = 6, .window = {0, 100, 480, 270}}},
};

class OfxImageLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(OfxImageLayout, WindowHoldsTheModulesPixelsAndNothingElseIsWritten) {
    const LayoutCase& c = GetParam();
    // Composite: the source is read through the same layout.
    for (const char* name : {"composite_arc_mirror_fan_outline_gradient_opacity_60", "line_mirror_fan_handles"}) {
        const Scene& scene = sceneNamed(name);
        const auto want = moduleFrame(scene);
        OfxTestHost host;
        const OfxFrame got = renderOfx(host, scene, c.options);
        ASSERT_EQ(got.status, kOfxStatOK) << name;
        int written = 0, outside = 0;
        for (int y = got.frame.y1; y < got.frame.y2; ++y) {
            for (int x = got.frame.x1; x < got.frame.x2; ++x) {
                const bool in = x >= got.window.x1 && x < got.window.x2 && y >= got.window.y1 && y < got.window.y2;
                if (!in && !got.output->unwritten(x, y)) ++outside;
                if (in && !got.output->unwritten(x, y)) ++written;
            }
        }
        EXPECT_EQ(outside, 0) << name << ": pixels written outside the render window";
        const OfxRectI& w = got.window;
        EXPECT_EQ(written, (w.x2 - w.x1) * (w.y2 - w.y1)) << name << ": pixels of the window left unwritten";
        if (c.options.depth == PixelDepth::kByte) {
            EXPECT_EQ(largestDifference(*got.output, *want, got.frame, got.window), 0) << name;
        } else {
            EXPECT_LE(largestDifference(*got.output, *want, got.frame, got.window), 1.0 / 255 + 1e-6) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, OfxImageLayout, ::testing::ValuesIn(kCases), testing_support::CaseName{});

}  // namespace
