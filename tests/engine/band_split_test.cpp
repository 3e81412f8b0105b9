// Stroking a frame's box in horizontal bands changes no pixel: seeded random
// frames of every kind, drawn in their box as one piece and with bands
// forced on several threads (those the split refuses, with handles or
// dashes, stay one piece), must agree byte for byte. Also which frames the cost
// estimate splits, and that a band's failure reaches the caller.
#include <gtest/gtest.h>

#include <random>

#include "engine/frame.h"
#include "support/engine_fixture.h"
#include "support/random_frame.h"

namespace {

using namespace veltrace;
using testing_support::DefaultParams;
using testing_support::RandomFrame;

constexpr int kW = 200;
constexpr int kH = 120;

// The box's pixels as drawFrameInBox leaves them, split as given.
std::vector<std::uint8_t> boxPixels(DefaultParams& d, double downsample, const BandSplit& split, PixelBox& box) {
    myParams p{};
    fillRecord(&p, d.params(), downsample);
    const FrameContexts frame = drawFrameInBox(&p, d.params().data(), kW, kH, {}, &split);
    box = frame.drawn;
    if (box.empty()) return {};
    return surfaceBytes(frame.surface.get(), box.x1 - box.x0, box.y1 - box.y0);
}

TEST(BandSplit, ConcurrentBandsDrawTheFrameByteForByte) {
    std::mt19937 rng(11);
    int split = 0;
    for (unsigned seed = 1; seed <= 600; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        RandomFrame f(seed, kW, kH);
        const BandSplit bands{std::uniform_int_distribution<int>(2, 16)(rng),
                              std::uniform_int_distribution<int>(1, 3)(rng)};
        PixelBox whole, banded;
        const auto one = boxPixels(f.d, f.downsample, BandSplit{}, whole);
        const auto many = boxPixels(f.d, f.downsample, bands, banded);
        ASSERT_EQ(whole.x0, banded.x0);
        ASSERT_EQ(whole.y0, banded.y0);
        EXPECT_TRUE(one == many) << bands.bands << " bands on " << bands.threads << " threads";
        myParams p{};
        fillRecord(&p, f.d.params(), f.downsample);
        split += splittable(p) && whole.y1 - whole.y0 >= bands.bands;
    }
    EXPECT_GT(split, 150) << "frames split";
}

TEST(BandSplit, AFailingBandThrowsTheHostError) {
    DefaultParams d{kW, kH};
    d.checkbox(kDashEnable, true);
    d.slider(kDash, -1);  // cairo refuses a negative dash
    myParams p{};
    fillRecord(&p, d.params());
    const BandSplit bands{4, 2};
    try {
        drawFrameInBox(&p, d.params().data(), kW, kH, {}, &bands);
        ADD_FAILURE() << "no error";
    } catch (int err) {
        EXPECT_EQ(err, PF_Err_INTERNAL_STRUCT_DAMAGED);
    }
}

// The estimate keeps light frames in one piece and splits heavy ones,
// except those whose dashes cairo lays.
struct CostCase {
    const char* name;
    int width, height;
    int lines;
    double lineWidth;
    bool dashes;
    bool splits;
};

const CostCase kCostCases[] = {
    {"default_1080p", 1920, 1080, 0, 10, false, false},
    {"default_4k", 3840, 2160, 0, 10, false, false},
    {"fan_40_1080p", 1920, 1080, 40, 2, false, false},
    {"fan_1000_1080p", 1920, 1080, 1000, 10, false, false},
    {"fan_1000_dashed_4k", 3840, 2160, 1000, 10, true, false},
    {"fan_100_width_500_4k", 3840, 2160, 100, 500, false, true},
};

class BandSplitCost : public testing::TestWithParam<CostCase> {};

TEST_P(BandSplitCost, SplitsOnlyHeavyFrames) {
    const CostCase& c = GetParam();
    DefaultParams d{c.width, c.height};
    d.slider(kAdditionalLines, c.lines);
    d.slider(kLineWidth, c.lineWidth);
    d.checkbox(kDashEnable, c.dashes);
    myParams p{};
    fillRecord(&p, d.params());
    CairoPathPtr path;
    drawFrame(&p, d.params().data(), imageSurface(0, 0),
              [&](const myParams& built) { path.reset(cairo_copy_path(built.cr)); });
    const BandSplit split = chooseBandSplit(strokeCost(p, path.get(), c.height), c.height);
    EXPECT_EQ(split.bands > 1 && splittable(p), c.splits) << "cost " << strokeCost(p, path.get(), c.height);
}

INSTANTIATE_TEST_SUITE_P(Frames, BandSplitCost, testing::ValuesIn(kCostCases),
                         [](const testing::TestParamInfo<CostCase>& info) { return info.param.name; });

}  // namespace
