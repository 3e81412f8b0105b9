// A source image that covers only part of the frame, as an OpenFX host may
// hand over (a source of any bounds), under "Composite Over Original": the
// plug-in draws what the module draws over a layer that is transparent
// where the source has no pixels, byte for byte at 8 bits and within 1/255
// in float, inside render windows that hold, cut into or miss the drawn
// box, and writes nothing outside the window.
#include <gtest/gtest.h>

#include "ofx/ofx_render.h"
#include "support/case_name.h"

namespace {

using namespace ofx_test;

struct SourceCase {
    const char* name;
    const char* scene;
    PixelDepth depth;
    OfxRectI source;  // the source's bounds, relative to the frame's bottom-left pixel
    OfxRectI window;  // the same; empty: the whole frame
};

void PrintTo(const SourceCase& c, std::ostream* out) { *out << c.name; }

constexpr const char* kArc = "composite_arc_mirror_fan_outline_gradient_opacity_60";
constexpr const char* kNothingDrawn = "composite_nothing_drawn";

const SourceCase kCases[] = {
    {"source inside the frame", kArc, PixelDepth::kByte, {60, 40, 400, 230}, {}},
    {"source across the frame's corner", kArc, PixelDepth::kByte, {-50, 100, 300, 400}, {}},
    {"window inside the drawing", kArc, PixelDepth::kByte, {60, 40, 400, 230}, {200, 100, 280, 170}},
    {"window along the bottom", "composite_line", PixelDepth::kByte, {-20, -10, 250, 200}, {0, 0, 480, 12}},
    {"nothing drawn", kNothingDrawn, PixelDepth::kByte, {60, 40, 400, 230}, {100, 30, 300, 150}},
    {"float source inside the frame", kArc, PixelDepth::kFloat, {60, 40, 400, 230}, {}},
    {"16-bit window inside the drawing", kArc, PixelDepth::kShort, {60, 40, 400, 230}, {200, 100, 280, 170}},
};

OfxRectI offset(const OfxRectI& r, const OfxRectI& frame) {
    return OfxRectI{frame.x1 + r.x1, frame.y1 + r.y1, frame.x1 + r.x2, frame.y1 + r.y2};
}

// The module's frame of the scene over its layer made transparent outside
// source (in OpenFX pixels; the frame at frame).
std::unique_ptr<HostWorld> moduleFrameOverPart(const Scene& scene, const OfxRectI& frame, const OfxRectI& source) {
    ModuleHost host;
    const auto effect = applyScene(host, scene);
    HostWorld& layer = effect->layer();
    for (int y = 0; y < layer.height(); ++y) {
        for (int x = 0; x < layer.width(); ++x) {
            const int ox = frame.x1 + x, oy = frame.y2 - 1 - y;
            if (ox < source.x1 || ox >= source.x2 || oy < source.y1 || oy >= source.y2) layer.at(x, y) = {0, 0, 0, 0};
        }
    }
    auto out = effect->newOutput();
    if (effect->render(*out) != PF_Err_NONE) throw std::runtime_error(std::string(scene.name) + ": the module failed");
    return out;
}

class OfxSourceBounds : public ::testing::TestWithParam<SourceCase> {};

TEST_P(OfxSourceBounds, CompositeShowsTheSourceOnlyWhereItHasPixels) {
    const SourceCase& c = GetParam();
    const Scene& scene = sceneNamed(c.scene);
    OfxTestHost host;
    auto instance = host.newInstance(kOfxImageEffectContextFilter, sceneProject(scene, c.depth));
    setSceneValues(*instance, scene);
    ASSERT_EQ(instance->create(), kOfxStatOK);
    ASSERT_EQ(instance->clipPreferences(), kOfxStatOK);
    ImageLayout layout = frameLayout(instance->project());
    const OfxRectI frame = layout.bounds;
    HostImage output(layout);
    layout.bounds = offset(c.source, frame);
    const auto source = imageFromWorld(*sceneLayer(scene), frame, layout, false);
    RenderRequest request;
    request.output = &output;
    request.source = source.get();
    request.window = c.window.x2 > c.window.x1 ? offset(c.window, frame) : frame;
    ASSERT_EQ(instance->render(request), kOfxStatOK) << messagesOf(host);

    const auto want = moduleFrameOverPart(scene, frame, layout.bounds);
    const double tolerance = c.depth == PixelDepth::kByte ? 0.0 : 1.0 / 255 + 1e-6;
    EXPECT_LE(largestDifference(output, *want, frame, request.window), tolerance);
    int outside = 0;
    const OfxRectI& w = request.window;
    for (int y = frame.y1; y < frame.y2; ++y) {
        for (int x = frame.x1; x < frame.x2; ++x) {
            const bool in = x >= w.x1 && x < w.x2 && y >= w.y1 && y < w.y2;
            if (!in && !output.unwritten(x, y)) ++outside;
        }
    }
    EXPECT_EQ(outside, 0) << "pixels written outside the render window";
}

INSTANTIATE_TEST_SUITE_P(Cases, OfxSourceBounds, ::testing::ValuesIn(kCases), testing_support::CaseName{});

}  // namespace
