// --input PNG files read as the samples they store, whatever their format;
// files that cannot be read so are refused.
#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "cli/image_files.h"
#include "cli_fixture.h"

namespace {

using namespace cli_testing;

// One PNG to write, together with the pixels that reading it must give.
struct Fixture {
    const char* name;
    int width, height, bitDepth, colorType;
    // Below 8 bits the values are already packed bytes: "2-bit grey" stores four pixels in one
    // byte, 0b00011011.
    std::vector<std::uint16_t> samples;  // row after row, channel after channel
    // Sets extra chunks such as gAMA, PLTE or tRNS after the header and before the info is
    // written; null means none.
    std::function<void(png_structp, png_infop)> chunks;
    bool interlaced;
    // Listed in PF_Pixel's field order, because pixels are compared with memcmp.
    std::vector<PF_Pixel> expected;  // alpha, red, green, blue
};

void writeFixture(const fs::path& path, const Fixture& f) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(file);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng jumps back here on any error; the structs and the file are released, and FAIL()
    // returns from this function.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        FAIL() << "libpng refused fixture " << f.name;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(f.width), png_uint_32(f.height), f.bitDepth, f.colorType,
                 f.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (f.chunks) f.chunks(png, info);
    png_write_info(png, info);
    // Samples packed as the file stores them: big-endian 16-bit, or 8-bit.
    const std::size_t perRow = f.samples.size() / std::size_t(f.height);
    std::vector<std::vector<png_byte>> rows(std::size_t(f.height));
    std::vector<png_bytep> pointers;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t k = 0; k < perRow; ++k) {
            const std::uint16_t v = f.samples[y * perRow + k];
            if (f.bitDepth == 16) rows[y].push_back(png_byte(v >> 8));
            rows[y].push_back(png_byte(v & 0xFF));
        }
        pointers.push_back(rows[y].data());
    }
    // png_write_image runs the Adam7 passes itself, so whole rows are given even for the
    // interlaced fixture.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

const std::vector<Fixture>& fixtures() {
    // In every fixture the expected colours are the stored samples (scaled from 16 bits), whatever
    // gAMA or cHRM the file carries.
    static const std::vector<Fixture> all = {
        // 0x8080 is 128 exactly; 0xFF00 rounds to 254 (its high byte is 255);
        // the simplified reader took 16-bit data as linear and gave 186.
        {"16-bit RGB", 3, 1, 16, PNG_COLOR_TYPE_RGB, {0x8080, 0x8080, 0x8080, 0xFF00, 0x0101, 0x0000, 0xFFFF, 0x7F7F, 0x00FF},
         nullptr, false, {{255, 128, 128, 128}, {255, 254, 1, 0}, {255, 255, 127, 1}}},
        {"16-bit RGBA", 1, 1, 16, PNG_COLOR_TYPE_RGB_ALPHA, {0x8080, 0x4040, 0x2020, 0x8080}, nullptr, false,
         {{128, 128, 64, 32}}},
        {"8-bit RGB with gAMA 1.0", 2, 1, 8, PNG_COLOR_TYPE_RGB, {128, 64, 200, 1, 2, 3},
         [](png_structp png, png_infop info) { png_set_gAMA(png, info, 1.0); }, false,
         {{255, 128, 64, 200}, {255, 1, 2, 3}}},
        {"8-bit RGBA with gAMA 0.8 and cHRM", 1, 1, 8, PNG_COLOR_TYPE_RGB_ALPHA, {10, 20, 30, 40},
         [](png_structp png, png_infop info) {
             // Even with gamma 0.8 and chromaticities, the expected pixel is the stored 10, 20, 30
             // with alpha 40.
             png_set_gAMA(png, info, 0.8);
             png_set_cHRM(png, info, 0.3127, 0.329, 0.64, 0.33, 0.3, 0.6, 0.15, 0.06);
         },
         false, {{40, 10, 20, 30}}},
        {"grey with alpha", 2, 1, 8, PNG_COLOR_TYPE_GRAY_ALPHA, {100, 50, 200, 255}, nullptr, false,
         {{50, 100, 100, 100}, {255, 200, 200, 200}}},
        {"16-bit grey with alpha and gAMA", 1, 1, 16, PNG_COLOR_TYPE_GRAY_ALPHA, {0x8080, 0xFF00},
         [](png_structp png, png_infop info) { png_set_gAMA(png, info, 1.0); }, false, {{254, 128, 128, 128}}},
        {"2-bit grey", 4, 1, 2, PNG_COLOR_TYPE_GRAY, {0b00011011}, nullptr, false,
         {{255, 0, 0, 0}, {255, 85, 85, 85}, {255, 170, 170, 170}, {255, 255, 255, 255}}},
        {"palette with tRNS", 2, 1, 8, PNG_COLOR_TYPE_PALETTE, {0, 1},
         [](png_structp png, png_infop info) {
             static png_color palette[2] = {{255, 0, 0}, {0, 10, 20}};
             static png_byte alpha[1] = {7};
             png_set_PLTE(png, info, palette, 2);
             // The tRNS list has one entry, so only palette index 0 gets alpha 7 and index 1 stays
             // at 255.
             png_set_tRNS(png, info, alpha, 1, nullptr);
         },
         false, {{7, 255, 0, 0}, {255, 0, 10, 20}}},
        {"RGB with a tRNS colour", 2, 1, 8, PNG_COLOR_TYPE_RGB, {1, 2, 3, 4, 5, 6},
         [](png_structp png, png_infop info) {
             // The fields are index, red, green, blue and gray; a pixel of exactly 1, 2, 3 becomes
             // fully transparent and any other pixel opaque.
             static png_color_16 transparent{0, 1, 2, 3, 0};
             png_set_tRNS(png, info, nullptr, 0, &transparent);
         },
         false, {{0, 1, 2, 3}, {255, 4, 5, 6}}},
        {"interlaced RGBA", 3, 2, 8, PNG_COLOR_TYPE_RGB_ALPHA,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, nullptr, true,
         {{4, 1, 2, 3}, {8, 5, 6, 7}, {12, 9, 10, 11}, {16, 13, 14, 15}, {20, 17, 18, 19}, {24, 21, 22, 23}}},
    };
    return all;
}

TEST_F(Cli, InputImagesAreReadAsTheirStoredSamples) {
    // Each fixture is reported on its own; one that fails goes on to the next.
    for (std::size_t k = 0; k < fixtures().size(); ++k) {
        const Fixture& f = fixtures()[k];
        SCOPED_TRACE(f.name);
        // A file of its own, so a failed write cannot leave the previous fixture to be read.
        const fs::path path = dir / ("fixture_" + std::to_string(k) + ".png");
        writeFixture(path, f);
        std::unique_ptr<HostWorld> world;
        // A throw is recorded as a failure; with no image, the checks for this fixture are
        // skipped.
        EXPECT_NO_THROW(world = readWorldPng(path.string()));
        if (!world) continue;
        EXPECT_EQ(world->width(), f.width);
        EXPECT_EQ(world->height(), f.height);
        if (world->width() != f.width || world->height() != f.height) continue;  // the pixels below index by size
        for (int i = 0; i < f.width * f.height; ++i) {
            // Pixel i is at column i % width and row i / width; in the interlaced 3×2 fixture, i =
            // 4 is (1, 1) with want {20, 17, 18, 19}.
            const PF_Pixel got = world->at(i % f.width, i / f.width);
            const PF_Pixel want = f.expected[std::size_t(i)];
            EXPECT_TRUE(std::memcmp(&got, &want, sizeof got) == 0)
                << "pixel " << i << ": " << int(got.alpha) << "," << int(got.red) << "," << int(got.green) << ","
                << int(got.blue);
        }
    }
    // Through the command: the layer behind a drawing at opacity 0 is the
    // output, pixel for pixel.
    writeFixture(dir / "deep.png", fixtures()[0]);
    // With the layer composited and the drawing at opacity 0, the output equals the input, so the
    // 16-bit samples arrive as 128 and 254.
    const RunResult r = run("render --input deep.png --set 'Composite Over Original=on' --set Opacity=0 -o out.png");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto out = readWorldPng((dir / "out.png").string());
    EXPECT_EQ(out->at(0, 0).red, 128);
    EXPECT_EQ(out->at(1, 0).red, 254);
}

TEST_F(Cli, InputImagesThatCannotBeReadExactlyAreRefused) {
    writeFixture(dir / "good.png", fixtures()[0]);
    const std::string good = slurp(dir / "good.png");
    // Half the file cuts into the image data.
    writeFile(dir / "truncated.png", good.substr(0, good.size() / 2));
    // The last 12 bytes are the IEND chunk (length, type and CRC, with no data).
    writeFile(dir / "no_end.png", good.substr(0, good.size() - 12));
    std::string damaged = good;
    damaged[damaged.find("IDAT") + 6] ^= 0x55;  // inside the compressed data: the CRC no longer matches
    writeFile(dir / "damaged.png", damaged);
    // Only the 8-byte PNG signature remains.
    writeFile(dir / "signature_only.png", good.substr(0, 8));
    writeFile(dir / "text.png", "hello");
    // A directory with a PNG name.
    fs::create_directory(dir / "folder.png");
    const Invocation cases[] = {
        {"render -o a.png --input truncated.png", 2, "cannot read \"truncated.png\": truncated PNG file"},
        {"render -o a.png --input no_end.png", 2, "cannot read \"no_end.png\": truncated PNG file"},
        {"render -o a.png --input damaged.png", 2, "cannot read \"damaged.png\": damaged PNG file"},
        {"render -o a.png --input signature_only.png", 2, "cannot read \"signature_only.png\": truncated PNG file"},
        {"render -o a.png --input text.png", 2, "cannot read \"text.png\": not a PNG file"},
        {"render -o a.png --input folder.png", 2, "cannot read \"folder.png\": it is a directory"},
    };
    expectInvocations(cases);
    // No refused input leaves an output file.
    EXPECT_FALSE(fs::exists(dir / "a.png"));
}

}  // namespace
