/*
 * Checks the easing curves from engine/easing.h against values worked out by hand. Each curve
 * takes a direction (1 in, 2 out, 3 in/out, going by the case names), a time, a start value, a
 * change and a duration. A table of end and middle points is compared either exactly or within a
 * tolerance. Further tests cover scaling by a start, change and duration other than 0, 1 and 1,
 * the quint's single-precision arithmetic, and directions outside 1 to 3.
 */
#include "engine/easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Curve = float (*)(int, float, float, float, float);

// One table row: a curve, the direction passed to it, the time, and the value it must give with
// start 0, change 1 and duration 1.
struct Case {
    const char* name;
    Curve curve;
    int direction;
    float t;
    double expected;
    double tolerance;  // 0: exact
};

// Worked values: quint in at 0.5 is 0.5^5 = 0.03125, and quint out mirrors it to 1 - 0.03125 =
// 0.96875. Quart out at 0.5 is 1 - 0.5^4 = 0.9375. Every in/out curve meets 0.5 at t = 0.5.
const Case kCases[] = {
    {"expo in at 0", &ExpoInOut, 1, 0.0f, 0.0, 0},
    {"expo in at 1", &ExpoInOut, 1, 1.0f, 1.0, 0},
    {"expo in just after 0", &ExpoInOut, 1, 0.0001f, 0.000977, 1e-6},
    {"expo out at 1", &ExpoInOut, 2, 1.0f, 1.0, 0},
    {"expo out at 0", &ExpoInOut, 2, 0.0f, 0.0, 0},
    {"expo out just before 1", &ExpoInOut, 2, 0.9999f, 0.99902, 1e-5},
    {"expo in/out at 0", &ExpoInOut, 3, 0.0f, 0.0, 0},
    {"expo in/out at 0.5", &ExpoInOut, 3, 0.5f, 0.5, 0},
    {"expo in/out at 1", &ExpoInOut, 3, 1.0f, 1.0, 0},
    {"quint in at 0.5", &QuintInOut, 1, 0.5f, 0.03125, 0},
    {"quint out at 0.5", &QuintInOut, 2, 0.5f, 0.96875, 0},
    {"quint in/out at 0.5", &QuintInOut, 3, 0.5f, 0.5, 0},
    {"quint in at 1", &QuintInOut, 1, 1.0f, 1.0, 0},
    {"quint out at 0", &QuintInOut, 2, 0.0f, 0.0, 0},
    {"quint in/out at 1", &QuintInOut, 3, 1.0f, 1.0, 0},
    {"quart out at 0.5", &QuartInOut, 2, 0.5f, 0.9375, 0},
    {"quart in/out at 0.5", &QuartInOut, 3, 0.5f, 0.5, 0},
    {"quart in at 1", &QuartInOut, 1, 1.0f, 1.0, 0},
    {"quart in/out at 0", &QuartInOut, 3, 0.0f, 0.0, 0},
    {"sine in/out at 0.25", &SineInOut, 3, 0.25f, (1.0 - std::cos(M_PI / 4)) / 2, 1e-7},
    {"sine in/out at 0.5", &SineInOut, 3, 0.5f, 0.5, 1e-7},
    {"sine in at 1", &SineInOut, 1, 1.0f, 1.0, 1e-7},
    {"sine out at 1", &SineInOut, 2, 1.0f, 1.0, 1e-7},
    {"sine in at 0", &SineInOut, 1, 0.0f, 0.0, 1e-7},
};

TEST(Easing, ValuesAtTheEndsAndTheMiddle) {
    for (const Case& c : kCases) {
        // With start 0, change 1 and duration 1 the result is the bare curve value. It is widened
        // to double to be compared with the table.
        const float got = c.curve(c.direction, c.t, 0.0f, 1.0f, 1.0f);
        if (c.tolerance == 0) {
            EXPECT_EQ(double{got}, c.expected) << c.name;
        } else {
            EXPECT_NEAR(double{got}, c.expected, c.tolerance) << c.name;
        }
    }
}

TEST(Easing, StartValueChangeAndDurationOtherThanUnit) {
    // Quart in at t = 1 of duration 2 is (1/2)^4 = 0.0625, times the change 5 gives 0.3125, plus
    // the start 10 gives 10.3125. Expo out at t = d lands on start + change = 15, and expo in at t
    // = 0 stays at the start, 10.
    EXPECT_EQ(QuartInOut(1, 1.0f, 10.0f, 5.0f, 2.0f), 10.3125f);
    EXPECT_EQ(ExpoInOut(2, 2.0f, 10.0f, 5.0f, 2.0f), 15.0f);
    EXPECT_EQ(ExpoInOut(1, 0.0f, 10.0f, 5.0f, 2.0f), 10.0f);
}

// The arithmetic is single precision where the curve says so: an In/Out
// Quint computed in double differs in the last float bits for some inputs.
TEST(Easing, QuintIsComputedInSinglePrecision) {
    // The float step gives about 73 samples. The reference multiplies x five times in float, so
    // the two must match bit for bit.
    for (float t = 0.0f; t < 1.0f; t += 0.0137f) {
        const float x = t;
        EXPECT_EQ(QuintInOut(1, t, 0.0f, 1.0f, 1.0f), 1.0f * x * x * x * x * x + 0.0f) << "t " << t;
    }
}

TEST(Easing, UnknownDirectionLeavesTheValue) {
    // Directions 0, 7 and -1 are none of 1 to 3, and each call gives back 0.3, the time it was
    // passed.
    EXPECT_EQ(QuintInOut(0, 0.3f, 0.0f, 1.0f, 1.0f), 0.3f);
    EXPECT_EQ(ExpoInOut(7, 0.3f, 0.0f, 1.0f, 1.0f), 0.3f);
    EXPECT_EQ(SineInOut(-1, 0.3f, 0.0f, 1.0f, 1.0f), 0.3f);
}

}  // namespace
