// Stroking a frame's box in horizontal bands: seeded random frames of every
// kind, drawn in their box as one piece and with bands forced (those with
// handles stay one piece), on one thread and on several. Also which frames
// the cost estimate splits and where it cuts them, and that a band's
// failure reaches the caller.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/band_cost.h"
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
std::vector<std::uint8_t> boxPixels(DefaultParams& d, double downsample, const ForcedBands& bands, PixelBox& box) {
    myParams p{};
    fillRecord(&p, d.params(), downsample);
    const FrameContexts frame = drawFrameInBox(&p, d.params().data(), kW, kH, {}, &bands);
    box = frame.drawn;
    if (box.empty()) return {};
    return surfaceBytes(frame.surface.get(), box.x1 - box.x0, box.y1 - box.y0);
}

// Random frames drawn in bands, forced on, and in one piece. Bands cut the
// same way give the same bytes on any number of threads; against the one
// piece, a frame may differ in a few pixels, rarely: where cairo's scan
// converter samples a row at each of its 15 sub-rows in one and steps it
// whole in the other, which is at most what one sub-row covers (17 levels).
TEST(BandSplit, ConcurrentBandsDrawTheFrameOfOnePiece) {
    // Measured over 40 000 such frames: 32 differed, in at most 46 bytes
    // each, by at most 13 levels.
    constexpr int kMostLevels = 17;
    constexpr int kMostBytes = 64;
    constexpr int kFrames = 600;
    std::mt19937 rng(11);
    int split = 0, differing = 0;
    for (unsigned seed = 1; seed <= kFrames; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        RandomFrame f(seed, kW, kH);
        const int count = std::uniform_int_distribution<int>(2, 16)(rng);
        PixelBox whole, alone, shared;
        const auto one = boxPixels(f.d, f.downsample, {1, 1}, whole);
        const int height = whole.y1 - whole.y0;
        const auto banded = boxPixels(f.d, f.downsample, {count, 1}, alone);
        const auto threaded = boxPixels(f.d, f.downsample, {count, 3}, shared);
        ASSERT_EQ(whole.x0, alone.x0);
        ASSERT_EQ(whole.y0, alone.y0);
        ASSERT_EQ(one.size(), banded.size());
        EXPECT_TRUE(banded == threaded) << count << " bands";
        int bytes = 0, levels = 0;
        for (std::size_t i = 0; i < one.size(); ++i) {
            const int d = std::abs(int(one[i]) - int(banded[i]));
            bytes += d != 0;
            levels = std::max(levels, d);
        }
        EXPECT_LE(levels, kMostLevels) << count << " bands";
        EXPECT_LE(bytes, kMostBytes) << count << " bands";
        differing += bytes != 0;
        myParams p{};
        fillRecord(&p, f.d.params(), f.downsample);
        split += splittable(p) && height >= count;
    }
    EXPECT_GT(split, 200) << "frames split";
    EXPECT_LE(differing, kFrames / 100) << "frames that differ at all";
}

TEST(BandSplit, AFailingBandThrowsTheHostError) {
    DefaultParams d{kW, kH};
    d.checkbox(kDashEnable, true);
    d.slider(kDash, -1);  // cairo refuses a negative dash
    myParams p{};
    fillRecord(&p, d.params());
    const ForcedBands bands{4, 2};
    try {
        drawFrameInBox(&p, d.params().data(), kW, kH, {}, &bands);
        ADD_FAILURE() << "no error";
    } catch (int err) {
        EXPECT_EQ(err, PF_Err_INTERNAL_STRUCT_DAMAGED);
    }
}

// The estimate keeps light frames in one piece and splits heavy ones, the
// heavier into more bands.
struct CostCase {
    const char* name;
    int width, height;
    int lines;
    double lineWidth;
    bool dashes;
    int fewestBands, mostBands;
};

const CostCase kCostCases[] = {
    {"default_1080p", 1920, 1080, 0, 10, false, 1, 1},
    {"default_4k", 3840, 2160, 0, 10, false, 1, 1},
    {"fan_40_1080p", 1920, 1080, 40, 2, false, 1, 1},
    {"fan_1000_1080p", 1920, 1080, 1000, 10, false, 1, 1},
    {"fan_1000_dashed_4k", 3840, 2160, 1000, 10, true, 8, 16},
    {"fan_100_width_500_4k", 3840, 2160, 100, 500, false, 8, 16},
};

// The frame's main path as it is stroked, and its box.
struct BuiltFrame {
    myParams p{};
    CairoPathPtr path;
    PixelBox box;

    BuiltFrame(DefaultParams& d, int width, int height) {
        fillRecord(&p, d.params());
        drawFrame(&p, d.params().data(), imageSurface(0, 0), [&](const myParams& built) {
            path.reset(cairo_copy_path(built.cr));
            box = drawnBox(&built, path.get(), nullptr, width, height);
        });
    }
};

class BandSplitCost : public testing::TestWithParam<CostCase> {};

TEST_P(BandSplitCost, SplitsOnlyHeavyFrames) {
    const CostCase& c = GetParam();
    DefaultParams d{c.width, c.height};
    d.slider(kAdditionalLines, c.lines);
    d.slider(kLineWidth, c.lineWidth);
    d.checkbox(kDashEnable, c.dashes);
    const BuiltFrame f(d, c.width, c.height);
    const BandSplit split = chooseBandSplit(f.p, f.path.get(), f.box);
    const double cost = strokeCost(f.p, f.path.get(), f.box.y1 - f.box.y0);
    EXPECT_GE(split.bands(), c.fewestBands) << "cost " << cost;
    EXPECT_LE(split.bands(), c.mostBands) << "cost " << cost;
    if (split.bands() > 1) {
        EXPECT_EQ(split.cuts.front(), 0);
        EXPECT_EQ(split.cuts.back(), f.box.y1 - f.box.y0);
        EXPECT_TRUE(std::is_sorted(split.cuts.begin(), split.cuts.end()));
        EXPECT_EQ(std::adjacent_find(split.cuts.begin(), split.cuts.end()), split.cuts.end()) << "an empty band";
    }
}

// Where a heavy fan's lines meet, their edges crowd and cross, and most
// of the frame's time goes: the bands are thinnest there.
TEST(BandSplit, CutsThinnestWhereTheLinesMeet) {
    DefaultParams d{3840, 2160};
    d.slider(kAdditionalLines, 1000);
    d.checkbox(kSymmetrical, true);
    d.checkbox(kStrokeEnable, true);
    const BuiltFrame f(d, 3840, 2160);
    const BandSplit split = chooseBandSplit(f.p, f.path.get(), f.box);
    ASSERT_GE(split.bands(), 4);
    const int meet = int(f.p.start.y) - f.box.y0;
    const auto above = std::upper_bound(split.cuts.begin(), split.cuts.end(), meet);
    ASSERT_TRUE(above != split.cuts.begin() && above != split.cuts.end());
    const int thickness = *above - *(above - 1);
    EXPECT_LT(thickness * split.bands(), (f.box.y1 - f.box.y0) / 4) << "the band holding row " << meet;
}

INSTANTIATE_TEST_SUITE_P(Frames, BandSplitCost, testing::ValuesIn(kCostCases),
                         [](const testing::TestParamInfo<CostCase>& info) { return info.param.name; });

}  // namespace
