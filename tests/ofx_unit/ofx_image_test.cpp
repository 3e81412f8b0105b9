// Pixels of OpenFX images as the plug-in reads and writes them: addressed
// bottom-up from the bounds with the row bytes as given (negative too), at
// 8 bits, 16 bits and float, premultiplied sources made straight.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ofx/ofx_image.h"
#include "ofx_unit/test_image.h"

namespace {

using namespace ofx_unit;

// Turns a braced list into a vector, so a call can pass a single pixel inline.
std::vector<PF_Pixel> pixels(std::initializer_list<PF_Pixel> list) { return list; }
std::vector<StraightPixel> units(std::initializer_list<StraightPixel> list) { return list; }

// The image's bounds start at (−3, 5) and it is 4 by 3 pixels. Each row is 16 pixel bytes plus 8
// bytes of padding.
TEST(OfxImage, BytesAreAddressedFromTheBoundsWithTheRowBytesAsGiven) {
    for (const bool rowsDown : {false, true}) {
        TestImage image(PixelDepth::kByte, -3, 5, 4, 3, rowsDown);
        // PF_Pixel holds alpha first, but memory holds red, green, blue and then alpha, as the
        // checks below show.
        writeBytes(image.view, -3, 5, pixels({PF_Pixel{255, 1, 2, 3}}));  // bottom-left
        writeBytes(image.view, 0, 7, pixels({PF_Pixel{128, 4, 5, 6}}));   // top-right
        // In memory: red, green, blue, alpha.
        const std::size_t stride = 4 * 4 + 8;
        // With rows top-down, the bottom row (y 5) is the third row in memory; otherwise it is the
        // first.
        const std::uint8_t* bottom = image.bytes.data() + (rowsDown ? 2 * stride : 0);
        const std::uint8_t* top = image.bytes.data() + (rowsDown ? 0 : 2 * stride);
        EXPECT_EQ(std::vector<std::uint8_t>(bottom, bottom + 4), (std::vector<std::uint8_t>{1, 2, 3, 255}));
        // x 0 is column 3 from the bounds' x1 of −3, which is byte offset 12 in the row.
        EXPECT_EQ(std::vector<std::uint8_t>(top + 12, top + 16), (std::vector<std::uint8_t>{4, 5, 6, 128}));
        // Byte 16 is the first padding byte of the first row in memory and must still read 0xEE
        // after the writes.
        EXPECT_EQ(image.bytes[16], 0xEE) << "the row's padding is not written";
        const PF_Pixel back = readByte(image.view, 0, 7);
        EXPECT_EQ(back.alpha, 128);
        EXPECT_EQ(back.blue, 6);
    }
}

TEST(OfxImage, RowsReadTransparentWhereTheImageHasNoPixels) {
    // A source smaller than the frame: a row read across its edges, and
    // rows above and below it, read transparent black outside it.
    for (const PixelDepth depth : {PixelDepth::kByte, PixelDepth::kShort, PixelDepth::kFloat}) {
        // The image covers x 2 to 4 and y 0 to 1 inside a 7-wide read, with rows top-down.
        TestImage image(depth, 2, 0, 3, 2, true);
        const std::vector<PF_Pixel> opaque(3, PF_Pixel{255, 10, 20, 30});
        for (int y = 0; y < 2; ++y) writeBytes(image.view, 2, y, opaque);
        // Prefilling with 9 shows that pixels outside the image are written as zero, not left as
        // they were.
        std::vector<StraightPixel> row(7, StraightPixel{9, 9, 9, 9});
        readUnits(image.view, 0, 1, row);
        for (int x = 0; x < 7; ++x) {
            const bool inside = x >= 2 && x < 5;
            EXPECT_EQ(row[std::size_t(x)].alpha, inside ? 1.0 : 0.0) << depthName(depth) << " x " << x;
            // 10/255 holds within 1e-7 at every depth, since 16 bits store 10 × 257 and float
            // stores float(10/255).
            EXPECT_NEAR(row[std::size_t(x)].red, inside ? 10 / 255.0 : 0.0, 1e-7) << depthName(depth) << " x " << x;
        }
        for (const int y : {-1, 2}) {
            row.assign(7, StraightPixel{9, 9, 9, 9});
            readUnits(image.view, 0, y, row);
            for (const StraightPixel& p : row) EXPECT_EQ(p.alpha + p.red + p.green + p.blue, 0.0) << "row " << y;
        }
    }
    TestImage bytes(PixelDepth::kByte, 2, 0, 3, 1, false);
    writeBytes(bytes.view, 2, 0, std::vector<PF_Pixel>(3, PF_Pixel{255, 10, 20, 30}));
    std::vector<PF_Pixel> row(6, PF_Pixel{9, 9, 9, 9});
    // Reading from x 4 means only the first pixel lies inside the image; x 5 to 9 must read
    // transparent.
    readBytes(bytes.view, 4, 0, row);
    EXPECT_EQ(row[0].alpha, 255);
    EXPECT_EQ(row[0].blue, 30);
    for (std::size_t x = 1; x < row.size(); ++x) EXPECT_EQ(row[x].alpha + row[x].red, 0) << "x " << 4 + x;
}

TEST(OfxImage, DeeperPixelsHoldTheBytesExactly) {
    TestImage shorts(PixelDepth::kShort, 0, 0, 1, 1, false);
    writeBytes(shorts.view, 0, 0, pixels({PF_Pixel{255, 1, 128, 0}}));
    std::uint16_t s[4];
    std::memcpy(s, shorts.view.data, sizeof s);
    // Eight bits widen by × 257: red 1 becomes 257, green 128 becomes 32896, and alpha 255 becomes
    // 65535.
    EXPECT_EQ(s[0], 257);
    EXPECT_EQ(s[1], 128 * 257);
    EXPECT_EQ(s[2], 0);
    EXPECT_EQ(s[3], 65535);

    TestImage floats(PixelDepth::kFloat, 0, 0, 1, 1, false);
    // Alpha is 51, red 255, green 0 and blue 1, so floats store 1.0 for red, 1/255 for blue and
    // 51/255 for alpha.
    writeBytes(floats.view, 0, 0, pixels({PF_Pixel{51, 255, 0, 1}}));
    float f[4];
    std::memcpy(f, floats.view.data, sizeof f);
    EXPECT_EQ(f[0], 1.0f);
    EXPECT_EQ(f[2], float(1 / 255.0));
    EXPECT_EQ(f[3], float(51 / 255.0));
    const StraightPixel unit = readUnit(floats.view, 0, 0);
    // Reading back widens the stored float, not a fresh double 51/255.
    EXPECT_DOUBLE_EQ(unit.alpha, double(float(51 / 255.0)));
}

TEST(OfxImage, PremultipliedSourcesAreReadStraight) {
    TestImage bytes(PixelDepth::kByte, 0, 0, 3, 1, false);
    bytes.view.premultiplied = true;
    // Three pixels in memory order: (64, 32, 0, 128), an opaque one, and a transparent one with
    // leftover colour.
    const std::uint8_t pixels[] = {64, 32, 0, 128, 10, 20, 30, 255, 9, 9, 9, 0};
    std::memcpy(bytes.view.data, pixels, sizeof pixels);
    const PF_Pixel half = readByte(bytes.view, 0, 0);
    // Green is 32 × 255 / 128 = 63.75, which rounds to 64.
    EXPECT_EQ(half.red, 128);  // 64 * 255 / 128, rounded
    EXPECT_EQ(half.green, 64);
    EXPECT_EQ(half.alpha, 128);
    EXPECT_EQ(readByte(bytes.view, 1, 0).red, 10) << "opaque: as it is";
    EXPECT_EQ(readByte(bytes.view, 2, 0).red, 0) << "transparent: no colour";

    TestImage floats(PixelDepth::kFloat, 0, 0, 1, 1, false);
    floats.view.premultiplied = true;
    // Dividing by alpha 0.5 gives red 0.5 and green 1.0.
    const float f[4] = {0.25f, 0.5f, 0.0f, 0.5f};
    std::memcpy(floats.view.data, f, sizeof f);
    const StraightPixel p = readUnit(floats.view, 0, 0);
    EXPECT_DOUBLE_EQ(p.red, 0.5);
    EXPECT_DOUBLE_EQ(p.green, 1.0);
}

TEST(OfxImage, UnitPixelsAreRoundedAndLimitedToTheDepth) {
    TestImage shorts(PixelDepth::kShort, 0, 0, 1, 1, false);
    writeUnits(shorts.view, 0, 0, units({StraightPixel{0.5, 1.5, -0.1, 1.0}}));
    std::uint16_t s[4];
    std::memcpy(s, shorts.view.data, sizeof s);
    // 0.5 × 65535 = 32767.5 rounds up to 32768. 1.5 is held to 65535 and −0.1 to 0.
    EXPECT_EQ(s[0], 32768);
    EXPECT_EQ(s[1], 65535);
    EXPECT_EQ(s[2], 0);
    TestImage floats(PixelDepth::kFloat, 0, 0, 1, 1, false);
    writeUnits(floats.view, 0, 0, units({StraightPixel{1.5, 0.25, 0, 1}}));
    float f[4];
    std::memcpy(f, floats.view.data, sizeof f);
    EXPECT_EQ(f[0], 1.5f) << "float keeps what lies beyond 1";
    EXPECT_EQ(f[1], 0.25f);
}

}  // namespace
