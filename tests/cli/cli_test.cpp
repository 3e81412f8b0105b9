// The veltrace command, run as a user runs it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "cli/frame_job.h"
#include "cli/image_files.h"
#include "cli_fixture.h"

namespace {

using namespace cli_testing;

TEST_F(Cli, GoodAndBadInvocations) {
    // The preset keys its values by group path, as in "Trim Paths/End", the same form that --set
    // accepts on the command line.
    std::ofstream(dir / "preset.json") << R"({"Mode": "Pipe", "Trim Paths/End": 40, "Trim Paths/Enable": true})";
    // The JSON stops right after the first key, so the --params broken.json case must fail with a
    // parse error.
    std::ofstream(dir / "broken.json") << "{\"Mode\": ";
    // The file has a .png name but holds only the five bytes "hello", so the --input notpng.png
    // case must fail on the PNG signature rather than on a missing file.
    std::ofstream(dir / "notpng.png") << "hello";
    const Invocation cases[] = {
        {"render -o a.png --width 64 --height 48", 0, ""},
        {"render -o a.png --width 64 --height 48 --set 13=3 --set End=10,20", 0, ""},
        {"render -o a.png --width 64 --height 48 --set 'Stroke/Color=#ff0000' --set 'Trim Paths/End=40'", 0, ""},
        {"render -o a.png --width 64 --height 48 --set 'Stroke/Color=10,20,30' --set Mode=arc --set Symmetrical=true", 0, ""},
        {"render -o a.png --width 64 --height 48 --params preset.json", 0, ""},
        {"render -o a.svg --width 64 --height 48", 0, ""},
        {"render -o a.pdf --width 64 --height 48 --set Mode=2", 0, ""},
        {"render -o a.png --width 64 --height 48 --downsample 2", 0, ""},
        {"render --help", 0, ""},
        {"render -o a.png --set Bogus=1", 2, "unknown parameter \"Bogus\""},
        {"render -o a.png --set Enable=on", 2, "ambiguous parameter \"Enable\"; say one of: \"Stroke/Enable\""},
        {"render -o a.png --set 'Line Width=6000'", 2, "expected a number from 0 to 5000"},
        {"render -o a.png --set Mode=Spiral", 2, "expected one of Line|Arc|Pipe"},
        {"render -o a.png --set Mode=4", 2, "bad value \"4\" for Mode"},
        {"render -o a.png --set Symmetrical=maybe", 2, "expected on, off, true, false, 1 or 0"},
        {"render -o a.png --set 'Color=#12345'", 2, "ambiguous parameter \"Color\""},
        {"render -o a.png --set 'Style/Color=#12345'", 2, "expected #rrggbb, #rrggbbff or r,g,b"},
        {"render -o a.png --set Start=1", 2, "expected x,y in layer pixels"},
        {"render -o a.png --set 'Create Nulls=1'", 2, "has no value to set"},
        {"render -o a.png --set 63=1", 2, "no parameter with index \"63\""},
        {"render -o a.png --set Mode", 2, "expected NAME=VALUE"},
        {"render -o a.png --frobnicate", 2, "frobnicate"},
        {"render -o a.png --width 0", 2, "width"},
        {"render -o a.png --input missing.png", 2, "cannot read \"missing.png\": No such file"},
        {"render -o a.png --input notpng.png", 2, "cannot read \"notpng.png\": not a PNG file"},
        {"render -o a.png --params broken.json", 2, "is not valid JSON"},
        {"render -o a.txt", 2, "must end in .png, .svg or .pdf"},
        {"render -o no/such/dir/a.png --width 8 --height 8", 2, "cannot write \"no/such/dir/a.png\""},
        {"", 2, "a command is required: render, paths, params, ui, create-nulls or bench"},
    };
    // The cases run one after another in the same dir rather than through runAll, because each
    // case compares files() before and after its own run. Files left by earlier successful cases,
    // such as a.png, are part of the before list.
    for (const Invocation& c : cases) {
        const std::vector<std::string> before = files();
        const RunResult r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.err;
        if (*c.errorContains) {
            EXPECT_NE(r.err.find(c.errorContains), std::string::npos) << c.args << "\n" << r.err;
            // Counting newlines forces stderr to be exactly one terminated line. A message with no
            // trailing newline counts 0, and a message with a usage dump after it counts more than
            // 1.
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one line: " << r.err;
            // A refused run must not create, delete or rename anything in dir. This also covers
            // the write-failure case, whose partial output would otherwise show up here.
            EXPECT_EQ(files(), before) << "a refused run leaves no file: " << c.args;
        } else {
            EXPECT_EQ(r.err, "") << c.args;
        }
    }
    // Every output that exists is whole: no temporary files are left behind.
    for (const std::string& name : files()) EXPECT_EQ(name.find(".XXXXXX"), std::string::npos) << name;
    // find equal to rfind means a name has no dot or exactly one. "a.png" passes, but a leftover
    // such as "a.png.tmp" has two dots and fails.
    for (const std::string& name : files()) EXPECT_TRUE(name.find('.') == name.rfind('.')) << name;
}

// With no --width or --height, the output is 1920 by 1080. The centre pixel at (960, 540) is
// opaque grey with 128 in each channel. The top-right pixel (1919, 0) is fully transparent with
// zero colour.
TEST_F(Cli, DefaultFramePixels) {
    ASSERT_EQ(run("render -o frame.png").exitCode, 0);
    const auto world = readWorldPng((dir / "frame.png").string());
    ASSERT_EQ(world->width(), 1920);
    ASSERT_EQ(world->height(), 1080);
    const PF_Pixel centre = world->at(960, 540);
    EXPECT_EQ(centre.alpha, 255);
    EXPECT_EQ(centre.red, 128);
    EXPECT_EQ(centre.green, 128);
    EXPECT_EQ(centre.blue, 128);
    EXPECT_EQ(world->at(1919, 0).alpha, 0);
    EXPECT_EQ(world->at(1919, 0).red, 0);
}

// The frame is rendered in-process through FrameJob rather than by the command. The PNG writer and
// reader are then checked byte for byte against the in-memory world.
TEST_F(Cli, PngHoldsTheWorldsBytes) {
    // Partly transparent pixels must not be premultiplied on the way.
    FrameOptions options;
    options.width = 96;
    options.height = 64;
    options.sets = {"Opacity=37", "Line Width=9", "Enable Gradient=on"};
    FrameJob job(options);
    const auto world = job.render();
    const std::string path = (dir / "exact.png").string();
    writeWorldPng(*world, path);
    const auto back = readWorldPng(path);
    int partial = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 96; ++x) {
            const PF_Pixel a = world->at(x, y);
            const PF_Pixel b = back->at(x, y);
            // memcmp compares the first four bytes of each PF_Pixel. Any premultiplication or
            // rounding in the PNG round trip shows up here with the pixel's coordinates.
            ASSERT_EQ(std::memcmp(&a, &b, 4), 0) << x << "," << y;
            partial += a.alpha > 0 && a.alpha < 255;
        }
    }
    // The partial count must be above zero, or the round trip never met an alpha strictly between
    // 0 and 255, and premultiplication could not have shown.
    EXPECT_GT(partial, 0);
}

TEST_F(Cli, ParamsAndPaths) {
    const RunResult params = run("params --json");
    ASSERT_EQ(params.exitCode, 0);
    const auto rows = nlohmann::json::parse(params.out);
    // 62 parameters minus 7 group ends gives 55 rows. The first row is Start, with default
    // "480,270" and OpenFX name "start".
    EXPECT_EQ(rows.size(), 62u - 7u) << "the seven group ends are not listed";
    EXPECT_EQ(rows[0]["name"], "Start");
    EXPECT_EQ(rows[0]["default"], "480,270");
    EXPECT_EQ(rows[0]["ofx"], "start");
    EXPECT_TRUE(rows[2]["ofx"].is_null()) << "Create Nulls has no OpenFX parameter";
    const RunResult table = run("params");
    EXPECT_NE(table.out.find("Trim Paths/Start"), std::string::npos);
    // In the plain table the OpenFX name is the last word on its line, so it is followed directly
    // by a newline.
    EXPECT_NE(table.out.find(" trim_paths_start\n"), std::string::npos) << table.out;

    // The Arc path from (100,100) to (300,200) must be exactly four ops: a move, then a curve in
    // the third op. The second op's first point has x equal to 250. No handles are reported.
    const RunResult paths = run("paths --width 400 --height 300 --set Start=100,100 --set End=300,200 --set Mode=Arc "
                          "--set Curvature=50");
    ASSERT_EQ(paths.exitCode, 0) << paths.err;
    const auto frame = nlohmann::json::parse(paths.out);
    ASSERT_EQ(frame["main"].size(), 4u);
    EXPECT_EQ(frame["main"][0]["op"], "move");
    EXPECT_EQ(frame["main"][1]["points"][0][0], 250.0);
    EXPECT_EQ(frame["main"][2]["op"], "curve");
    EXPECT_TRUE(frame["handles"].empty());
}

TEST_F(Cli, SequencesAndBench) {
    const RunResult seq = run("render --width 64 --height 48 --frames 5 --fps 25 --animate 'Trim Paths/End=0:100' "
                              "--animate Start=10,10:50,40 --animate 'Style/Color=#000000:#ffffff' "
                              "--set 'Trim Paths/Enable=on' -o 'f_%03d.png'");
    // Five frames at 25 fps last 5 / 25 = 0.20 s, which the summary on stderr reports. With %03d,
    // the frames are named f_000.png to f_004.png.
    ASSERT_EQ(seq.exitCode, 0) << seq.err;
    // The list must be exactly the five frames, so the sequence leaves no temporary or extra file.
    // The captured out.txt and err.txt are left out by files().
    EXPECT_EQ(files(), (std::vector<std::string>{"f_000.png", "f_001.png", "f_002.png", "f_003.png", "f_004.png"}));
    EXPECT_NE(seq.err.find("rendered 5 frames (0.20 s at 25 fps)"), std::string::npos) << seq.err;
    // Frame 0 has End at 0 %: nothing drawn. Frame 4 is the whole curve in
    // white, starting at (50, 40).
    EXPECT_EQ(readWorldPng((dir / "f_000.png").string())->pixelChecksum(), HostWorld(64, 48).pixelChecksum());
    // In frame 4, Start has reached 50,40 and Style/Color has reached #ffffff. The curve's first
    // pixel at (50, 40) is therefore opaque with red 255.
    const auto last = readWorldPng((dir / "f_004.png").string());
    EXPECT_EQ(last->at(50, 40).red, 255);
    EXPECT_EQ(last->at(50, 40).alpha, 255);

    const Invocation refused[] = {
        {"render --frames 3 -o plain.png", 2, "needs exactly one %d"},
        {"render --frames 3 -o 'f_%s.png'", 2, "only %d, %0Nd (N from 1 to 20) and %% may follow a %"},
        {"render --frames 3 -o 'f_%d.svg'", 2, "a sequence is written as PNG files"},
        {"render --frames 3 --animate Mode=1:2 -o 'g_%d.png'", 2, "only sliders, points and colours"},
        {"render --frames 3 --animate 'Line Width=1' -o 'g_%d.png'", 2, "wants NAME=FROM:TO"},
        // An end the control does not take is named with the control's range,
        // also when a single frame never reaches it.
        {"render --width 16 --height 16 --frames 4 --animate 'Line Width=4000:6000' -o 'h_%d.png'", 2,
         "--animate: the TO end: bad value \"6000\" for Line Width: expected a number from 0 to 5000"},
        {"render --width 16 --height 16 --frames 1 --animate 'Line Width=10:9999' -o h.png", 2,
         "--animate: the TO end: bad value \"9999\" for Line Width"},
        {"render --width 16 --height 16 --frames 2 --animate 'Trim Paths/Start=-5:50' -o 'h_%d.png'", 2,
         "--animate: the FROM end: bad value \"-5\" for Trim Paths/Start: expected a number from 0 to 100"},
        {"render --width 16 --height 16 --frames 2 --animate 'End=0,0:40000,0' -o 'h_%d.png'", 2,
         "--animate: the TO end: bad value \"40000,0\" for End: expected x,y in layer pixels"},
    };
    // Unlike the first test, these checks do not demand a single stderr line. They only require
    // the message text, exit code 2, and the directory still holding just the five frames.
    for (const Invocation& c : refused) {
        const std::vector<std::string> before = files();
        const RunResult r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
        EXPECT_EQ(files(), before) << "a refused sequence writes nothing: " << c.args;
        EXPECT_NE(r.err.find(c.errorContains), std::string::npos) << c.args << "\n" << r.err;
    }

    // Bench prints JSON timing. It reports the frame count it was given, and its minimum, median
    // and maximum must be in non-decreasing order.
    const RunResult bench = run("bench --frames 3 --width 64 --height 48 --set 'Additional Lines=10'");
    ASSERT_EQ(bench.exitCode, 0) << bench.err;
    const auto timing = nlohmann::json::parse(bench.out);
    EXPECT_EQ(timing["frames"], 3);
    EXPECT_LE(timing["min_ms"].get<double>(), timing["median_ms"].get<double>());
    EXPECT_LE(timing["median_ms"].get<double>(), timing["max_ms"].get<double>());
}

TEST_F(Cli, ControlsCommands) {
    // Curvature 250 is reported back as value 100 with a valid range of 0 to 100. Values 31 and 32
    // are given as #rrggbbaa strings.
    const RunResult ui = run("ui --set Mode=Arc --set Curvature=250 --changed Symmetrical --changed 'Swap Colors'");
    ASSERT_EQ(ui.exitCode, 0) << ui.err;
    const auto state = nlohmann::json::parse(ui.out);
    EXPECT_EQ(state["hidden"], nlohmann::json({7, 9, 20, 53, 59, 60, 61, 62}));
    EXPECT_EQ(state["curvature"]["value"], 100.0);
    EXPECT_EQ(state["curvature"]["valid"], nlohmann::json({0.0, 100.0}));
    EXPECT_EQ(state["values"]["31"], "#00ff00ff");
    EXPECT_EQ(state["values"]["32"], "#ff0000ff");

    // A --changed name that matches no parameter is a usage error and exits with 2.
    EXPECT_EQ(run("ui --changed Nothing").exitCode, 2);

    // With an empty --layer-name, the null names are built from the source and effect names, as in
    // "Solid 1_Trace_Start". Layer 1 sits at the Start default 480,270 with z 0.
    const RunResult nulls = run("create-nulls --layer-name '' --source-name 'Solid 1' --effect-name Trace");
    ASSERT_EQ(nulls.exitCode, 0) << nulls.err;
    const auto project = nlohmann::json::parse(nulls.out);
    ASSERT_EQ(project["layers"].size(), 3u);
    EXPECT_EQ(project["layers"][1]["name"], "Solid 1_Trace_Start");
    EXPECT_EQ(project["layers"][1]["position"], nlohmann::json({480.0, 270.0, 0.0}));
    // Expression "2" points at the End null's comp position, using the same naming scheme.
    EXPECT_EQ(project["expressions"]["2"], "thisComp.layer(\"Solid 1_Trace_End\").toComp([0,0,0])");
    EXPECT_EQ(project["undo_groups"][0]["name"], "Tie Nulls");
    EXPECT_EQ(project["undo_groups"][0]["actions"].size(), 6u);
}

// With Dash and Gap both 0, the line must still be drawn solid. Samples every 5 pixels from x 10
// to 85 along y 20, the centre of the 8-pixel line, must be opaque pure blue.
TEST_F(Cli, ZeroDashAndGapDrawTheLineSolid) {
    const RunResult r = run("render --width 100 --height 40 --set Start=10,20 --set End=90,20 --set 'Line Width=8' "
                            "--set 'Enable Dash=on' --set Dash=0 --set Gap=0 --set 'Style/Color=#0000ff' -o dash.png");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto frame = readWorldPng((dir / "dash.png").string());
    for (int x = 10; x < 90; x += 5) {
        EXPECT_EQ(frame->at(x, 20).alpha, 255) << x;
        EXPECT_EQ(frame->at(x, 20).blue, 255) << x;
    }
}

}  // namespace
