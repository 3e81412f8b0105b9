/*
 * Checks how fillDrawParams turns a block of host controls into a myParams record. Each table row
 * starts from a fresh DefaultParams for a 64 x 48 layer, changes some controls, fills a record
 * through the local fill helper and inspects the fields. The rows cover defaults, mode-dependent
 * curvature rules, how line counts are truncated and held in range, the smoothness floor, the
 * inverted stagger, downsample scaling, 16.16 point decoding and the low-byte checkbox read. A
 * separate test checks that a reused record has its per-line fields reset.
 */
#include "engine/record_fill.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/engine_fixture.h"

namespace {

using namespace veltrace;
using testing_support::DefaultParams;

// Fills a zeroed record from d's controls at the given downsample. The lambda is how
// fillDrawParams turns a colour control into floats, so every test here reads colours through the
// same colorToFloat conversion.
myParams fill(DefaultParams& d, double downsample = 1.0) {
    myParams p{};
    fillDrawParams(&p, d.params().data(), downsample, [](const PF_ParamDef& def) { return colorToFloat(def.u.cd.value); });
    return p;
}

// One table row. set changes the controls of a fresh fixture, check inspects the filled record,
// and downsample is passed to fill. It stays 1.0 unless a row gives it, as the downsample row
// gives 0.5.
struct FillCase {
    const char* name;
    std::function<void(DefaultParams&)> set;
    std::function<void(const myParams&)> check;
    double downsample = 1.0;
};

TEST(RecordFill, Rules) {
    // Rows below show the remaining rules. Additional lines are truncated and held to 0 .. 1000
    // (2.9 gives 2, -3 gives 0, 1e38 gives 1000). Arc and pipe both clear uniformCurvature, and
    // pipe also clears additional lines. Fractions such as curvature and trim offset are not
    // clamped.
    const FillCase cases[] = {
        {"defaults", [](DefaultParams&) {},
         [](const myParams& p) {
             EXPECT_EQ(p.mode, kModeLine);
             EXPECT_EQ(p.lineWidth, 10.0);
             EXPECT_TRUE(p.uniformCurvature);
             // Percent sliders become fractions by dividing by 100: the default 75 gives 0.75, as
             // 90 gives 0.9 and -500 gives -5.0 in later rows.
             EXPECT_EQ(p.curvature, 0.75);
             EXPECT_EQ(p.curvatureEnd, 0.75);
             EXPECT_EQ(p.capStyle, kCapRound);
             EXPECT_EQ(p.easing, kEasingNone);
             EXPECT_EQ(p.easingType, kEaseInOut);
             EXPECT_EQ(p.orderModifier, kOrderNone);
             // staggerOverlap is one minus the stagger fraction. The default 0.5 stays 0.5, while
             // the rows below turn 100 % into 0.0 and 0 % into 1.0.
             EXPECT_EQ(p.staggerOverlap, 0.5);
             EXPECT_EQ(p.opacity, 1.0);
             EXPECT_EQ(p.smoothness, 0.5);
             EXPECT_FALSE(p.trimEnable || p.dashEnable || p.gradientEnable || p.strokeEnable || p.handlesEnable);
             EXPECT_EQ(p.start.x, 16.0);  // 25 % of 64
             EXPECT_EQ(p.end.y, 36.0);    // 75 % of 48
             // The per-line fields start empty; ResetsAReusedRecord checks that a fill also clears
             // them on a record that already held values.
             EXPECT_EQ(p.lineIndex, 0);
             EXPECT_EQ(p.dashExtension, 0.0);
             EXPECT_TRUE(p.trimWindows.empty());
             // The expected red channel is 128 / 255, computed in float and compared with float
             // tolerance.
             EXPECT_FLOAT_EQ(p.color.red, 128.0f / 255.0f);
         }},
        {"curvature end ignored with uniform curvature",
         [](DefaultParams& d) { d.slider(kCurvature, 20); d.slider(kCurvatureEnd, 90); },
         [](const myParams& p) { EXPECT_EQ(p.curvatureEnd, p.curvature); }},
        {"curvature end used without uniform curvature",
         [](DefaultParams& d) { d.checkbox(kUniformCurvature, false); d.slider(kCurvatureEnd, 90); },
         [](const myParams& p) { EXPECT_EQ(p.curvatureEnd, 0.9); }},
        {"arc clears uniform curvature, keeps curvature end",
         [](DefaultParams& d) { d.popup(kMode, kModeArc); d.slider(kCurvatureEnd, 90); },
         [](const myParams& p) { EXPECT_FALSE(p.uniformCurvature); EXPECT_EQ(p.curvatureEnd, 0.9); }},
        {"pipe clears additional lines and uniform curvature",
         [](DefaultParams& d) { d.popup(kMode, kModePipe); d.slider(kAdditionalLines, 7); },
         [](const myParams& p) { EXPECT_EQ(p.additionalLines, 0); EXPECT_FALSE(p.uniformCurvature); }},
        {"additional lines truncate", [](DefaultParams& d) { d.slider(kAdditionalLines, 2.9); },
         [](const myParams& p) { EXPECT_EQ(p.additionalLines, 2); }},
        {"additional lines held to the valid range", [](DefaultParams& d) { d.slider(kAdditionalLines, 1e38); },
         [](const myParams& p) { EXPECT_EQ(p.additionalLines, 1000); }},
        {"negative additional lines", [](DefaultParams& d) { d.slider(kAdditionalLines, -3); },
         [](const myParams& p) { EXPECT_EQ(p.additionalLines, 0); }},
        {"smoothness 0 % floors at 0.1", [](DefaultParams& d) { d.slider(kSmoothness, 0); },
         [](const myParams& p) { EXPECT_EQ(p.smoothness, 0.1); }},
        {"smoothness 5 % floors at 0.1", [](DefaultParams& d) { d.slider(kSmoothness, 5); },
         [](const myParams& p) { EXPECT_EQ(p.smoothness, 0.1); }},
        {"stagger 100 %", [](DefaultParams& d) { d.slider(kStagger, 100); },
         [](const myParams& p) { EXPECT_EQ(p.staggerOverlap, 0.0); }},
        {"stagger 0 %", [](DefaultParams& d) { d.slider(kStagger, 0); },
         [](const myParams& p) { EXPECT_EQ(p.staggerOverlap, 1.0); }},
        {"downsample scales every width and dash length, not the points",
         [](DefaultParams& d) {
             d.slider(kLineWidth, 10); d.slider(kDash, 10); d.slider(kGap, 6); d.slider(kDashOffset, -4);
             d.slider(kStrokeWidth, 10); d.slider(kHandlesWidth, 10);
         },
         [](const myParams& p) {
             // At downsample 0.5 each width and dash length is halved: width 10 gives 5, gap 6
             // gives 3, and the negative offset -4 keeps its sign as -2.
             EXPECT_EQ(p.lineWidth, 5.0);
             EXPECT_EQ(p.dash, 5.0);
             EXPECT_EQ(p.gap, 3.0);
             EXPECT_EQ(p.dashOffset, -2.0);
             EXPECT_EQ(p.strokeWidth, 5.0);
             EXPECT_EQ(p.handlesWidth, 5.0);
             // Points are not scaled by downsample; Start stays at 25 % of 64, the same as at full
             // resolution.
             EXPECT_EQ(p.start.x, 16.0);
         },
         0.5},
        {"points from 16.16", [](DefaultParams& d) {
             // Point controls hold 16.16 fixed point: 6553600 / 65536 = 100 and 3276800 / 65536 =
             // 50.
             d[kStart].u.td.x_value = 6553600; d[kStart].u.td.y_value = 3276800;
         },
         [](const myParams& p) { EXPECT_EQ(p.start.x, 100.0); EXPECT_EQ(p.start.y, 50.0); }},
        {"checkbox reads its low byte", [](DefaultParams& d) { d[kSymmetrical].u.bd.value = 0x100; },
         [](const myParams& p) { EXPECT_FALSE(p.symmetrical); }},
        {"colour alpha is read but never used", [](DefaultParams& d) { d.color(kColor, 255, 0, 0, 0); },
         [](const myParams& p) { EXPECT_EQ(p.color.red, 1.0f); EXPECT_EQ(p.opacity, 1.0); }},
        {"fractions are not clamped",
         [](DefaultParams& d) { d.slider(kCurvature, -500); d.slider(kTrimOffset, -100); },
         [](const myParams& p) { EXPECT_EQ(p.curvature, -5.0); EXPECT_EQ(p.trimOffset, -1.0); }},
    };
    // Each row gets its own fixture, so controls set by one row never reach the next, and
    // SCOPED_TRACE names the row in any failure.
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        DefaultParams d(64, 48);
        c.set(d);
        c.check(fill(d, c.downsample));
    }
}

// A record filled before may still hold per-line values. Line index 9, three trim windows and a
// dash extension of 4 are set first, and each must come back at its empty value after the fill.
TEST(RecordFill, ResetsAReusedRecord) {
    DefaultParams d(64, 48);
    myParams p{};
    p.lineIndex = 9;
    p.trimWindows.resize(3);
    p.dashExtension = 4;
    fillDrawParams(&p, d.params().data(), 1.0, [](const PF_ParamDef& def) { return colorToFloat(def.u.cd.value); });
    EXPECT_EQ(p.lineIndex, 0);
    EXPECT_TRUE(p.trimWindows.empty());
    EXPECT_EQ(p.dashExtension, 0.0);
}

}  // namespace
