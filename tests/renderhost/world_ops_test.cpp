// The render host's "behind" composite: its shortcuts for opaque and
// transparent front pixels give the bytes of the plain blend, and its
// placement clips to both worlds as a pixel-by-pixel walk does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "renderhost/host_world.h"
#include "renderhost/world_ops.h"

namespace {

// The plain straight-alpha blend, front over back.
PF_Pixel plainBehind(const PF_Pixel& front, const PF_Pixel& back) {
    const double af = front.alpha / 255.0;
    const double ab = back.alpha / 255.0 * (1.0 - af);
    const double a = af + ab;
    if (a <= 0.0) return PF_Pixel{0, 0, 0, 0};
    const auto mix = [&](A_u_char f, A_u_char b) { return A_u_char(std::lround((f * af + b * ab) / a)); };
    return PF_Pixel{A_u_char(std::lround(a * 255.0)), mix(front.red, back.red), mix(front.green, back.green),
                    mix(front.blue, back.blue)};
}

bool same(const PF_Pixel& a, const PF_Pixel& b) {
    return a.alpha == b.alpha && a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// Every back pixel (alpha by row, channels by column) behind fronts of
// every alpha the shortcuts take and a few the blend takes.
TEST(CompositeBehind, GivesThePlainBlendsBytes) {
    HostWorld back(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) back.at(x, y) = PF_Pixel{A_u_char(y), A_u_char(x), A_u_char(255 - x), A_u_char(x / 2)};
    }
    for (int frontAlpha : {0, 255, 1, 128, 254}) {
        SCOPED_TRACE(frontAlpha);
        const PF_Pixel front{A_u_char(frontAlpha), 200, 17, 90};
        HostWorld out(256, 256);
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) out.at(x, y) = front;
        }
        compositeBehind(back.world(), PF_Rect{0, 0, 256, 256}, out.world(), 0, 0);
        int differ = 0;
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) differ += !same(out.at(x, y), plainBehind(front, back.at(x, y)));
        }
        EXPECT_EQ(differ, 0);
    }
}

struct Placement {
    const char* name;
    PF_Rect rect;
    int destX, destY;
};

class CompositeBehindPlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(CompositeBehindPlacement, ClipsToBothWorlds) {
    const Placement c = GetParam();
    HostWorld back(20, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 20; ++x) back.at(x, y) = PF_Pixel{255, A_u_char(x * 10), A_u_char(y * 20), 7};
    }
    HostWorld out(16, 10, 8), expected(16, 10, 8);
    compositeBehind(back.world(), c.rect, out.world(), c.destX, c.destY);
    for (int y = std::max(c.rect.top, 0); y < std::min(c.rect.bottom, 12); ++y) {
        for (int x = std::max(c.rect.left, 0); x < std::min(c.rect.right, 20); ++x) {
            const int dx = c.destX + x - c.rect.left;
            const int dy = c.destY + y - c.rect.top;
            if (dx >= 0 && dy >= 0 && dx < 16 && dy < 10) expected.at(dx, dy) = plainBehind(expected.at(dx, dy), back.at(x, y));
        }
    }
    EXPECT_TRUE(out.samePixels(expected));
    EXPECT_TRUE(out.guardsIntact());
}

INSTANTIATE_TEST_SUITE_P(
    Places, CompositeBehindPlacement,
    ::testing::Values(Placement{"whole", {0, 0, 20, 12}, 0, 0}, Placement{"offset", {0, 0, 20, 12}, 5, 3},
                      Placement{"negative", {0, 0, 20, 12}, -7, -4}, Placement{"inner_rect", {3, 2, 9, 8}, 1, 1},
                      Placement{"rect_past_source", {-4, -3, 30, 20}, 0, 0},
                      Placement{"nothing_overlaps", {0, 0, 20, 12}, 40, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A front-end keeps the frame outside the drawn box itself, in its own
// byte order: what it writes there must be what the composite makes of
// every input pixel behind a transparent front.
TEST(ShowThroughTransparent, EqualsTheCompositeBehindATransparentFrontInEitherByteOrder) {
    HostWorld back(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) back.at(x, y) = PF_Pixel{A_u_char(x), A_u_char(y), A_u_char(255 - y), A_u_char(x ^ y)};
    }
    HostWorld composited(256, 256);
    composited.fillPixels(0);
    compositeBehind(back.world(), PF_Rect{0, 0, 256, 256}, composited.world(), 0, 0);

    std::vector<std::uint32_t> argb, rgba, expectArgb, expectRgba;
    const auto word = [](std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
        const std::uint8_t bytes[4] = {b0, b1, b2, b3};
        std::uint32_t w;
        std::memcpy(&w, bytes, 4);
        return w;
    };
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const PF_Pixel b = back.at(x, y), c = composited.at(x, y);
            argb.push_back(word(b.alpha, b.red, b.green, b.blue));
            rgba.push_back(word(b.red, b.green, b.blue, b.alpha));
            expectArgb.push_back(word(c.alpha, c.red, c.green, c.blue));
            expectRgba.push_back(word(c.red, c.green, c.blue, c.alpha));
        }
    }
    std::vector<std::uint32_t> got(argb.size(), 0xDEADBEEF);
    showThroughTransparent(argb.data(), got.data(), got.size(), 0);
    EXPECT_EQ(got, expectArgb);
    showThroughTransparent(rgba.data(), rgba.data(), rgba.size(), 24);  // in place
    EXPECT_EQ(rgba, expectRgba);
}

}  // namespace
