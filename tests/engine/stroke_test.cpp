/*
 * Tests the stroking stage by comparing the engine's pixels with reference images stroked straight
 * with cairo. Each table case prepares a frame, runs drawStylePass to build the path and style,
 * and copies that path before strokeFrame paints it. referencePixels then strokes the copy with
 * the widths, dash patterns and colours the case expects, and the two surfaces must match byte for
 * byte. Further tests cover an unknown cap, handles drawn over a solid line, a context error
 * turned into a thrown host code, and the gradient source set for each mode and axis.
 */
#include "engine/stroke.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>

#include "support/case_name.h"
#include "support/engine_fixture.h"

namespace {

using namespace veltrace;
using testing_support::DefaultParams;

// Layer size shared by the fixture, the reference surface and the pixel readers. pixelsOf and
// referencePixels both copy kH rows, so every surface compared must have this height.
constexpr int kW = 64;
constexpr int kH = 32;

// A straight horizontal line from (8, 16) to (56, 16), width 4, opaque
// blue, outline colour red, on a 64 x 32 layer.
struct StrokeFixture {
    DefaultParams d{kW, kH};
    StrokeFixture() {
        d.point(kStart, 8, 16);
        d.point(kEnd, 56, 16);
        d.slider(kCurvature, 0);
        d.slider(kLineWidth, 4);
        d.color(kColor, 0, 0, 255);
        d.color(kStrokeColor, 255, 0, 0);
    }
};

// One cairo stroke the reference draws: line width, dash pattern, dash offset and RGBA source.
// referencePixels paints the strokes in list order, so a later stroke covers an earlier one.
struct Stroke {
    double width;
    std::vector<double> dash;  // empty: continuous
    double offset;
    double r, g, b, a;
};

// The pixels the listed strokes of path give, drawn with cairo directly.
std::vector<unsigned char> referencePixels(const cairo_path_t* path, cairo_line_cap_t cap,
                                           const std::vector<Stroke>& strokes) {
    CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH));
    CairoContextPtr cr(cairo_create(surface.get()));
    // The cap is set once for all strokes, matching the single cap the test expects strokeFrame to
    // leave on the engine's context.
    cairo_set_line_cap(cr.get(), cap);
    for (const Stroke& s : strokes) {
        // Each stroke rebuilds the path from the copy, since cairo_stroke clears the current path.
        cairo_new_path(cr.get());
        cairo_append_path(cr.get(), path);
        cairo_set_line_width(cr.get(), s.width);
        // An empty dash vector gives cairo zero dashes, which turns dashing off, so the stroke is
        // continuous.
        cairo_set_dash(cr.get(), s.dash.data(), int(s.dash.size()), s.offset);
        cairo_set_source_rgba(cr.get(), s.r, s.g, s.b, s.a);
        cairo_stroke(cr.get());
    }
    // The flush makes all pending drawing reach the surface memory before the raw bytes are read.
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // Copies stride times height bytes, row padding included, so the comparison with pixelsOf
    // covers whole rows of both surfaces.
    return {data, data + cairo_image_surface_get_stride(surface.get()) * kH};
}

// The engine surface's bytes, in the same stride times kH layout as referencePixels. Callers flush
// first, as the table test does.
std::vector<unsigned char> pixelsOf(const EngineFrame& frame) {
    const unsigned char* data = cairo_image_surface_get_data(frame.contexts.surface.get());
    return {data, data + cairo_image_surface_get_stride(frame.contexts.surface.get()) * kH};
}

struct StrokeCase {
    const char* name;
    std::function<void(DefaultParams&)> set;
    cairo_line_cap_t cap;
    std::vector<Stroke> expected;
};

TEST(Stroke, OutlineLineAndDashesAsCairoStrokes) {
    // Expected strokes read width, dash, offset, then red, green, blue, alpha, with the outline
    // first. The outline width is the line width plus the outline width (4 + 4 = 8). With
    // projecting caps it is held to the line width plus the gap (4 + 3 = 7, not 12), so gap 0
    // leaves no outline. Projecting caps also lengthen each outline dash by the extra 4 (10 gives
    // 14), shorten the gap by the same (10 gives 6) and offset by half of it (2). The outline's
    // alpha is opacity times outline opacity: 0.5 × 0.5 = 0.25.
    const StrokeCase cases[] = {
        {"defaults: one round stroke", [](DefaultParams&) {}, CAIRO_LINE_CAP_ROUND, {{4, {}, 0, 0, 0, 1, 1}}},
        {"outline with width 0 draws no hairline",
         [](DefaultParams& d) { d.checkbox(kStrokeEnable, true); d.slider(kStrokeWidth, 0); },
         CAIRO_LINE_CAP_ROUND, {{4, {}, 0, 0, 0, 1, 1}}},
        {"butt caps, dashed outline",
         [](DefaultParams& d) {
             d.popup(kCapStyle, kCapButt); d.checkbox(kStrokeEnable, true); d.slider(kStrokeWidth, 4);
             d.checkbox(kDashEnable, true);
         },
         CAIRO_LINE_CAP_BUTT, {{8, {10, 10}, 0, 1, 0, 0, 1}, {4, {10, 10}, 0, 0, 0, 1, 1}}},
        {"projecting caps lengthen the outline's dashes",
         [](DefaultParams& d) {
             d.popup(kCapStyle, kCapProjecting); d.checkbox(kStrokeEnable, true); d.slider(kStrokeWidth, 4);
             d.checkbox(kDashEnable, true);
         },
         CAIRO_LINE_CAP_SQUARE, {{8, {14, 6}, 2, 1, 0, 0, 1}, {4, {10, 10}, 0, 0, 0, 1, 1}}},
        {"projecting caps limit the outline to the gap",
         [](DefaultParams& d) {
             d.popup(kCapStyle, kCapProjecting); d.checkbox(kStrokeEnable, true); d.slider(kStrokeWidth, 8);
             d.slider(kGap, 3);
         },
         CAIRO_LINE_CAP_SQUARE, {{7, {}, 0, 1, 0, 0, 1}, {4, {}, 0, 0, 0, 1, 1}}},
        {"projecting caps with gap 0: no outline",
         [](DefaultParams& d) {
             d.popup(kCapStyle, kCapProjecting); d.checkbox(kStrokeEnable, true); d.slider(kGap, 0);
         },
         CAIRO_LINE_CAP_SQUARE, {{4, {}, 0, 0, 0, 1, 1}}},
        {"dash offset",
         [](DefaultParams& d) { d.checkbox(kDashEnable, true); d.slider(kDash, 6); d.slider(kGap, 3); d.slider(kDashOffset, 2); },
         CAIRO_LINE_CAP_ROUND, {{4, {6, 3}, 2, 0, 0, 1, 1}}},
        {"opacities multiply for the outline only",
         [](DefaultParams& d) {
             d.checkbox(kStrokeEnable, true); d.slider(kStrokeWidth, 4); d.slider(kOpacity, 50);
             d.slider(kStrokeOpacity, 50);
         },
         CAIRO_LINE_CAP_ROUND, {{8, {}, 0, 1, 0, 0, 0.25}, {4, {}, 0, 0, 0, 1, 0.5}}},
        {"colour alpha is ignored", [](DefaultParams& d) { d.color(kColor, 0, 0, 255, 0); },
         CAIRO_LINE_CAP_ROUND, {{4, {}, 0, 0, 0, 1, 1}}},
        {"dash 0 and gap 0 draw the outline and the line solid",
         [](DefaultParams& d) {
             d.popup(kCapStyle, kCapButt); d.checkbox(kStrokeEnable, true); d.slider(kStrokeWidth, 4);
             // Dash offset 5 must change nothing once dash and gap are both 0 and both strokes
             // turn solid.
             d.checkbox(kDashEnable, true); d.slider(kDash, 0); d.slider(kGap, 0); d.slider(kDashOffset, 5);
         },
         CAIRO_LINE_CAP_BUTT, {{8, {}, 0, 1, 0, 0, 1}, {4, {}, 0, 0, 0, 1, 1}}},
        {"dash 0 and gap 0 with projecting caps: no outline, the line solid",
         [](DefaultParams& d) {
             d.popup(kCapStyle, kCapProjecting); d.checkbox(kStrokeEnable, true); d.slider(kStrokeWidth, 4);
             d.checkbox(kDashEnable, true); d.slider(kDash, 0); d.slider(kGap, 0);
         },
         CAIRO_LINE_CAP_SQUARE, {{4, {}, 0, 0, 0, 1, 1}}},
        {"dash 0 with a gap stays a dash pattern (dots with round caps)",
         [](DefaultParams& d) { d.checkbox(kDashEnable, true); d.slider(kDash, 0); d.slider(kGap, 8); },
         CAIRO_LINE_CAP_ROUND, {{4, {0, 8}, 0, 0, 0, 1, 1}}},
    };
    // Each case gets a fresh fixture. The case name is streamed with every expectation, since this
    // loop sets no SCOPED_TRACE.
    for (const StrokeCase& c : cases) {
        StrokeFixture f;
        c.set(f.d);
        EngineFrame frame = prepareEngineFrame(f.d.params(), kW, kH);
        drawStylePass(&frame.record, f.d.params().data());
        // The path is copied after drawStylePass and before strokeFrame, because stroking clears
        // it from the context; the reference strokes this copy.
        const std::unique_ptr<cairo_path_t, void (*)(cairo_path_t*)> path(cairo_copy_path(frame.record.cr),
                                                                          &cairo_path_destroy);
        strokeFrame(&frame.record, f.d.params().data());
        // The flush puts the engine's drawing into the memory pixelsOf reads.
        cairo_surface_flush(frame.contexts.surface.get());
        EXPECT_EQ(cairo_status(frame.record.cr), CAIRO_STATUS_SUCCESS) << c.name;
        // strokeFrame must leave the case's cap on the context: round maps to cairo's round, butt
        // to butt and projecting to square.
        EXPECT_EQ(cairo_get_line_cap(frame.record.cr), c.cap) << c.name;
        EXPECT_TRUE(pixelsOf(frame) == referencePixels(path.get(), c.cap, c.expected)) << c.name;
    }
}

TEST(Stroke, UnknownCapKeepsCairoDefault) {
    StrokeFixture f;
    // Popup value 7 names no cap style, so the context keeps cairo's default cap, butt.
    f.d.popup(kCapStyle, 7);
    const EngineFrame frame = drawEngineFrame(f.d.params(), kW, kH);
    EXPECT_EQ(cairo_get_line_cap(frame.record.cr), CAIRO_LINE_CAP_BUTT);
}

// Reads the 32-bit pixel at (x, y) as one native word. Cairo's ARGB32 keeps alpha in the top byte,
// so 0xFFFF0000 is opaque red and 0xFF0000FF opaque blue.
std::uint32_t pixelAt(const EngineFrame& frame, int x, int y) {
    const unsigned char* data = cairo_image_surface_get_data(frame.contexts.surface.get());
    const int stride = cairo_image_surface_get_stride(frame.contexts.surface.get());
    std::uint32_t v;
    // memcpy reads the four bytes without relying on the alignment of the data pointer for a
    // uint32_t load.
    std::memcpy(&v, data + y * stride + 4 * x, 4);
    return v;
}

TEST(Stroke, ZeroDashAndGapDrawsTheLineAndTheHandles) {
    StrokeFixture f;
    f.d.checkbox(kDashEnable, true);
    f.d.slider(kDash, 0);
    f.d.slider(kGap, 0);
    f.d.checkbox(kHandlesEnable, true);
    f.d.slider(kCurvature, 50);  // handles from (8, 16) to (32, 16)
    f.d.slider(kHandlesWidth, 2);
    f.d.slider(kHandlesOpacity, 100);
    f.d.popup(kCapStyle, kCapButt);
    // drawEngineFrame runs the whole drawing. Handles go to handlesCr, whose status is checked
    // separately from the line's context.
    const EngineFrame frame = drawEngineFrame(f.d.params(), kW, kH);
    EXPECT_EQ(cairo_status(frame.record.cr), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_status(frame.record.handlesCr), CAIRO_STATUS_SUCCESS);
    // (20, 16) lies on the 2 px handle between x = 8 and x = 32. (44, 17) is past the handle's end
    // but inside the 4 px line around y = 16, and (20, 12) is outside both.
    EXPECT_EQ(pixelAt(frame, 20, 16), 0xFFFF0000u) << "opaque red handle over the line";
    EXPECT_EQ(pixelAt(frame, 44, 17), 0xFF0000FFu) << "the line, solid, where no handle lies";
    EXPECT_EQ(pixelAt(frame, 20, 12), 0u);
}

// A frame cairo refused to draw must not pass for a drawn one: strokeFrame
// throws the host error code, which the command entry returns.
TEST(Stroke, AContextInErrorAfterTheStrokeIsAnError) {
    StrokeFixture f;
    f.d.checkbox(kDashEnable, true);
    EngineFrame frame = prepareEngineFrame(f.d.params(), kW, kH);
    drawStylePass(&frame.record, f.d.params().data());
    frame.record.dash = -1;  // no control delivers it; cairo answers CAIRO_STATUS_INVALID_DASH
    try {
        strokeFrame(&frame.record, f.d.params().data());
        // Reached only if strokeFrame returned normally despite the invalid dash.
        ADD_FAILURE() << "strokeFrame reported success";
    } catch (int err) {
        EXPECT_EQ(err, PF_Err_INTERNAL_STRUCT_DAMAGED);
    }
    EXPECT_EQ(cairo_status(frame.record.cr), CAIRO_STATUS_INVALID_DASH);
}

TEST(Stroke, HandlesIgnoreTheOverallOpacity) {
    StrokeFixture f;
    f.d.checkbox(kHandlesEnable, true);
    f.d.slider(kCurvature, 50);
    f.d.slider(kHandlesWidth, 2);
    f.d.slider(kHandlesOpacity, 100);
    // Overall opacity 0 hides the line, but the handle at full handle opacity still comes out
    // opaque red.
    f.d.slider(kOpacity, 0);
    f.d.popup(kCapStyle, kCapButt);
    const EngineFrame frame = drawEngineFrame(f.d.params(), kW, kH);
    EXPECT_EQ(pixelAt(frame, 20, 16), 0xFFFF0000u);
    EXPECT_EQ(pixelAt(frame, 50, 17), 0u) << "the line itself at opacity 0";
}

struct GradientCase {
    const char* name;
    A_long mode;
    A_long axis;
    A_long type;
    double smoothness;
    std::vector<double> expected;  // linear: x0 y0 x1 y1; radial: cx cy r0 cx cy r1
};

// Names the case in gtest's messages instead of its bytes.
void PrintTo(const GradientCase& c, std::ostream* out) { *out << c.name; }

// Start is (100, 100) and End is (300, 200). A line's linear gradient runs along its axis to (300,
// 100) for X or (100, 200) for Y, while arc swaps the axes and pipe on X runs along Y. A radial
// gradient is centred on Start with inner radius 0 and outer radius twice the smoothness times the
// Start-End distance. So 50 % gives hypot(200, 100), and 5 % is raised to 0.1 and gives 0.2 of it.
const GradientCase kGradientCases[] = {
    {"line, axis X", kModeLine, kAxisX, kGradientLinear, 50, {100, 100, 300, 100}},
    {"line, axis Y", kModeLine, kAxisY, kGradientLinear, 50, {100, 100, 100, 200}},
    {"arc, axis X", kModeArc, kAxisX, kGradientLinear, 50, {100, 100, 100, 200}},
    {"arc, axis Y", kModeArc, kAxisY, kGradientLinear, 50, {100, 100, 300, 100}},
    {"pipe, axis X", kModePipe, kAxisX, kGradientLinear, 50, {100, 100, 100, 200}},
    {"radial 50 %", kModeLine, kAxisX, kGradientRadial, 50, {100, 100, 0, 100, 100, std::hypot(200, 100)}},
    {"radial 5 % floors at 0.1", kModeLine, kAxisX, kGradientRadial, 5,
     {100, 100, 0, 100, 100, 0.2 * std::hypot(200, 100)}},
};

class StrokeGradient : public ::testing::TestWithParam<GradientCase> {};

TEST_P(StrokeGradient, Geometry) {
    const GradientCase& c = GetParam();
    DefaultParams d(400, 300);
    d.point(kStart, 100, 100);
    d.point(kEnd, 300, 200);
    d.popup(kMode, c.mode);
    d.popup(kBezierAxis, c.axis);
    d.checkbox(kGradientEnable, true);
    d.popup(kGradientType, c.type);
    d.slider(kSmoothness, c.smoothness);
    d.slider(kOpacity, 50);
    d.slider(kGradientStartOpacity, 50);
    d.slider(kAdditionalLines, 2);  // moves the record's end; the gradient must not follow
    const EngineFrame frame = drawEngineFrame(d.params(), 400, 300);
    // The gradient is read back from the line context's source pattern after the whole frame is
    // drawn.
    cairo_pattern_t* source = cairo_get_source(frame.record.cr);
    std::vector<double> got(c.type == kGradientLinear ? 4 : 6);
    if (c.type == kGradientLinear) {
        ASSERT_EQ(cairo_pattern_get_type(source), CAIRO_PATTERN_TYPE_LINEAR);
        cairo_pattern_get_linear_points(source, &got[0], &got[1], &got[2], &got[3]);
    } else {
        ASSERT_EQ(cairo_pattern_get_type(source), CAIRO_PATTERN_TYPE_RADIAL);
        cairo_pattern_get_radial_circles(source, &got[0], &got[1], &got[2], &got[3], &got[4], &got[5]);
    }
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-9) << "value " << i;
    double offset, r, g, b, a;
    // Stop 0 has full red at opacity times start opacity (0.5 × 0.5 = 0.25). Stop 1 has full green
    // at the opacity alone, 0.5.
    cairo_pattern_get_color_stop_rgba(source, 0, &offset, &r, &g, &b, &a);
    EXPECT_EQ(offset, 0.0);
    EXPECT_EQ(r, 1.0);
    EXPECT_DOUBLE_EQ(a, 0.25);
    cairo_pattern_get_color_stop_rgba(source, 1, &offset, &r, &g, &b, &a);
    EXPECT_EQ(offset, 1.0);
    EXPECT_EQ(g, 1.0);
    EXPECT_DOUBLE_EQ(a, 0.5);
    // The record's gradient pointer is null after drawing, while the pattern is still reachable as
    // the context's source.
    EXPECT_EQ(frame.record.gradient, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, StrokeGradient, ::testing::ValuesIn(kGradientCases),
                         testing_support::CaseName{});

}  // namespace
