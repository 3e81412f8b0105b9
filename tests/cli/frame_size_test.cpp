// Frame sizes on the command line: --downsample by a whole number or a
// ratio, as a host's preview asks, and a preset's "frame" as the layer size.
#include <gtest/gtest.h>

#include "cli/image_files.h"
#include "cli_fixture.h"

namespace {

using namespace cli_testing;

// The output size is the given size times Q/P: with 3/2, 300×180 becomes 200×120.
TEST_F(Cli, DownsampleTakesAWholeNumberOrARatio) {
    // Dashes give the drawing detail, so the pixel comparisons would catch a different scale.
    writeFile(dir / "dashes.json", R"({"Enable Dash": "on", "Dash": 30, "Gap": 15, "Line Width": 12, "Mode": "Arc"})");
    // The refused cases cover a ratio below one, a zero on either side, values over the limit of
    // 64, a decimal, a missing Q and a second slash.
    const Invocation cases[] = {
        {"render --params dashes.json --width 300 --height 180 -o two_thirds.png --downsample 3/2", 0, ""},
        {"render --params dashes.json --width 300 --height 180 -o two_thirds_unreduced.png --downsample 6/4", 0, ""},
        {"render --params dashes.json --width 300 --height 180 -o half_whole.png --downsample 2", 0, ""},
        {"render --params dashes.json --width 300 --height 180 -o half_ratio.png --downsample 2/1", 0, ""},
        {"render --params dashes.json --width 300 --height 180 -o full.png --downsample 5/5", 0, ""},
        {"render --params dashes.json --width 300 --height 180 -o plain.png", 0, ""},
        {"render -o a.png --downsample 1/2", 2, "for --downsample: expected a whole number from 1 to 64, or P/Q"},
        {"render -o a.png --downsample 3/0", 2, "for --downsample"},
        {"render -o a.png --downsample 0/1", 2, "for --downsample"},
        {"render -o a.png --downsample 130/2", 2, "for --downsample"},
        {"render -o a.png --downsample 1.5/1", 2, "for --downsample"},
        {"render -o a.png --downsample 3/", 2, "for --downsample"},
        {"render -o a.png --downsample 3/2/1", 2, "for --downsample"},
        {"render -o a.png --downsample 65", 2, "for --downsample"},
    };
    expectInvocations(cases);
    // The lambda reads a rendered file from dir into an image object.
    const auto bytes = [&](const char* name) { return readWorldPng((dir / name).string()); };
    const auto twoThirds = bytes("two_thirds.png");
    // 300·2/3 = 200 and 180·2/3 = 120.
    EXPECT_EQ(twoThirds->width(), 200);
    EXPECT_EQ(twoThirds->height(), 120);
    // 6/4 is the same ratio as 3/2, so the pixels match exactly.
    EXPECT_TRUE(twoThirds->samePixels(*bytes("two_thirds_unreduced.png")));
    EXPECT_EQ(bytes("half_whole.png")->width(), 150);
    // A whole number N behaves as N/1.
    EXPECT_TRUE(bytes("half_whole.png")->samePixels(*bytes("half_ratio.png")));
    // 5/5 is a factor of one, the same as giving no --downsample.
    EXPECT_TRUE(bytes("full.png")->samePixels(*bytes("plain.png")));
}

// The preset's "frame" gives the default width and height; --width replaces only the width, and
// --downsample scales the frame.
TEST_F(Cli, PresetFrameIsTheDefaultLayerSize) {
    writeFile(dir / "small.json", R"({"frame": [320, 200], "Line Width": 4})");
    // Each of the following four presets breaks the [WIDTH, HEIGHT] rule in its own way: a
    // fraction, one element, a zero, and a string.
    writeFile(dir / "fraction.json", R"({"frame": [320.5, 200]})");
    writeFile(dir / "one.json", R"({"frame": [320]})");
    writeFile(dir / "zero.json", R"({"frame": [0, 200]})");
    writeFile(dir / "text.json", R"({"frame": "320x200"})");
    const Invocation cases[] = {
        {"render --params small.json -o preset_size.png", 0, ""},
        {"render --params small.json --width 64 -o given_width.png", 0, ""},
        {"render --params small.json --downsample 2 -o half.png", 0, ""},
        {"render --params fraction.json -o a.png", 2, "preset \"fraction.json\": \"frame\" must be [WIDTH, HEIGHT]"},
        {"render --params one.json -o a.png", 2, "\"frame\" must be [WIDTH, HEIGHT]"},
        {"render --params zero.json -o a.png", 2, "\"frame\" must be [WIDTH, HEIGHT]"},
        {"render --params text.json -o a.png", 2, "\"frame\" must be [WIDTH, HEIGHT]"},
    };
    expectInvocations(cases);
    const auto size = [&](const char* name) {
        const auto world = readWorldPng((dir / name).string());
        return std::make_pair(world->width(), world->height());
    };
    EXPECT_EQ(size("preset_size.png"), std::make_pair(320, 200));
    // The height still comes from the frame.
    EXPECT_EQ(size("given_width.png"), std::make_pair(64, 200));
    // 320×200 halved is 160×100.
    EXPECT_EQ(size("half.png"), std::make_pair(160, 100));
}

}  // namespace
