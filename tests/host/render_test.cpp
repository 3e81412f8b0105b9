// Rendering through the built module in the test host.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/draw_params.h"
#include "engine/param_index.h"
#include "modulehost/effect_instance.h"

namespace {

using namespace veltrace;

// Each test gets a fresh host and a 64×48 instance. The helpers write straight into the union
// member that fits the parameter's kind: fs_d for sliders, pd for popups, bd for checkboxes and cd
// for colours. Using the wrong helper for an index writes the wrong member. host is declared
// before effect, so it is constructed first and destroyed last.
struct RenderFixture : ::testing::Test {
    ModuleHost host;
    EffectInstance effect{host, 64, 48};
    ParamArray& params() { return effect.params(); }
    void slider(int i, double v) { params()[i].u.fs_d.value = v; }
    void popup(int i, A_long v) { params()[i].u.pd.value = v; }
    void checkbox(int i, bool v) { params()[i].u.bd.value = v; }
    void color(int i, PF_Pixel c) { params()[i].u.cd.value = c; }
    // A horizontal line across the layer at y = 24.
    void horizontalLine() {
        params().setPoint(kStart, 4, 24);
        params().setPoint(kEnd, 60, 24);
        slider(kCurvature, 0);
    }
    // The status check is an EXPECT rather than an ASSERT, so a wrong status is recorded and the
    // test goes on to inspect the returned world.
    std::unique_ptr<HostWorld> render(PF_Err expected = PF_Err_NONE) {
        auto out = effect.newOutput();
        EXPECT_EQ(effect.render(*out), expected);
        return out;
    }
};

bool sameBytes(const HostWorld& a, const HostWorld& b) { return a.samePixels(b); }

TEST_F(RenderFixture, DefaultFrameThroughTheModule) {
    auto out = render();
    // The default curve passes through the frame's centre, grey 128, opaque.
    const PF_Pixel centre = out->at(32, 24);
    EXPECT_EQ(centre.alpha, 255);
    EXPECT_EQ(centre.red, 128);
    EXPECT_EQ(centre.green, 128);
    EXPECT_EQ(centre.blue, 128);
    const PF_Pixel corner = out->at(63, 0);
    // Compares the whole four-byte PF_Pixel with the four zero bytes of the literal, so every
    // channel must be 0.
    EXPECT_EQ(std::memcmp(&corner, "\0\0\0\0", 4), 0) << "untouched pixels are transparent black";
    // A copy of the ledger taken after this single render, so the counts below belong to it alone.
    const HostLedger ledger = host.ledger();
    EXPECT_EQ(ledger.outstandingSuites(), 0);
    EXPECT_EQ(ledger.acquired.at("PF ColorParamSuite/1"), 1);
    EXPECT_EQ(ledger.callCount("PF_GetFloatingPointColorFromColorDef"), 5);
    EXPECT_EQ(ledger.callCount("fill"), 0) << "the transfer writes every pixel; no clearing first";
    EXPECT_EQ(ledger.callCount("get_pixel_data8"), 1);
}

TEST_F(RenderFixture, AllLinesShareOneStroke) {
    // Five lines meet at Start; stroked one by one, their overlap there
    // would build up opacity.
    slider(kAdditionalLines, 3);
    checkbox(kSymmetrical, true);
    slider(kOpacity, 50);
    slider(kLineWidth, 6);
    auto out = render();
    // Opacity 50 gives 255 × 0.5 = 127.5, which is 128 where coverage is full. Two separate
    // strokes at that opacity laid over each other would give 255 × (1 − 0.5 × 0.5) ≈ 191.
    EXPECT_EQ(out->at(17, 12).alpha, 128);
}

// A preview at half resolution is the full frame's picture at half size:
// every width and dash length halves with the points.
TEST_F(RenderFixture, DownsampleScalesEveryWidthAndDashLength) {
    horizontalLine();
    checkbox(kStrokeEnable, true);
    slider(kStrokeWidth, 4);
    checkbox(kHandlesEnable, true);
    slider(kHandlesWidth, 6);
    checkbox(kDashEnable, true);
    slider(kLineWidth, 8);
    slider(kDash, 12);
    slider(kGap, 8);
    slider(kDashOffset, 4);
    effect.setDownsample(2);
    auto half = render();

    // A second instance on its own host draws the same picture at 32×24, with every value halved
    // by hand. The points go from (4,24) and (60,24) to (2,12) and (30,12); the widths 4, 6 and 8
    // become 2, 3 and 4; dash, gap and offset 12, 8 and 4 become 6, 4 and 2.
    ModuleHost other;
    EffectInstance direct(other, 32, 24);
    ParamArray& p = direct.params();
    p.setPoint(kStart, 2, 12);
    p.setPoint(kEnd, 30, 12);
    p[kCurvature].u.fs_d.value = 0;
    p[kStrokeEnable].u.bd.value = 1;
    p[kStrokeWidth].u.fs_d.value = 2;
    p[kHandlesEnable].u.bd.value = 1;
    p[kHandlesWidth].u.fs_d.value = 3;
    p[kDashEnable].u.bd.value = 1;
    p[kLineWidth].u.fs_d.value = 4;
    p[kDash].u.fs_d.value = 6;
    p[kGap].u.fs_d.value = 4;
    p[kDashOffset].u.fs_d.value = 2;
    auto full = direct.newOutput();
    ASSERT_EQ(direct.render(*full), PF_Err_NONE);
    EXPECT_TRUE(sameBytes(*half, *full));
}

TEST_F(RenderFixture, HandlesInArcAndPipeDrawNothing) {
    // The same instance serves both modes. Within each mode only the handles checkbox changes
    // between the two renders.
    for (A_long mode : {kModeArc, kModePipe}) {
        SCOPED_TRACE(mode == kModeArc ? "arc" : "pipe");
        popup(kMode, mode);
        checkbox(kHandlesEnable, false);
        auto plain = render();
        checkbox(kHandlesEnable, true);
        auto withHandles = render();
        EXPECT_TRUE(sameBytes(*plain, *withHandles));
    }
}

TEST_F(RenderFixture, EmptyWorld) {
    // A world with no pixels must still render successfully and give back every suite it acquired.
    HostWorld empty(0, 0);
    EXPECT_EQ(effect.render(empty), PF_Err_NONE);
    EXPECT_EQ(host.ledger().outstandingSuites(), 0);
}

TEST_F(RenderFixture, PaddedRowsKeepTheirPadding) {
    // The 12 pads each row. guardsIntact then shows that the render wrote pixel bytes only and
    // left the padding as it was.
    auto out = effect.newOutput(12);
    ASSERT_EQ(effect.render(*out), PF_Err_NONE);
    EXPECT_TRUE(out->guardsIntact());
    EXPECT_EQ(out->at(32, 24).alpha, 255);
}

struct LayerCase {
    const char* name;
    PF_Pixel layer;
};

TEST_F(RenderFixture, CompositeOverOriginal) {
    horizontalLine();
    slider(kLineWidth, 4);
    // PF_Pixel order is alpha, red, green, blue, as the checks below use it, so this is opaque
    // red.
    color(kColor, {255, 255, 0, 0});
    // Rendered before compositing is switched on; the transparent-layer case must match it
    // exactly.
    auto alone = render();
    checkbox(kCompositeOverOriginal, true);
    const LayerCase cases[] = {{"transparent", {0, 0, 0, 0}}, {"opaque blue", {255, 0, 0, 255}},
                               {"half-transparent blue", {128, 0, 0, 255}}};
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) effect.layer().at(x, y) = c.layer;
        }
        auto out = render();
        // The line lies in front at full strength; the layer shows elsewhere.
        const PF_Pixel onLine = out->at(30, 24);
        EXPECT_EQ(onLine.alpha, 255);
        EXPECT_EQ(onLine.red, 255);
        EXPECT_EQ(onLine.blue, 0);
        const PF_Pixel off = out->at(30, 5);
        EXPECT_EQ(std::memcmp(&off, &c.layer, 4), 0);
        if (c.layer.alpha == 0) {
            EXPECT_TRUE(sameBytes(*out, *alone)) << "a transparent layer changes nothing";
        }
    }
    EXPECT_EQ(host.ledger().outstandingSuites(), 0);
}

TEST_F(RenderFixture, CompositeUsesTheExtentHintAtTheOrigin) {
    slider(kOpacity, 0);  // nothing drawn: the output is the layer's part
    checkbox(kCompositeOverOriginal, true);
    effect.layer().at(10, 20) = {255, 1, 2, 3};
    // PF_LRect order is left, top, right, bottom. The composite copies this rectangle to the
    // output's origin, so layer pixel (10,20) lands at (10−8, 20−16) = (2,4), and the copied area
    // is 32×24.
    effect.inData().extent_hint = {8, 16, 40, 40};
    auto out = render();
    const PF_Pixel moved = out->at(2, 4);
    EXPECT_EQ(moved.alpha, 255);
    EXPECT_EQ(moved.blue, 3);
    EXPECT_EQ(out->at(10, 20).alpha, 0);
    EXPECT_EQ(out->at(40, 30).alpha, 0) << "outside the hint's size nothing is copied";
}

TEST_F(RenderFixture, MissingSuitesAre516AndLeakNothing) {
    checkbox(kCompositeOverOriginal, true);
    for (const char* suite : {"PF World Transform Suite/1", "PF ColorParamSuite/1"}) {
        SCOPED_TRACE(suite);
        // Resetting the ledger makes the outstanding count cover only this render, in which one
        // suite at a time is refused.
        host.resetLedger();
        host.setFaults({.missingSuites = {suite}});
        render(PF_Err_BAD_CALLBACK_PARAM);
        EXPECT_EQ(host.ledger().outstandingSuites(), 0);
    }
    host.setFaults({});
    // With no basic suite pointer at all, the result is the same error as with a missing suite.
    effect.inData().pica_basicP = nullptr;
    render(PF_Err_BAD_CALLBACK_PARAM);
}

TEST_F(RenderFixture, CompositeErrorIsTheRenderResult) {
    checkbox(kCompositeOverOriginal, true);
    // Only the first transfer_rect fails. Its out-of-memory code must come back unchanged as the
    // render's result, and the suites must still be released.
    host.setFaults({.failOperation = "transfer_rect", .failAt = 1, .failWith = PF_Err_OUT_OF_MEMORY});
    render(PF_Err_OUT_OF_MEMORY);
    EXPECT_EQ(host.ledger().outstandingSuites(), 0);
}

TEST_F(RenderFixture, DamagedValuesLeaveTheClearedOutputAnd512) {
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(), 1e38, -1e38};
    for (int index : {kLineWidth, kCurvature, kTrimEnd, kDash, kAdditionalLines, kSmoothness, kStrokeOpacity}) {
        for (double value : bad) {
            SCOPED_TRACE(::testing::Message() << "parameter " << index << " at " << value);
            // Each bad value gets a fresh host and instance. The output is pre-filled with 0xFF,
            // so an alpha of 0 together with one fill call proves the render cleared it. Trim is
            // switched on in every case.
            ModuleHost h;
            EffectInstance e(h, 64, 48);
            e.params()[index].u.fs_d.value = value;
            e.params()[kTrimEnable].u.bd.value = 1;
            auto out = e.newOutput();
            out->fillPixels(0xFF);
            EXPECT_EQ(e.render(*out), PF_Err_INTERNAL_STRUCT_DAMAGED);
            EXPECT_EQ(out->at(32, 24).alpha, 0) << "cleared";
            EXPECT_EQ(h.ledger().callCount("fill"), 1);
            EXPECT_EQ(h.ledger().outstandingSuites(), 0);
        }
    }
    // Just outside a valid range is damaged too; the range's ends are not.
    struct Edge {
        int index;
        double outside, end;
    };
    // Each parameter is set just outside its range, then exactly at its end. Each one is left at a
    // valid end, so every later pair is tested with earlier values still valid.
    for (const Edge& e : {Edge{kCurvature, 1000.5, 1000}, Edge{kLineWidth, -0.01, 0}, Edge{kAdditionalLines, 1001, 1000},
                          Edge{kTrimOffset, -100.5, -100}}) {
        SCOPED_TRACE(::testing::Message() << "parameter " << e.index << " at " << e.outside << " and " << e.end);
        slider(e.index, e.outside);
        render(PF_Err_INTERNAL_STRUCT_DAMAGED);
        slider(e.index, e.end);
        render(PF_Err_NONE);
    }
    // Left/Top/Right/Bottom are not read by the render.
    slider(kLeft, std::numeric_limits<double>::quiet_NaN());
    render(PF_Err_NONE);
}

TEST_F(RenderFixture, DownsampleWithZeroDenominatorIs512) {
    // A downsample ratio with denominator 0 makes every width infinite.
    effect.inData().downsample_x = {1, 0};
    render(PF_Err_INTERNAL_STRUCT_DAMAGED);
}

TEST(RenderLimits, SurfaceCairoCannotAllocateIs512) {
    ModuleHost host;
    // At 40000 pixels the layer is wider than a Cairo image surface may be (32767 pixels).
    EffectInstance effect(host, 40000, 1);
    auto out = effect.newOutput();
    out->fillPixels(0xFF);
    EXPECT_EQ(effect.render(*out), PF_Err_INTERNAL_STRUCT_DAMAGED);
    EXPECT_EQ(out->at(20000, 0).alpha, 0) << "the output stays cleared";
    // No pixel-data call means the render stopped before any transfer.
    EXPECT_EQ(host.ledger().callCount("get_pixel_data8"), 0) << "no transfer";
    EXPECT_EQ(host.ledger().outstandingSuites(), 0);
}

}  // namespace
