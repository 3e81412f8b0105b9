// The in-process render that writes only the drawn box: inside the box it
// gives the whole-frame render's bytes, outside it leaves every pixel as it
// was, and what the whole-frame render leaves there is what its caller is
// told to write (transparent black, or the input shown through). It reads
// only the box of the input layer, which it asks for once.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/draw_params.h"
#include "engine/param_index.h"
#include "renderhost/host_world.h"
#include "renderhost/in_process_render.h"
#include "renderhost/param_array.h"
#include "renderhost/world_ops.h"

namespace {

using namespace veltrace;

constexpr int kW = 160, kH = 90;

struct BoxCase {
    const char* name;
    bool composite;
    void (*set)(ParamArray&);
    PF_Err err;
    enum { kInside, kEmpty, kWhole } written;
};

void thinLineInside(ParamArray& p) {
    p.setPoint(kStart, 40, 30);
    p.setPoint(kEnd, 120, 62);
    p[kLineWidth].u.fs_d.value = 6;
    p[kMode].u.pd.value = kModeArc;  // a curve: its box holds undrawn pixels too
}
void nothingShows(ParamArray& p) {
    thinLineInside(p);
    p[kOpacity].u.fs_d.value = 0;
}
void damagedWidth(ParamArray& p) { p[kLineWidth].u.fs_d.value = std::numeric_limits<double>::quiet_NaN(); }

// An input with every kind of pixel the composite treats apart: opaque,
// partly and fully transparent, the transparent ones still carrying colour.
void paintInput(HostWorld& layer) {
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const A_u_char alpha = (x + y) % 3 == 0 ? 0 : (x % 2 ? 255 : A_u_char(40 + y));
            layer.at(x, y) = PF_Pixel{alpha, A_u_char(x), A_u_char(y * 2), 99};
        }
    }
}

class InProcessBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(InProcessBox, WritesTheWholeRendersBytesInsideAndNothingOutside) {
    const BoxCase c = GetParam();
    HostWorld input(kW, kH);
    paintInput(input);
    const auto registered = defaultDefinitions();
    ParamArray params(registered, input.world());
    params[kCompositeOverOriginal].u.bd.value = c.composite;
    c.set(params);

    ParamArray wholeParams(params);
    HostWorld whole(kW, kH);
    ASSERT_EQ(renderInProcess(wholeParams, input.world(), whole.world()), c.err);

    // The layer given to the box render holds the input only once asked,
    // and only in the box asked for: anything read elsewhere shows.
    HostWorld layer(kW, kH), boxed(kW, kH);
    layer.fillPixels(0x77);
    boxed.fillPixels(0x5A);
    int asked = 0;
    PixelBox askedFor;
    const LayerInBox prepare = [&](const PixelBox& box) {
        ++asked;
        askedFor = box;
        for (int y = box.y0; y < box.y1; ++y) {
            for (int x = box.x0; x < box.x1; ++x) layer.at(x, y) = input.at(x, y);
        }
    };
    PixelBox written{-1, -1, -1, -1};
    ASSERT_EQ(renderInProcessInBox(params, layer.world(), boxed.world(), {}, written, prepare), c.err);

    switch (c.written) {
        case BoxCase::kInside:
            EXPECT_GT(written.x0, 0);
            EXPECT_GT(written.y0, 0);
            EXPECT_LT(written.x1, kW);
            EXPECT_LT(written.y1, kH);
            EXPECT_FALSE(written.empty());
            break;
        case BoxCase::kEmpty: EXPECT_TRUE(written.empty()); break;
        case BoxCase::kWhole:
            EXPECT_EQ(written.x0, 0);
            EXPECT_EQ(written.y0, 0);
            EXPECT_EQ(written.x1, kW);
            EXPECT_EQ(written.y1, kH);
            break;
    }
    const bool composited = c.composite && c.err == PF_Err_NONE && !written.empty();
    EXPECT_EQ(asked, composited ? 1 : 0);
    if (composited) {
        EXPECT_EQ(std::memcmp(&askedFor, &written, sizeof written), 0) << "the layer is asked for the drawn box";
    }

    int wrongInside = 0, touchedOutside = 0, wrongOutside = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const bool inside = x >= written.x0 && x < written.x1 && y >= written.y0 && y < written.y1;
            std::uint32_t want, got, in;
            std::memcpy(&want, &whole.at(x, y), 4);
            std::memcpy(&got, &boxed.at(x, y), 4);
            std::memcpy(&in, &input.at(x, y), 4);
            if (inside) {
                wrongInside += got != want;
                continue;
            }
            touchedOutside += got != 0x5A5A5A5Au;
            std::uint32_t outside = 0;
            if (c.composite && c.err == PF_Err_NONE) showThroughTransparent(&in, &outside, 1, 0);
            wrongOutside += want != outside;
        }
    }
    EXPECT_EQ(wrongInside, 0);
    EXPECT_EQ(touchedOutside, 0);
    EXPECT_EQ(wrongOutside, 0) << "outside the box the whole render leaves what the caller is told to write";
    EXPECT_TRUE(boxed.guardsIntact());
}

INSTANTIATE_TEST_SUITE_P(
    Frames, InProcessBox,
    ::testing::Values(BoxCase{"line_inside", false, thinLineInside, PF_Err_NONE, BoxCase::kInside},
                      BoxCase{"line_inside_composited", true, thinLineInside, PF_Err_NONE, BoxCase::kInside},
                      BoxCase{"nothing_shows", false, nothingShows, PF_Err_NONE, BoxCase::kEmpty},
                      BoxCase{"nothing_shows_composited", true, nothingShows, PF_Err_NONE, BoxCase::kEmpty},
                      BoxCase{"damaged_composited", true, damagedWidth, PF_Err_INTERNAL_STRUCT_DAMAGED,
                              BoxCase::kWhole}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
