// Seeded random frames of every kind, for differential tests that draw the
// same frame two ways.
#pragma once

#include <random>

#include "support/engine_fixture.h"

namespace testing_support {

// One random frame: every Mode, widths, caps, dashes, gradients, outline,
// handles, fans, trims and opacities, points partly outside the frame, at
// full or half resolution.
struct RandomFrame {
    DefaultParams d;
    // Stays 1.0 unless the one-in-five branch at the end sets it to 0.5.
    double downsample = 1.0;

    // The same seed replays the same sequence of draws, so a failing frame can be rebuilt from its
    // seed with the same standard library. Every draw shifts all later ones, so adding or
    // reordering a line changes every frame after it.
    RandomFrame(unsigned seed, int width, int height) : d(width, height) {
        using namespace veltrace;
        std::mt19937 rng(seed);
        // Each call builds a fresh distribution over the one shared engine; pick's bounds are both
        // inclusive.
        auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        auto chance = [&](double p) { return uniform(0, 1) < p; };
        d.popup(kMode, pick(1, 3));
        d.popup(kBezierAxis, pick(1, 2));
        // The range -0.2 to 1.2 of the frame size lets either point fall up to 20% outside the
        // frame on any side.
        d.point(kStart, uniform(-0.2, 1.2) * width, uniform(-0.2, 1.2) * height);
        d.point(kEnd, uniform(-0.2, 1.2) * width, uniform(-0.2, 1.2) * height);
        // One frame in ten gets a very wide line of 80 to 400; the rest get 0 to 30.
        d.slider(kLineWidth, chance(0.1) ? uniform(80, 400) : uniform(0, 30));
        d.checkbox(kUniformCurvature, chance(0.5));
        d.slider(kCurvature, uniform(-150, 150));
        d.slider(kCurvatureEnd, uniform(-150, 150));
        d.checkbox(kSymmetrical, chance(0.4));
        d.slider(kAdditionalLines, chance(0.5) ? pick(0, 6) : 0);
        d.checkbox(kStrokeEnable, chance(0.3));
        d.slider(kStrokeWidth, uniform(0, 20));
        d.checkbox(kHandlesEnable, chance(0.3));
        d.slider(kHandlesWidth, uniform(0, 12));
        d.slider(kHandlesOpacity, chance(0.1) ? 0 : uniform(0, 100));
        d.checkbox(kGradientEnable, chance(0.3));
        d.popup(kGradientType, pick(1, 2));
        d.slider(kSmoothness, uniform(0, 100));
        d.checkbox(kDashEnable, chance(0.3));
        d.slider(kDash, uniform(0, 20));
        d.slider(kGap, uniform(0, 20));
        d.slider(kDashOffset, uniform(-50, 50));
        d.checkbox(kTrimEnable, chance(0.4));
        d.slider(kTrimStart, uniform(0, 100));
        d.slider(kTrimEnd, uniform(0, 100));
        d.slider(kTrimOffset, uniform(-100, 100));
        d.slider(kStagger, uniform(0, 100));
        d.popup(kEasing, pick(1, 5));
        d.popup(kEasingType, pick(1, 3));
        d.popup(kOrderModifier, pick(1, 3));
        d.checkbox(kInheritSymmetry, chance(0.3));
        d.popup(kCapStyle, pick(1, 3));
        d.slider(kOpacity, chance(0.1) ? 0 : uniform(0, 100));
        // The scaling runs after both points are set, so start and end are scaled together; a
        // point set after this block would stay at full resolution.
        if (chance(0.2)) {
            downsample = 0.5;
            d.params().scalePoints(downsample);
        }
    }
};

}  // namespace testing_support
