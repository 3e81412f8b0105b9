/*
 * Tests the line style pass. LineFixture sets up the parameters, prepareEngineFrame builds a fresh
 * record, drawStylePass draws into it, and copyFramePaths returns the main and handle paths for
 * expectPath to compare. The cases check: where the cubic's handles fall along axis X or Y; the
 * curvature below which a line turns straight; the fan of additional lines and its mirror; the
 * handle path; trimming; empty windows; Start equal to End; and the error raised when a trim
 * window is missing.
 */
#include "engine/line_style.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace {

using namespace veltrace;
using testing_support::DefaultParams;
using testing_support::Expected;
using testing_support::expectPath;
using testing_support::subPathEnds;

// Short names for the path operations used in the expected paths.
constexpr auto M = PathOp::Move;
constexpr auto L = PathOp::Line;
constexpr auto C = PathOp::Curve;

// S = (100, 100), E = (300, 200), Curvature 50 %, on a 400 x 300 layer.
struct LineFixture {
    DefaultParams d{400, 300};
    LineFixture() {
        d.point(kStart, 100, 100);
        d.point(kEnd, 300, 200);
        d.slider(kCurvature, 50);
    }
    // Each draw prepares a new frame, so the record read afterwards, such as lineIndex and start,
    // holds only this draw's state. The frame is kept as a member so tests can inspect it.
    FramePaths draw() {
        frame = prepareEngineFrame(d.params(), 400, 300);
        drawStylePass(&frame.record, d.params().data());
        return copyFramePaths(frame.record);
    }
    EngineFrame frame;
};

// At 50 % on axis X, the handles sit halfway along x: 100 + 0.5 × 200 = 200, at Start's and End's
// y. On axis Y they sit halfway along y: 100 + 0.5 × 100 = 150. At -50 % the x offsets flip to 100
// - 100 = 0 and 300 + 100 = 400.
TEST(LineStyle, MainLineAlongEitherAxis) {
    LineFixture x;
    expectPath(x.draw().main, {{M, {{100, 100}}}, {C, {{200, 100}, {200, 200}, {300, 200}}}}, "axis X");
    LineFixture y;
    y.d.popup(kBezierAxis, kAxisY);
    expectPath(y.draw().main, {{M, {{100, 100}}}, {C, {{100, 150}, {300, 150}, {300, 200}}}}, "axis Y");
    LineFixture negative;
    negative.d.slider(kCurvature, -50);
    expectPath(negative.draw().main, {{M, {{100, 100}}}, {C, {{0, 100}, {400, 200}, {300, 200}}}},
               "negative curvature points away");
}

// Curvature below 1 % in magnitude draws a straight line, and exactly ±1 % already draws a cubic.
// With uniform curvature off, the line is straight only when both Curvature and Curvature End are
// below 1 %.
TEST(LineStyle, StraightLineThreshold) {
    struct Case {
        const char* name;
        bool uniform;
        double curvature;
        double curvatureEnd;
        PathOp expected;
    };
    const Case cases[] = {
        {"uniform 0 %", true, 0, 75, L},
        {"uniform 0.99 %", true, 0.99, 75, L},
        {"uniform exactly 1 %", true, 1, 75, C},
        {"uniform exactly -1 %", true, -1, 75, C},
        {"both near zero", false, 0.5, -0.5, L},
        {"end at 5 %", false, 0, 5, C},
        {"end exactly -1 %", false, 0, -1, C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineFixture f;
        f.d.checkbox(kUniformCurvature, c.uniform);
        f.d.slider(kCurvature, c.curvature);
        f.d.slider(kCurvatureEnd, c.curvatureEnd);
        const auto path = f.draw().main;
        // The size check guards the index into path[1], and a wrong size skips that case.
        EXPECT_EQ(path.size(), 2u);
        if (path.size() != 2) continue;
        EXPECT_EQ(path[1].op, c.expected);
    }
}

// Three additional lines step End towards Start in quarters along the other axis: on X, y goes
// 200, 175, 150, 125. Symmetrical adds one line, and the steps then span to End's mirror through
// Start: y goes 200 to 0 in steps of 50.
TEST(LineStyle, FanAndMirrorEndPoints) {
    struct Case {
        const char* name;
        A_long axis;
        bool symmetrical;
        std::vector<A_FloatPoint> ends;
    };
    const Case cases[] = {
        {"axis X", kAxisX, false, {{300, 200}, {300, 175}, {300, 150}, {300, 125}}},
        {"axis X symmetrical", kAxisX, true, {{300, 200}, {300, 150}, {300, 100}, {300, 50}, {300, 0}}},
        {"axis Y", kAxisY, false, {{300, 200}, {250, 200}, {200, 200}, {150, 200}}},
        {"axis Y symmetrical", kAxisY, true, {{300, 200}, {200, 200}, {100, 200}, {0, 200}, {-100, 200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineFixture f;
        f.d.popup(kBezierAxis, c.axis);
        f.d.checkbox(kSymmetrical, c.symmetrical);
        f.d.slider(kAdditionalLines, 3);
        const auto ends = subPathEnds(f.draw().main);
        EXPECT_EQ(ends.size(), c.ends.size());
        if (ends.size() != c.ends.size()) continue;
        for (std::size_t k = 0; k < ends.size(); ++k) {
            EXPECT_NEAR(ends[k].x, c.ends[k].x, testing_support::kPathTolerance) << "line " << k;
            EXPECT_NEAR(ends[k].y, c.ends[k].y, testing_support::kPathTolerance) << "line " << k;
        }
        // Start and End are restored after the fan.
        EXPECT_EQ(f.frame.record.start.x, 100.0);
        // lineIndex ends at the number of lines drawn: 4 plain, or 5 with the mirror.
        EXPECT_EQ(f.frame.record.lineIndex, A_long(c.ends.size()));
    }
}

// Three lines of move plus curve give 6 elements. The second line keeps Start and the first handle
// (200, 100). Only its End moves, to y = 200 - 100/3 ≈ 166.6667, and its second handle takes the
// same y.
TEST(LineStyle, AdditionalLinesShareStartAndFirstHandle) {
    LineFixture f;
    f.d.slider(kAdditionalLines, 2);
    const auto path = f.draw().main;
    ASSERT_EQ(path.size(), 6u);
    expectPath({path[2], path[3]}, {{M, {{100, 100}}}, {C, {{200, 100}, {200, 166.6667}, {300, 166.6667}}}},
               "second line");
}

// The mirror reflects y through Start's y = 100, so 200 becomes 0 and 100 stays 100.
TEST(LineStyle, MirrorLineReflectsThroughStart) {
    LineFixture f;
    f.d.checkbox(kSymmetrical, true);
    const auto path = f.draw().main;
    expectPath(path,
               {{M, {{100, 100}}}, {C, {{200, 100}, {200, 200}, {300, 200}}},
                {M, {{100, 100}}}, {C, {{200, 100}, {200, 0}, {300, 0}}}},
               "mirror");
}

// Each line adds two move/line pairs: Start to the first handle, and the second handle to End. At
// 0 % curvature both pairs are zero-length but are still emitted.
TEST(LineStyle, HandlesOfEveryLine) {
    LineFixture f;
    f.d.checkbox(kHandlesEnable, true);
    f.d.checkbox(kUniformCurvature, true);
    f.d.slider(kCurvature, 0);  // straight lines still show their handles
    const auto paths = f.draw();
    expectPath(paths.handles, {{M, {{100, 100}}}, {L, {{100, 100}}}, {M, {{300, 200}}}, {L, {{300, 200}}}},
               "zero-length handles of a straight line");
    LineFixture g;
    g.d.checkbox(kHandlesEnable, true);
    expectPath(g.draw().handles, {{M, {{100, 100}}}, {L, {{200, 100}}}, {M, {{200, 200}}}, {L, {{300, 200}}}},
               "handles");
}

TEST(LineStyle, TrimmedLines) {
    LineFixture whole;
    whole.d.checkbox(kTrimEnable, true);
    expectPath(whole.draw().main, {{M, {{100, 100}}}, {C, {{200, 100}, {200, 200}, {300, 200}}}},
               "window [0, 1] rebuilds the whole cubic");

    LineFixture half;
    half.d.checkbox(kTrimEnable, true);
    // Splitting (100,100), (200,100), (200,200), (300,200) at t = 0.5: the midpoints are
    // (150,100), (200,150) and (250,200), then (175,125) and (225,175), then (200,150).
    half.d.slider(kTrimEnd, 50);
    // The first half of the cubic by de Casteljau at t = 0.5.
    expectPath(half.draw().main, {{M, {{100, 100}}}, {C, {{150, 100}, {175, 125}, {200, 150}}}}, "window [0, 0.5]");

    LineFixture straight;
    straight.d.checkbox(kTrimEnable, true);
    // Untrimmed, 0 % curvature would draw a line op, as the threshold test shows.
    straight.d.slider(kCurvature, 0);
    const auto path = straight.draw().main;
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[1].op, C) << "a trimmed straight line is still a cubic";
}

TEST(LineStyle, EmptyWindowsDrawNothingButAdvanceAndKeepHandles) {
    LineFixture f;
    f.d.checkbox(kTrimEnable, true);
    f.d.checkbox(kHandlesEnable, true);
    f.d.slider(kAdditionalLines, 2);
    f.d.slider(kStagger, 100);
    f.d.slider(kTrimEnd, 40);  // windows (0, 1), (0, 0.2), (0, 0)
    // Main has 2 moves because the empty window draws nothing. Handles still have 6 moves, 2 per
    // line, and lineIndex 3 shows that the empty line was still counted.
    const auto paths = f.draw();
    EXPECT_EQ(testing_support::countOps(paths.main, M), 2);
    EXPECT_EQ(testing_support::countOps(paths.handles, M), 6);
    EXPECT_EQ(f.frame.record.lineIndex, 3);

    LineFixture reversed;
    reversed.d.checkbox(kTrimEnable, true);
    reversed.d.slider(kTrimStart, 80);
    // A start of 80 % after an end of 20 % draws nothing at all.
    reversed.d.slider(kTrimEnd, 20);
    EXPECT_TRUE(reversed.draw().main.empty());
}

// Three additional lines plus the mirror give 5 sub-paths. With Start equal to End, every point of
// every one of them sits at (100, 100).
TEST(LineStyle, StartEqualsEndStillOneSubPathPerLine) {
    LineFixture f;
    f.d.point(kEnd, 100, 100);
    f.d.slider(kAdditionalLines, 3);
    f.d.checkbox(kSymmetrical, true);
    const auto path = f.draw().main;
    EXPECT_EQ(testing_support::countOps(path, M), 5);
    for (const auto& e : path) {
        for (const auto& pt : e.points) {
            EXPECT_EQ(pt.x, 100.0);
            EXPECT_EQ(pt.y, 100.0);
        }
    }
    EXPECT_EQ(f.frame.record.lineIndex, 5);
}

TEST(LineStyle, MissingWindowThrows) {
    LineFixture f;
    EngineFrame frame = prepareEngineFrame(f.d.params(), 400, 300);
    frame.record.trimEnable = true;
    // The span is set by hand after preparation, with trimming on. The test expects drawLine to
    // throw std::out_of_range instead of drawing.
    frame.record.lineSpan = {200, 100};
    EXPECT_THROW(drawLine(&frame.record), std::out_of_range);
}

}  // namespace
