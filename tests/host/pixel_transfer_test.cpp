#include "host/pixel_transfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/frame.h"
#include "modulehost/host_suites.h"
#include "modulehost/module_host.h"
#include "renderhost/host_world.h"

namespace {

PF_Pixel transferOne(std::uint32_t word) {
    PF_Pixel out{};
    unpremultiplyRow(&word, &out, 1);
    return out;
}

std::uint8_t expectedChannel(std::uint32_t a, std::uint32_t c) {
    return std::uint8_t((a == 0 || a == 255) ? c : std::min<std::uint32_t>(c * 255 / a, 255));
}

void expectExact(const std::vector<std::uint32_t>& row, const std::vector<PF_Pixel>& out, const char* what) {
    for (std::size_t x = 0; x < row.size(); ++x) {
        const std::uint32_t v = row[x];
        const std::uint32_t a = v >> 24;
        ASSERT_EQ(out[x].alpha, a) << what << " at " << x;
        ASSERT_EQ(out[x].red, expectedChannel(a, (v >> 16) & 255)) << what << " A " << a << " at " << x;
        ASSERT_EQ(out[x].green, expectedChannel(a, (v >> 8) & 255)) << what << " A " << a << " at " << x;
        ASSERT_EQ(out[x].blue, expectedChannel(a, v & 255)) << what << " A " << a << " at " << x;
    }
}

// The scalar path, one pixel at a time, for one alpha: only the first wrong
// value is reported, so a fault gives a line per alpha rather than 256.
void expectExactSinglePixels(std::uint32_t a) {
    for (std::uint32_t c = 0; c < 256; ++c) {
        const PF_Pixel p = transferOne(a << 24 | c << 16 | c << 8 | c);
        ASSERT_EQ(p.red, expectedChannel(a, c)) << "single pixel, A " << a << " c " << c;
    }
}

// Each instruction set's row code, where this processor has it, and the
// row as the transfer calls it (no instruction set given).
class PixelTransferIsa : public ::testing::TestWithParam<std::optional<TransferIsa>> {
protected:
    void SetUp() override {
        if (GetParam() && !transferIsaAvailable(*GetParam())) GTEST_SKIP() << "not available on this processor";
    }
    std::vector<PF_Pixel> transfer(const std::vector<std::uint32_t>& row) const {
        std::vector<PF_Pixel> out(row.size() + 1, PF_Pixel{9, 9, 9, 9});
        if (GetParam()) {
            unpremultiplyRow(*GetParam(), row.data(), out.data(), int(row.size()));
        } else {
            unpremultiplyRow(row.data(), out.data(), int(row.size()));
        }
        EXPECT_EQ(out.back().alpha, 9) << "nothing past the row";
        out.pop_back();
        return out;
    }
};

INSTANTIATE_TEST_SUITE_P(, PixelTransferIsa,
                         ::testing::Values(std::nullopt, std::optional(TransferIsa::kSse2),
                                           std::optional(TransferIsa::kAvx2)),
                         [](const auto& info) -> std::string {
                             if (!info.param) return "Fastest";
                             return *info.param == TransferIsa::kSse2 ? "Sse2" : "Avx2";
                         });

TEST_P(PixelTransferIsa, ExactForEveryAlphaAndChannel) {
    // Rows of one alpha go through the vector path, one-pixel rows through
    // the scalar one; both must give floor(c * 255 / A) capped at 255. Each
    // pixel once more beside a partly transparent one, so that A = 0 and 255
    // also meet every colour in the arithmetic.
    for (std::uint32_t a = 0; a < 256; ++a) {
        std::vector<std::uint32_t> row(256), beside;
        for (std::uint32_t c = 0; c < 256; ++c) {
            row[c] = a << 24 | c << 16 | (255 - c) << 8 | (c * 7 & 255);
            beside.insert(beside.end(), {row[c], 0x80402010u});
        }
        expectExact(row, transfer(row), "row");
        expectExact(beside, transfer(beside), "beside a partial pixel");
        expectExactSinglePixels(a);
    }
}

TEST_P(PixelTransferIsa, MixedAndUniformRowsOfEveryLength) {
    // Empty, opaque and partial pixels side by side, every row length up to
    // 19, so each lane mix and each tail length appears.
    const std::uint32_t kinds[] = {0x00000000u, 0xFF102030u, 0x80402010u, 0x01010101u, 0x00FF00FFu, 0xFE123456u};
    for (int width = 0; width < 20; ++width) {
        for (int start = 0; start < 6; ++start) {
            SCOPED_TRACE("width " + std::to_string(width) + ", start " + std::to_string(start));
            std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
            for (int x = 0; x < width; ++x) row[std::size_t(x)] = kinds[std::size_t((x * 5 + start) % 6)];
            expectExact(row, transfer(row), "mixed row");
        }
    }
}

TEST_P(PixelTransferIsa, RunsOfOneKind) {
    // Two runs of empty, clear but coloured, opaque or partial pixels, of
    // lengths around the vector widths, after 0, 3 or 5 partial pixels so
    // that the runs also start and end off the vector boundaries.
    struct Run {
        const char* name;
        std::uint32_t word;
    };
    const Run runs[] = {{"empty", 0x00000000u}, {"clear, coloured", 0x00A0B0C0u}, {"opaque", 0xFF102030u},
                        {"partial", 0x7F3F2F1Fu}};
    const int lengths[] = {1, 7, 8, 9, 16, 17, 33};
    for (const Run& first : runs) {
        for (const Run& second : runs) {
            for (const int lead : {0, 3, 5}) {
                for (const int length : lengths) {
                    SCOPED_TRACE(std::string(first.name) + " then " + second.name + ", lead " + std::to_string(lead) +
                                 ", length " + std::to_string(length));
                    std::vector<std::uint32_t> row(std::size_t(lead), 0x80402010u);
                    row.insert(row.end(), std::size_t(length), first.word);
                    row.insert(row.end(), std::size_t(length), second.word);
                    expectExact(row, transfer(row), "runs");
                }
            }
        }
    }
}

TEST(PixelTransfer, WorkedExamples) {
    const PF_Pixel half = transferOne(128u << 24 | 64u << 16);
    EXPECT_EQ(half.red, 127);
    EXPECT_EQ(transferOne(1u << 24 | 1u << 16).red, 255);
    EXPECT_EQ(transferOne(1u << 24 | 2u << 16).red, 255) << "invalid premultiplied value is limited";
    const PF_Pixel opaque = transferOne(0xFF123456u);
    EXPECT_EQ(opaque.alpha, 0xFF);
    EXPECT_EQ(opaque.red, 0x12);
    EXPECT_EQ(opaque.green, 0x34);
    EXPECT_EQ(opaque.blue, 0x56);
    const PF_Pixel empty = transferOne(0);
    EXPECT_EQ(std::memcmp(&empty, "\0\0\0\0", 4), 0);
}

TEST(PixelTransfer, PlacesTheDrawnBoxAndClearsTheRest) {
    ModuleHost host;  // serves get_pixel_data8 on this thread
    const CurrentHostScope scope(&host);
    // The box (1, 1) .. (3, 2) of a 4 x 3 frame: a surface of 2 x 1 pixels.
    const CairoSurfacePtr owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2, 1));
    cairo_surface_t* surface = owned.get();
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    data[0] = 0x80400000u;
    data[1] = 0xFF123456u;
    cairo_surface_mark_dirty(surface);
    HostWorld world(4, 3, 4);
    world.fillPixels(0xAA);
    PF_InData in = host.inData();
    ASSERT_EQ(transferSurfaceToWorld(&in, surface, PixelBox{1, 1, 3, 2}, &world.world()), PF_Err_NONE);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            const PF_Pixel p = world.at(x, y);
            if (x == 1 && y == 1) {
                EXPECT_EQ(p.alpha, 0x80);
                EXPECT_EQ(p.red, 0x7F);
            } else if (x == 2 && y == 1) {
                EXPECT_EQ(p.alpha, 0xFF);
                EXPECT_EQ(p.blue, 0x56);
            } else {
                EXPECT_EQ(std::memcmp(&p, "\0\0\0\0", 4), 0) << "outside the box: transparent";
            }
        }
    }
    EXPECT_TRUE(world.guardsIntact()) << "row padding untouched";
}

TEST(PixelTransfer, LeavesRowPaddingAlone) {
    ModuleHost host;  // serves get_pixel_data8 on this thread
    const CurrentHostScope scope(&host);
    const CairoSurfacePtr owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 2));
    cairo_surface_t* surface = owned.get();
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    data[0] = 0xFF0000FFu;
    data[stride + 2] = 0x80400000u;
    cairo_surface_mark_dirty(surface);
    HostWorld world(3, 2, 5);
    PF_InData in = host.inData();
    ASSERT_EQ(transferSurfaceToWorld(&in, surface, PixelBox{0, 0, 3, 2}, &world.world()), PF_Err_NONE);
    EXPECT_EQ(world.at(0, 0).blue, 0xFF);
    EXPECT_EQ(world.at(0, 0).alpha, 0xFF);
    EXPECT_EQ(world.at(2, 1).alpha, 0x80);
    EXPECT_EQ(world.at(2, 1).red, 0x7F);
    EXPECT_EQ(world.at(1, 1).alpha, 0);
    EXPECT_TRUE(world.guardsIntact()) << "row padding untouched";
    EXPECT_EQ(host.ledger().callCount("get_pixel_data8"), 1);
}

}  // namespace
