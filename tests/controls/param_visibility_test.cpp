/*
 * Tests how the effect updates its controls after updateUI() or changed(). The cases cover the
 * Curvature range following Mode (1 Line, 2 Arc, 3 Pipe in these tests), which parameters each
 * Mode hides, Smoothness following Gradient Type, Inherit Symmetry following Symmetrical, and the
 * Swap Colors button. Each test writes parameter values directly through params(), runs one of the
 * two entry points, and reads the hidden flags back from project().
 */
#include <gtest/gtest.h>

#include <string>

#include "support/controls_fixture.h"

namespace {

using namespace veltrace;
using Visibility = testing_support::ControlsFixture;

// Reads the hidden flag of the parameter at that index in the project's list.
bool hidden(Project& p, int index) { return p.params[std::size_t(index)].hidden; }

// Arc narrows Curvature to 0..100 and pulls 250 down to 100. Line widens it again to ±1000 but
// keeps 100. Pipe raises -40 to 0. Each change sets CHANGED_VALUE so that the host takes the new
// value.
TEST_F(Visibility, CurvatureRangeFollowsMode) {
    params()[kMode].u.pd.value = 2;
    params()[kCurvature].u.fs_d.value = 250;
    ASSERT_EQ(updateUI(), PF_Err_NONE);
    PF_ParamDef& curvature = params()[kCurvature];
    EXPECT_EQ(curvature.u.fs_d.value, 100.0);
    EXPECT_EQ(curvature.u.fs_d.valid_min, 0.0f);
    EXPECT_EQ(curvature.u.fs_d.valid_max, 100.0f);
    EXPECT_EQ(curvature.uu.change_flags, PF_ChangeFlag_CHANGED_VALUE);

    params()[kMode].u.pd.value = 1;
    // Cleared so that the next check sees only the flag set by this update.
    curvature.uu.change_flags = 0;
    ASSERT_EQ(updateUI(), PF_Err_NONE);
    EXPECT_EQ(curvature.u.fs_d.value, 100.0) << "Line keeps the clamped value";
    EXPECT_EQ(curvature.u.fs_d.valid_min, -1000.0f);
    EXPECT_EQ(curvature.u.fs_d.valid_max, 1000.0f);
    EXPECT_EQ(curvature.u.fs_d.slider_max, 100.0f);
    EXPECT_EQ(curvature.uu.change_flags, PF_ChangeFlag_CHANGED_VALUE);

    params()[kMode].u.pd.value = 3;
    curvature.u.fs_d.value = -40;
    ASSERT_EQ(updateUI(), PF_Err_NONE);
    EXPECT_EQ(curvature.u.fs_d.value, 0.0);
    expectNothingHeld("interface updates");
}

TEST_F(Visibility, WhatEachModeHides) {
    struct Case {
        A_long mode;
        bool uniform;
        std::vector<int> hidden;
    };
    // The parameter lists must match exactly. Left, Top, Right and Bottom are hidden in every
    // mode. Arc and Pipe also hide Uniform Curvature, Curvature End and the Handles group, and
    // Pipe alone hides Additional Lines. Line with uniform off hides only the four edge sliders.
    const Case cases[] = {
        {3, true, {kUniformCurvature, kCurvatureEnd, kAdditionalLines, kHandlesGroup, kLeft, kTop, kRight, kBottom}},
        {2, true, {kUniformCurvature, kCurvatureEnd, kHandlesGroup, kLeft, kTop, kRight, kBottom}},
        {1, false, {kLeft, kTop, kRight, kBottom}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        params()[kMode].u.pd.value = c.mode;
        params()[kUniformCurvature].u.bd.value = c.uniform;
        EXPECT_EQ(updateUI(), PF_Err_NONE);
        EXPECT_EQ(project().hiddenParams(), c.hidden);
    }
    expectNothingHeld("interface updates");
}

// Going from Arc back to Line does not show Curvature End while uniform is still on. Only turning
// Uniform Curvature off and on changes it.
TEST_F(Visibility, LineWithUniformCurvatureLeavesCurvatureEndAsItWas) {
    params()[kMode].u.pd.value = 2;
    ASSERT_EQ(updateUI(), PF_Err_NONE);
    params()[kMode].u.pd.value = 1;
    ASSERT_EQ(updateUI(), PF_Err_NONE);
    EXPECT_TRUE(hidden(project(), kCurvatureEnd)) << "uniform on: still hidden from Arc";
    params()[kUniformCurvature].u.bd.value = 0;
    ASSERT_EQ(changed(kUniformCurvature), PF_Err_NONE);
    EXPECT_FALSE(hidden(project(), kCurvatureEnd));
    params()[kUniformCurvature].u.bd.value = 1;
    ASSERT_EQ(changed(kUniformCurvature), PF_Err_NONE);
    EXPECT_TRUE(hidden(project(), kCurvatureEnd));
}

// Smoothness is shown only for gradient type 2 and hidden for type 1. Changes to unrelated
// parameters and later UI updates must leave it hidden.
TEST_F(Visibility, SmoothnessFollowsGradientTypeOnly) {
    params()[kGradientType].u.pd.value = 2;
    ASSERT_EQ(changed(kGradientType), PF_Err_NONE);
    EXPECT_FALSE(hidden(project(), kSmoothness));
    params()[kGradientType].u.pd.value = 1;
    ASSERT_EQ(changed(kGradientType), PF_Err_NONE);
    EXPECT_TRUE(hidden(project(), kSmoothness));
    for (int other : {kMode, kSymmetrical, kUniformCurvature, kSwapColors}) {
        SCOPED_TRACE("after a change of parameter " + std::to_string(other));
        EXPECT_EQ(changed(other), PF_Err_NONE);
        EXPECT_EQ(updateUI(), PF_Err_NONE);
        EXPECT_TRUE(hidden(project(), kSmoothness));
    }
    expectNothingHeld("changes");
}

TEST_F(Visibility, InheritSymmetryFollowsSymmetrical) {
    params()[kSymmetrical].u.bd.value = 0;
    ASSERT_EQ(changed(kSymmetrical), PF_Err_NONE);
    EXPECT_TRUE(hidden(project(), kInheritSymmetry));
    params()[kSymmetrical].u.bd.value = 1;
    ASSERT_EQ(changed(kSymmetrical), PF_Err_NONE);
    EXPECT_FALSE(hidden(project(), kInheritSymmetry));
}

TEST_F(Visibility, SwapColorsExchangesBothWithAlpha) {
    // The field order is alpha, red, green, blue, so start is opaque red and end is green at alpha
    // 128. After the swap, each colour carries the other's alpha.
    params()[kGradientStartColor].u.cd.value = {255, 255, 0, 0};
    params()[kGradientEndColor].u.cd.value = {128, 0, 255, 0};
    ASSERT_EQ(changed(kSwapColors), PF_Err_NONE);
    const PF_Pixel start = params()[kGradientStartColor].u.cd.value;
    const PF_Pixel end = params()[kGradientEndColor].u.cd.value;
    EXPECT_EQ(start.alpha, 128);
    EXPECT_EQ(start.green, 255);
    EXPECT_EQ(end.alpha, 255);
    EXPECT_EQ(end.red, 255);
    EXPECT_EQ(params()[kGradientStartColor].uu.change_flags, PF_ChangeFlag_CHANGED_VALUE);
    EXPECT_EQ(params()[kGradientEndColor].uu.change_flags, PF_ChangeFlag_CHANGED_VALUE);

    host.resetLedger();
    // With the host call failing, changed() returns that error, yet the colours are still
    // exchanged a second time, which puts start back to red 255.
    host.setFaults({.failOperation = "AEGP_GetNewEffectForEffect", .failAt = 1, .failWith = 0x4321});
    EXPECT_EQ(changed(kSwapColors), 0x4321);
    EXPECT_EQ(params()[kGradientStartColor].u.cd.value.red, 255) << "swapped back even though the host failed";
    expectNothingHeld("swap");
}

}  // namespace
