// SVG and PDF output over the input image when "Composite Over Original" is on.
#include <gtest/gtest.h>

#include "cli/image_files.h"
#include "cli_fixture.h"

namespace {

using namespace cli_testing;

// Decodes standard base64: each alphabet character adds 6 bits, and a byte is emitted once 8 or
// more are held, so four characters give three bytes. Characters outside the alphabet, such as '='
// padding, are skipped, and fewer than 8 leftover bits are dropped.
std::string base64Decode(const std::string& text) {
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        const auto at = alphabet.find(c);
        if (at == std::string::npos) continue;
        bits = (bits << 6) | unsigned(at);
        count += 6;
        if (count >= 8) {
            count -= 8;
            // Only the 8 bits just below the pending count are taken; older bits stay in bits, but
            // the mask discards them.
            out.push_back(char((bits >> count) & 0xFF));
        }
    }
    return out;
}

// Renders SVG and PDF with the composite on. Each must embed the input image at its own size and
// pixel for pixel, with the stroke painted over it.
TEST_F(Cli, VectorOutputPutsTheInputImageBehindTheDrawing) {
    // An opaque photo-like layer, with one partly transparent corner.
    HostWorld photo(64, 48);
    for (int y = 0; y < 48; ++y) {
        // PF_Pixel lists alpha, red, green, blue, so every pixel here is opaque. x * 4 reaches 252
        // and y * 5 reaches 235, both within a byte.
        for (int x = 0; x < 64; ++x) photo.at(x, y) = PF_Pixel{255, A_u_char(x * 4), A_u_char(y * 5), 77};
    }
    // This corner is the only pixel with alpha below 255: it has 128.
    photo.at(0, 0) = PF_Pixel{128, 200, 100, 50};
    writeWorldPng(photo, (dir / "photo.png").string());
    const std::string over = "--input photo.png --set 'Composite Over Original=on' --set 'Style/Color=#ffcc00'";

    ASSERT_EQ(run("render " + over + " -o over.svg").exitCode, 0);
    const std::string svg = slurp(dir / "over.svg");
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                       "width=\"64px\" height=\"48px\" viewBox=\"0 0 64 48\""),
              std::string::npos)
        << "sized in pixels: " << svg.substr(0, 300);
    const auto image = svg.find("<image ");
    ASSERT_NE(image, std::string::npos) << svg.substr(0, 400);
    // The tag runs from "<image " up to its first '>'.
    const std::string tag = svg.substr(image, svg.find('>', image) - image);
    EXPECT_NE(tag.find("width=\"64\" height=\"48\""), std::string::npos) << tag.substr(0, 200);
    const std::string prefix = "xlink:href=\"data:image/png;base64,";
    const auto data = tag.find(prefix);
    ASSERT_NE(data, std::string::npos) << tag.substr(0, 200);
    const auto begin = data + prefix.size();
    // The base64 payload runs from the prefix to the closing quote of the href.
    writeFile(dir / "embedded.png", base64Decode(tag.substr(begin, tag.find('"', begin) - begin)));
    const auto embedded = readWorldPng((dir / "embedded.png").string());
    EXPECT_TRUE(embedded->samePixels(photo)) << "the embedded image holds the input's own pixels";
    // The image is painted first, at the origin, and the stroke over it.
    const auto use = svg.find("<use xlink:href=\"#image");
    // #ffcc00 gives 255/255 = 100% red and 204/255 = 80% green.
    const auto stroke = svg.find("stroke:rgb(100%,80");
    ASSERT_NE(use, std::string::npos);
    ASSERT_NE(stroke, std::string::npos);
    // An earlier position in the document means the image is painted first.
    EXPECT_LT(use, stroke);
    EXPECT_EQ(svg.find("transform", image), std::string::npos) << "no scaling or moving";

    ASSERT_EQ(run("render " + over + " -o over.pdf").exitCode, 0);
    const std::string pdf = slurp(dir / "over.pdf");
    EXPECT_NE(pdf.find("/Subtype /Image"), std::string::npos) << "the PDF holds an image";
    EXPECT_NE(pdf.find("/Width 64"), std::string::npos);
    EXPECT_NE(pdf.find("/Height 48"), std::string::npos);
    // The SMask carries the alpha of the corner pixel.
    EXPECT_NE(pdf.find("/SMask"), std::string::npos) << "with the corner's alpha";
    EXPECT_NE(pdf.find("/Interpolate false"), std::string::npos) << "shown as pixels, not smoothed";
    EXPECT_EQ(pdf.find("/Interpolate true"), std::string::npos);
    EXPECT_NE(pdf.find("/MediaBox [ 0 0 64 48 ]"), std::string::npos) << "a point per pixel";

    // No composite, or no input image: vectors only.
    ASSERT_EQ(run("render --input photo.png -o plain.svg").exitCode, 0);
    // Without the composite, or without --input, no image is embedded.
    EXPECT_EQ(slurp(dir / "plain.svg").find("<image"), std::string::npos);
    ASSERT_EQ(run("render --width 64 --height 48 --set 'Composite Over Original=on' -o none.svg").exitCode, 0);
    EXPECT_EQ(slurp(dir / "none.svg").find("<image"), std::string::npos);
}

}  // namespace
