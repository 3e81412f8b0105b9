// The render action's output rows against the plain rule they stand for,
// applied one pixel at a time: the drawing (transparent outside its drawn
// box) written as it is, over the source as the module composites it, or
// with the "behind" formula at the output's depth. Every depth, straight
// and premultiplied sources, sources smaller and larger than the frame,
// render windows that miss the drawn box, lie inside it or reach past the
// frame, drawings of transparent, opaque and partial runs, and sources
// holding values beyond the range (not-a-number, infinities, negative,
// above 1). The bytes must be equal, and nothing outside the window written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "ofx/output_rows.h"
#include "ofx_unit/test_image.h"
#include "renderhost/host_world.h"
#include "renderhost/world_ops.h"
#include "support/case_name.h"

namespace {

using namespace ofx_unit;

// The frame lies inside the output's bounds with a margin on every side.
constexpr OfxRectI kFrame{-3, 2, 37, 26};
constexpr OfxRectI kOutput{-6, 0, 41, 29};
constexpr int kWidth = kFrame.x2 - kFrame.x1, kHeight = kFrame.y2 - kFrame.y1;

struct RowsCase {
    const char* name;
    SourceBehind behind;
    PixelDepth sourceDepth, outDepth;
    bool premultiplied;  // the source
    OfxRectI source;     // the source's bounds
    OfxRectI area;       // the pixels written, in the output's bounds
    PixelBox box;        // the drawn box, frame pixels from the top
    bool rowsDown;       // both images' rows top-down in memory
};

void PrintTo(const RowsCase& c, std::ostream* out) { *out << c.name; }

constexpr PixelDepth k8 = PixelDepth::kByte, k16 = PixelDepth::kShort, kF = PixelDepth::kFloat;
constexpr SourceBehind kNothing = SourceBehind::kNothing, kShown = SourceBehind::kShownThrough,
                       kBlended = SourceBehind::kBlended;
constexpr OfxRectI kSmaller{0, 5, 30, 20}, kLarger{-10, -5, 50, 35}, kOffset{10, 12, 60, 40};
constexpr PixelBox kBox{5, 4, 30, 18}, kWholeFrame{0, 0, kWidth, kHeight}, kNoBox{};
// The box's rows are output rows 8 to 21, its columns 2 to 26.
constexpr OfxRectI kInsideBox{6, 10, 20, 19}, kBelowBox{-6, 0, 41, 6}, kLeftOfBox{-6, 0, 1, 29};

const RowsCase kCases[] = {
    {"nothing, window past the frame", kNothing, k8, k8, false, kLarger, kOutput, kBox, false},
    {"nothing float, window inside the box", kNothing, kF, kF, false, kLarger, kInsideBox, kBox, true},
    {"nothing 16-bit, nothing drawn", kNothing, k16, k16, false, kLarger, kOutput, kNoBox, false},
    {"shown, source smaller than the frame", kShown, k8, k8, false, kSmaller, kOutput, kBox, false},
    {"shown, premultiplied source", kShown, k8, k8, true, kLarger, kOutput, kBox, true},
    {"shown, window below the box", kShown, k8, k8, false, kLarger, kBelowBox, kBox, false},
    {"shown, window inside the box", kShown, k8, k8, false, kSmaller, kInsideBox, kBox, true},
    {"shown, box the whole frame", kShown, k8, k8, true, kOffset, kOutput, kWholeFrame, false},
    {"shown, nothing drawn", kShown, k8, k8, false, kSmaller, kOutput, kNoBox, false},
    {"blended 16-bit, source smaller than the frame", kBlended, k16, k16, false, kSmaller, kOutput, kBox, false},
    {"blended float, window past the frame", kBlended, kF, kF, false, kLarger, kOutput, kBox, true},
    {"blended float, premultiplied source", kBlended, kF, kF, true, kOffset, kOutput, kBox, false},
    {"blended 16-bit, premultiplied source", kBlended, k16, k16, true, kLarger, kOutput, kBox, true},
    {"blended float, window inside the box", kBlended, kF, kF, false, kSmaller, kInsideBox, kBox, false},
    {"blended 16-bit, window left of the box", kBlended, k16, k16, false, kLarger, kLeftOfBox, kBox, false},
    {"blended float, nothing drawn", kBlended, kF, kF, false, kSmaller, kOutput, kNoBox, true},
    {"blended 8-bit source, float output", kBlended, k8, kF, false, kSmaller, kOutput, kBox, false},
    {"blended float source, 8-bit output", kBlended, kF, k8, true, kLarger, kOutput, kWholeFrame, true},
};

// Random source pixels: transparent, opaque and partial alphas, and in
// float every value a host may hand over.
void fillSource(TestImage& image, std::mt19937& rng) {
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const OfxRectI& b = image.view.bounds;
    for (int y = b.y1; y < b.y2; ++y) {
        for (int x = b.x1; x < b.x2; ++x) {
            std::uint8_t* at = pixelAddress(image.view, x, y);
            if (image.view.depth == PixelDepth::kByte) {
                for (int c = 0; c < 4; ++c) at[c] = std::uint8_t(pick(256));
                if (pick(3) == 0) at[3] = pick(2) ? 0 : 255;
            } else if (image.view.depth == PixelDepth::kShort) {
                std::uint16_t s[4];
                for (std::uint16_t& v : s) v = std::uint16_t(pick(65536));
                if (pick(3) == 0) s[3] = pick(2) ? 0 : 65535;
                std::memcpy(at, s, sizeof s);
            } else {
                constexpr float kInf = std::numeric_limits<float>::infinity();
                const float odd[] = {std::numeric_limits<float>::quiet_NaN(), kInf, -kInf, -0.0f, 1e-45f, -0.5f,
                                     1.5f, 3e38f, 0.0f, 1.0f};
                float f[4];
                for (float& v : f) v = pick(3) == 0 ? odd[pick(10)] : float(pick(1001)) / 1000.0f;
                std::memcpy(at, f, sizeof f);
            }
        }
    }
}

// The module's frame: runs of transparent (of any colour), opaque and
// partial pixels inside the box, and outside it bytes no rule may read.
std::vector<PF_Pixel> drawnFrame(const PixelBox& box, std::mt19937& rng) {
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    std::vector<PF_Pixel> frame(std::size_t(kWidth * kHeight), PF_Pixel{0x77, 0x77, 0x77, 0x77});
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1;) {
            const int kind = pick(3);
            for (int end = std::min(box.x1, x + 1 + pick(6)); x < end; ++x) {
                const A_u_char alpha = kind == 0 ? 0 : kind == 1 ? 255 : A_u_char(1 + pick(254));
                frame[std::size_t(y * kWidth + x)] =
                    PF_Pixel{alpha, A_u_char(pick(256)), A_u_char(pick(256)), A_u_char(pick(256))};
            }
        }
    }
    return frame;
}

StraightPixel unitOf(const PF_Pixel& p) {
    return StraightPixel{p.red / 255.0, p.green / 255.0, p.blue / 255.0, p.alpha / 255.0};
}

// Output pixel (x, y) by the plain rule: the drawing, transparent outside
// its box; in the module's composite, outside the box within the frame,
// the source behind it by the module's own compositeBehind.
void plainPixel(const ImageView& out, const ImageView& source, const Drawing& d, SourceBehind behind, int x, int y) {
    const int fx = x - d.frame.x1, fy = d.frame.y2 - 1 - y;
    const bool inFrame = fx >= 0 && fy >= 0 && fx < kWidth && fy < kHeight;
    const bool inBox = inFrame && fx >= d.box.x0 && fx < d.box.x1 && fy >= d.box.y0 && fy < d.box.y1;
    PF_Pixel front = inBox ? d.pixels[fy * kWidth + fx] : PF_Pixel{0, 0, 0, 0};
    if (behind == SourceBehind::kShownThrough && inFrame && !inBox) {
        PF_Pixel back = readByte(source, x, y);
        PF_EffectWorld backWorld = worldOf(&back, 1, 1, 4), frontWorld = worldOf(&front, 1, 1, 4);
        compositeBehind(backWorld, PF_Rect{0, 0, 1, 1}, frontWorld, 0, 0);
    }
    if (behind == SourceBehind::kBlended) {
        writeUnit(out, x, y, behindStraight(unitOf(front), readUnit(source, x, y), 1.0));
    } else {
        writeByte(out, x, y, front);
    }
}

class OutputRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(OutputRows, EqualThePlainRulePixelByPixel) {
    const RowsCase& c = GetParam();
    for (const unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 rng(seed);
        const OfxRectI& s = c.source;
        TestImage source(c.sourceDepth, s.x1, s.y1, s.x2 - s.x1, s.y2 - s.y1, c.rowsDown);
        source.view.premultiplied = c.premultiplied;
        fillSource(source, rng);
        const std::vector<PF_Pixel> frame = drawnFrame(c.box, rng);
        const Drawing drawing{frame.data(), kFrame, c.box};
        const int w = kOutput.x2 - kOutput.x1, h = kOutput.y2 - kOutput.y1;
        TestImage got(c.outDepth, kOutput.x1, kOutput.y1, w, h, c.rowsDown);
        TestImage want(c.outDepth, kOutput.x1, kOutput.y1, w, h, c.rowsDown);
        const ImageView* behind = c.behind == SourceBehind::kNothing ? nullptr : &source.view;
        writeOutputRows(got.view, c.area, drawing, behind, c.behind);
        for (int y = c.area.y1; y < c.area.y2; ++y) {
            for (int x = c.area.x1; x < c.area.x2; ++x) plainPixel(want.view, source.view, drawing, c.behind, x, y);
        }
        const auto differs = std::mismatch(got.bytes.begin(), got.bytes.end(), want.bytes.begin());
        EXPECT_TRUE(differs.first == got.bytes.end())
            << "seed " << seed << ": byte " << (differs.first - got.bytes.begin()) << " of " << got.bytes.size()
            << " is " << int(*differs.first) << ", the plain rule gives " << int(*differs.second);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputRows, ::testing::ValuesIn(kCases), testing_support::CaseName{});

}  // namespace
