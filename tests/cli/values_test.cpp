// Values on the command line: what the tool prints reads back, one number
// grammar for values and options, bad presets and values in one short line.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>

#include "cli/image_files.h"
#include "cli_fixture.h"
#include "paramtext/preset_file.h"

namespace {

using namespace cli_testing;

// Values printed by ui and defaults printed by params are fed back through presets and --set; the
// tool must accept each and report the same values.
TEST_F(Cli, PrintedValuesAreAcceptedBack) {
    // The values ui prints, as a preset for render and for ui itself.
    const RunResult before = run("ui --set Mode=Arc --set 'Stroke/Color=#102030' --set Symmetrical=on");
    ASSERT_EQ(before.exitCode, 0) << before.err;
    // Only the "values" object is kept, and it is written out alone as the first preset.
    const auto values = nlohmann::json::parse(before.out)["values"];
    writeFile(dir / "values.json", values.dump());
    EXPECT_EQ(run("render --width 16 --height 16 --params values.json -o a.png").exitCode, 0);
    const RunResult after = run("ui --params values.json");
    ASSERT_EQ(after.exitCode, 0) << after.err;
    // Reading the preset back through ui must reproduce exactly what ui printed.
    EXPECT_EQ(nlohmann::json::parse(after.out)["values"], values);
    // What ui prints, whole: its "values", keyed by index or by name, and
    // the state beside them, which sets nothing ("curvature" is also a name).
    writeFile(dir / "ui.json", before.out);
    const RunResult whole = run("ui --params ui.json");
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    EXPECT_EQ(nlohmann::json::parse(whole.out)["values"], values);
    // "curvature" is a top-level key beside "values", so it must not set Curvature. Inside
    // "values", "Mode" is a name and "12" is an index.
    writeFile(dir / "named.json", R"({"hidden": [], "curvature": {"value": 5}, "values": {"Mode": "Pipe", "12": "on"}})");
    const RunResult named = run("ui --params named.json");
    ASSERT_EQ(named.exitCode, 0) << named.err;
    EXPECT_EQ(nlohmann::json::parse(named.out)["values"]["5"], "Pipe");
    // 75 is Curvature's default, so the 5 beside "values" was ignored.
    EXPECT_EQ(nlohmann::json::parse(named.out)["values"]["8"], "75") << "the reported Curvature set nothing";
    EXPECT_EQ(nlohmann::json::parse(named.out)["values"]["12"], "on");
    // The same preset through a pipe, which has no size to check first.
    const RunResult piped = run("ui --params /dev/stdin < values.json");
    ASSERT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_EQ(nlohmann::json::parse(piped.out)["values"], values);

    // The defaults params prints, one by one through --set.
    const auto rows = nlohmann::json::parse(run("params --json").out);
    std::string sets;
    // Rows without a "default" are skipped. Each other row becomes --set 'spelling=default', so
    // every default that params prints must parse.
    for (const auto& row : rows) {
        if (row.contains("default")) {
            sets += " --set '" + row["spelling"].get<std::string>() + "=" + row["default"].get<std::string>() + "'";
        }
    }
    // All defaults go into one render, and exit 0 shows each one was accepted.
    const RunResult defaults = run("render --width 16 --height 16 -o b.png" + sets);
    EXPECT_EQ(defaults.exitCode, 0) << defaults.err;

    // JSON's own spellings: 1.0 for a checkbox, true and false, numbers as
    // arrays for points and colours.
    writeFile(dir / "json.json", R"({"Symmetrical": 1.0, "Enable Dash": true, "Stroke/Enable": 0.0, "Handles/Enable": false,
                                   "Mode": 2.0, "Start": [10.5, 20], "Stroke/Color": [1, 2, 3], "Style/Color": "#808080ff"})");
    // ui reports each value in its printed form under the index of the key set. Numbers and
    // booleans become on or off, 2.0 selects Arc for Mode, a point prints as x,y, and three
    // numbers become a colour with opaque alpha.
    const RunResult json = run("ui --params json.json");
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const auto set = nlohmann::json::parse(json.out)["values"];
    EXPECT_EQ(set["12"], "on");
    EXPECT_EQ(set["38"], "on");
    EXPECT_EQ(set["15"], "off");
    EXPECT_EQ(set["21"], "off");
    EXPECT_EQ(set["5"], "Arc");
    EXPECT_EQ(set["1"], "10.5,20");
    // [1, 2, 3] prints as #010203ff: each component becomes two hex digits, followed by alpha ff.
    EXPECT_EQ(set["17"], "#010203ff");
    EXPECT_EQ(set["10"], "#808080ff");

    // A written alpha may only be ff, so #80808000 is refused, as is a five-digit colour. A
    // checkbox takes no number other than 1 or 0.
    const Invocation refused[] = {
        {"render -o c.png --width 8 --height 8 --set 'Style/Color=#80808000'", 2, "expected #rrggbb, #rrggbbff or r,g,b"},
        {"render -o c.png --width 8 --height 8 --set 'Style/Color=#80808'", 2, "expected #rrggbb, #rrggbbff or r,g,b"},
        {"render -o c.png --width 8 --height 8 --set Symmetrical=0.5", 2, "expected on, off, true, false, 1 or 0"},
        {"render -o c.png --width 8 --height 8 --set Symmetrical=2", 2, "expected on, off, true, false, 1 or 0"},
    };
    expectInvocations(refused);
}

// Each bad preset or value must end with exit 2 and a single line naming what is wrong.
TEST_F(Cli, BadPresetsAndValuesGetOneShortLine) {
    fs::create_directory(dir / "folder.json");
    // A key of 2 << 20 = 2,097,152 letters is valid JSON but names no parameter. The message
    // shortens it to its first 30 and last 27 letters around "...".
    writeFile(dir / "huge.json", "{\"" + std::string(2 << 20, 'k') + "\": 1}");
    // 1 << 18 = 262,144 letters form a bare token that is not valid JSON.
    writeFile(dir / "huge_token.json", "{\"Mode\": " + std::string(1 << 18, 'x') + "}");
    writeFile(dir / "null.json", R"({"Mode": null})");
    writeFile(dir / "object.json", R"({"Mode": {"a": 1}})");
    writeFile(dir / "list.json", "[1, 2]");
    // Sparse files of the largest size read and one byte more.
    writeFile(dir / "at_limit.json", "{");
    // resize_file pads the "{" with zero bytes. at_limit holds exactly kMaxPresetBytes, so it is
    // read and then fails as JSON.
    fs::resize_file(dir / "at_limit.json", kMaxPresetBytes);
    writeFile(dir / "too_large.json", "{");
    // too_large holds one byte more than the limit and is refused before parsing.
    fs::resize_file(dir / "too_large.json", kMaxPresetBytes + 1);
    // Two spans of letters plus "..." make 60 characters between the quotes.
    const std::string unknownHuge = "unknown parameter \"" + std::string(30, 'k') + "..." + std::string(27, 'k') + "\"";
    // /dev/zero has no end, so it is refused by the same size limit as too_large.json. The last
    // three cases build their values in the shell: 5000 x's, a value with a newline, and a name
    // starting with byte 1. The messages show these escaped as \n and \x01.
    const Invocation cases[] = {
        {"render -o a.png --width 8 --height 8 --params folder.json", 2, "cannot read preset \"folder.json\": it is a directory"},
        {"render -o a.png --width 8 --height 8 --params missing.json", 2, "cannot read preset \"missing.json\": No such file or directory"},
        {"render -o a.png --width 8 --height 8 --params /dev/zero", 2, "cannot read preset \"/dev/zero\": it is larger than 16 MiB"},
        {"render -o a.png --width 8 --height 8 --params too_large.json", 2, "cannot read preset \"too_large.json\": it is larger than 16 MiB"},
        {"render -o a.png --width 8 --height 8 --params at_limit.json", 2, "preset \"at_limit.json\" is not valid JSON: "},
        {"render -o a.png --width 8 --height 8 --params huge.json", 2, unknownHuge.c_str()},
        {"render -o a.png --width 8 --height 8 --params huge_token.json", 2, "is not valid JSON: "},
        {"render -o a.png --width 8 --height 8 --params null.json", 2, "preset value of \"Mode\" must be a string, number, boolean or array"},
        {"render -o a.png --width 8 --height 8 --params object.json", 2, "preset value of \"Mode\" must be"},
        {"render -o a.png --width 8 --height 8 --params list.json", 2, "must be a JSON object"},
        {"render -o a.png --width 8 --height 8 --set \"Mode=$(printf 'x%.0s' $(seq 1 5000))\"", 2, "bad value \"xxxxxxxxxx"},
        {"render -o a.png --width 8 --height 8 --set \"$(printf 'Mode=two\\nlines')\"", 2, "bad value \"two\\nlines\" for Mode"},
        {"render -o a.png --width 8 --height 8 --set \"$(printf '\\001odd=1')\"", 2, "unknown parameter \"\\x01odd\""},
    };
    expectInvocations(cases);
}

// Every option that takes a value refuses an empty one with exit 2, naming the option by its long
// form; -o is reported as --output.
TEST_F(Cli, EmptyOptionValuesAreRefused) {
    // An empty value would otherwise be taken as the option not given.
    const Invocation cases[] = {
        {"render -o a.png --input ''", 2, "--input: the value is empty"},
        {"render -o a.png --params ''", 2, "--params: the value is empty"},
        {"render -o a.png --width ''", 2, "--width: the value is empty"},
        {"render -o a.png --height ''", 2, "--height: the value is empty"},
        {"render -o a.png --downsample ''", 2, "--downsample: the value is empty"},
        {"render -o a.png --fps ''", 2, "--fps: the value is empty"},
        {"render -o a.png --frames ''", 2, "--frames: the value is empty"},
        {"render -o a.png --set 'Line Width=4' --set ''", 2, "--set: the value is empty"},
        {"render -o a.png --animate ''", 2, "--animate: the value is empty"},
        {"render -o ''", 2, "--output: the value is empty"},
        {"paths --width 8 --height ''", 2, "--height: the value is empty"},
        {"bench --frames ''", 2, "--frames: the value is empty"},
        {"bench --frames 1 --downsample ''", 2, "--downsample: the value is empty"},
        {"ui --changed ''", 2, "--changed: the value is empty"},
        {"ui --params ''", 2, "--params: the value is empty"},
        {"create-nulls --source-name ''", 2, "--source-name: the value is empty"},
        {"create-nulls --effect-name ''", 2, "--effect-name: the value is empty"},
    };
    expectInvocations(cases);
    // No case may leave a file behind.
    EXPECT_EQ(files(), std::vector<std::string>{});
}

// Options and --set values share one number grammar. Hex, nan, inf and 1e400, which overflows a
// double, are refused. Exponents, a leading plus and a whole-valued decimal are accepted where a
// whole number is wanted.
TEST_F(Cli, OneNumberGrammarEverywhere) {
    const Invocation cases[] = {
        {"render --fps nan --frames 2 --width 8 --height 8 -o 'f_%d.png'", 2,
         "bad value \"nan\" for --fps: expected a number from 1 to 999"},
        {"render -o a.png --fps 0", 2, "bad value \"0\" for --fps: expected a number from 1 to 999"},
        {"render -o a.png --fps inf", 2, "for --fps"},
        {"render -o a.png --fps 1e400", 2, "for --fps"},
        {"render -o a.png --fps 0x1e", 2, "for --fps"},
        {"render -o a.png --width 0x10", 2, "bad value \"0x10\" for --width: expected a whole number from 1 to 32767"},
        {"render -o a.png --width 16.5", 2, "for --width: expected a whole number"},
        {"render -o a.png --width 0", 2, "for --width"},
        {"render -o a.png --height ' 1e9'", 2, "for --height"},
        {"render -o a.png --downsample 0", 2, "for --downsample: expected a whole number from 1 to 64"},
        {"render -o a.png --frames 0x2", 2, "for --frames: expected a whole number from 1 to 1000000"},
        {"bench --frames=-1", 2, "for --frames: expected a whole number from 1 to 100000"},
        {"render -o a.png --width 8 --height 8 --set 'Line Width=0x10'", 2, "expected a number from 0 to 5000"},
        {"render -o a.png --width 8 --height 8 --set 'Line Width=nan'", 2, "expected a number from 0 to 5000"},
        {"render -o a.png --width 8 --height 8 --set 'Start=0x10,4'", 2, "expected x,y in layer pixels"},
        {"render -o a.png --width 8 --height 8 --set 'Style/Color=0x10,0,0'", 2, "expected #rrggbb, #rrggbbff or r,g,b"},
        {"render --width 8 --height 8 --frames 2 --animate 'Line Width=nan:4' -o 'g_%d.png'", 2,
         "--animate: bad FROM:TO \"nan:4\""},
        {"render --width 8 --height 8 --frames 2 --animate 'Start=0x1,0:4,4' -o 'g_%d.png'", 2,
         "--animate: bad FROM:TO"},
        {"render --width 1e1 --height +12 --downsample 2.0 --fps 2.5e1 --frames 1 -o a.png", 0, ""},
        {"render --width 8 --height 8 --set 'Line Width=1e1' --set 'Start= 4 , 4 ' -o b.png", 0, ""},
    };
    expectInvocations(cases);
    // --width 1e1 is 10 pixels and --downsample 2.0 halves it, so a.png is 5 pixels wide.
    EXPECT_EQ(readWorldPng((dir / "a.png").string())->width(), 5) << "10 pixels at 1/2";

    // Ranges as the controls show them, in the syntax --set reads.
    const RunResult table = run("params");
    ASSERT_EQ(table.exitCode, 0);
    EXPECT_TRUE(std::regex_search(table.out, std::regex("Line Width +slider +10 +0 \\.\\. 5000 ")));
    EXPECT_TRUE(std::regex_search(table.out, std::regex("Curvature +slider +75 +-1000 \\.\\. 1000 ")));
    // Ranges print as whole numbers where they are whole, so no ".0 .." may appear anywhere in the
    // table.
    EXPECT_EQ(table.out.find(".0 .."), std::string::npos);
}

}  // namespace
