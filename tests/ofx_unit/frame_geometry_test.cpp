// Where the OpenFX plug-in puts canonical positions in the module's frame,
// and the render scale as the module's downsample.
#include <gtest/gtest.h>

#include <limits>

#include "ofx/frame_geometry.h"
#include "ofx/ofx_failure.h"

namespace {

TEST(FrameGeometry, CanonicalPositionsLandInTopDownFramePixels) {
    const struct {
        const char* what;
        OfxRectD rod;
        OfxPointD scale;
        double aspect;
        OfxPointD canonical;
        OfxPointD pixel;
    } cases[] = {
        // A command-line point (x, y) on an H-high layer is (x, H - y).
        {"full scale", {0, 0, 320, 180}, {1, 1}, 1.0, {80, 180 - 45}, {80, 45}},
        {"half scale", {0, 0, 320, 180}, {0.5, 0.5}, 1.0, {80, 180 - 45}, {40, 22.5}},
        {"aspect 2", {0, 0, 640, 180}, {1, 1}, 2.0, {160, 100}, {80, 80}},
        {"offset region", {-20, 10, 300, 190}, {1, 1}, 1.0, {0, 190}, {20, 0}},
    };
    // The cases fit x = (canonical x − rod x1) × scale / aspect and y = (rod y2 − canonical y) ×
    // scale. For "offset region" that gives x = (0 + 20) × 1 = 20 and y = 190 − 190 = 0.
    for (const auto& c : cases) {
        const FrameGeometry g = frameGeometry(c.rod, c.scale, c.aspect);
        const OfxPointD p = framePixelOf(g, c.canonical);
        EXPECT_DOUBLE_EQ(p.x, c.pixel.x) << c.what;
        EXPECT_DOUBLE_EQ(p.y, c.pixel.y) << c.what;
    }
    // 321 × 0.5 = 160.5 and 181 × 0.5 = 90.5 are rounded up to 161 and 91.
    const FrameGeometry half = frameGeometry({0, 0, 321, 181}, {0.5, 0.5}, 1.0);
    EXPECT_EQ(half.width(), 161) << "outward to whole pixels";
    EXPECT_EQ(half.height(), 91);
}

TEST(FrameGeometry, RefusesWhatCannotBeDrawn) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        OfxRectD rod;
        OfxPointD scale;
        double aspect;
    } cases[] = {
        {"empty", {0, 0, 0, 100}, {1, 1}, 1.0},
        {"infinite", {-inf, -inf, inf, inf}, {1, 1}, 1.0},
        {"too wide", {0, 0, 40000, 10}, {1, 1}, 1.0},
        {"zero scale", {0, 0, 10, 10}, {0, 1}, 1.0},
        {"NaN aspect", {0, 0, 10, 10}, {1, 1}, std::numeric_limits<double>::quiet_NaN()},
    };
    // A region that is accepted is a failure. An exception other than OfxFailure is not caught
    // here and fails the test.
    for (const auto& c : cases) {
        try {
            frameGeometry(c.rod, c.scale, c.aspect);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const OfxFailure& failure) {
            EXPECT_EQ(failure.status(), kOfxStatErrValue) << c.what;
        }
    }
}

TEST(FrameGeometry, RenderScaleBecomesTheModulesFraction) {
    const struct {
        double scale;
        A_long num;
        A_u_long den;
    } cases[] = {{1.0, 1, 1}, {0.5, 1, 2}, {0.25, 1, 4}, {1.0 / 3.0, 1, 3}, {0.3, 3, 10}, {0.75, 3, 4}, {2.0, 2, 1}};
    // Covers 0.3, which must come out as 3/10, and 1/3, which must come out as 1/3; 2.0 becomes
    // 2/1.
    for (const auto& c : cases) {
        const RenderScale s = moduleScaleOf({c.scale, c.scale});
        EXPECT_EQ(s.x.num, c.num) << c.scale;
        EXPECT_EQ(s.x.den, c.den) << c.scale;
        EXPECT_EQ(s.y.num, c.num) << c.scale;
    }
}

}  // namespace
