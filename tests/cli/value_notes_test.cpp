// Values the module's rules make inert: drawn as given, with one note each
// on standard error; and params showing the rules in force for values.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/image_files.h"
#include "cli_fixture.h"

namespace {

using namespace cli_testing;

// For each case the render must succeed and stderr must hold exactly the expected notes, and paths
// must print the same notes. Where a baseline is given, both renders must match pixel for pixel.
TEST_F(Cli, InertValuesAreDrawnAsGivenWithANote) {
    struct Case {
        const char* values;
        const char* note;      // the whole of stderr
        const char* baseline;  // the same frame without the value ("" when it changes the frame)
    };
    const Case cases[] = {
        {"--set Mode=Pipe --set 'Additional Lines=3'",
         "note: Additional Lines=3 changes nothing: the effect hides it in Pipe mode\n", "--set Mode=Pipe"},
        {"--set Left=5 --set Bottom=-2",
         "note: Left=5 changes nothing: the effect hides it at all times\n"
         "note: Bottom=-2 changes nothing: the effect hides it at all times\n",
         ""},
        {"--set Smoothness=80 --set 'Enable Gradient=on'",
         "note: Smoothness=80 changes nothing: the effect hides it while Gradient Type is Linear\n",
         "--set 'Enable Gradient=on'"},
        {"--set 'Curvature End=20'",
         "note: Curvature End=20 changes nothing: the effect hides it while Uniform Curvature is on\n", ""},
        {"--set Mode=Arc --set 'Handles/Enable=on' --set 'Handles/Opacity=90'",
         "note: Handles/Enable=on changes nothing: the effect hides the Handles group in Arc mode\n"
         "note: Handles/Opacity=90 changes nothing: the effect hides the Handles group in Arc mode\n",
         "--set Mode=Arc"},
        {"--set Mode=Arc --set Curvature=150",
         "note: Curvature=150 draws as 100: in Arc mode the effect limits Curvature to 0 .. 100\n",
         "--set Mode=Arc --set Curvature=100"},
        {"--set Mode=Pipe --set Curvature=-50",
         "note: Curvature=-50 draws as 0: in Pipe mode the effect limits Curvature to 0 .. 100\n",
         "--set Mode=Pipe --set Curvature=0"},
        // A control the rules hide that still reorders the trim windows.
        {"--set 'Trim Paths/Enable=on' --set 'Additional Lines=4' --set 'Trim Paths/End=50' "
         "--set 'Inherit Symmetry=on'",
         "note: Inherit Symmetry=on changes the frame, though the effect hides it while Symmetrical is off\n", ""},
        {"--set 'Inherit Symmetry=on'",
         "note: Inherit Symmetry=on changes nothing: the effect hides it while Symmetrical is off\n", ""},
        // Nothing to say: defaults, values a Mode uses, values set to what they are.
        {"", "", ""},
        {"--set Mode=Pipe --set 'Additional Lines=0' --set Left=0", "", ""},
        {"--set Curvature=150 --set 'Uniform Curvature=off' --set 'Curvature End=-40'", "", ""},
        {"--set Smoothness=80 --set 'Gradient Type=Radial'", "", ""},
        {"--set Symmetrical=on --set 'Inherit Symmetry=on'", "", ""},
    };
    std::vector<std::string> args;
    for (const Case& c : cases) {
        // k is taken before the three pushes, so it is the case's index. The third case finds six
        // args already there, gets k = 2, and writes n2.png and b2.png.
        const std::string k = std::to_string(args.size() / 3);
        args.push_back("render --width 96 --height 64 -o n" + k + ".png " + c.values);
        args.push_back("render --width 96 --height 64 -o b" + k + ".png " + c.baseline);
        // paths gets the same values, so it can be checked for the same notes.
        args.push_back("paths --width 96 --height 64 " + std::string(c.values));
    }
    const std::vector<RunResult> results = runAll(args);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.values);
        // Runs come in threes: 3k is the render with the values, 3k + 1 the baseline render, and
        // 3k + 2 the paths run.
        const RunResult& render = results[3 * k];
        EXPECT_EQ(render.exitCode, 0);
        EXPECT_EQ(render.err, c.note);
        EXPECT_EQ(results[3 * k + 2].exitCode, 0);
        EXPECT_EQ(results[3 * k + 2].err, c.note) << "paths";
        // An empty baseline skips the pixel check, so only the note is tested.
        if (*c.baseline) {
            const auto given = readWorldPng((dir / ("n" + std::to_string(k) + ".png")).string());
            const auto without = readWorldPng((dir / ("b" + std::to_string(k) + ".png")).string());
            EXPECT_TRUE(given->samePixels(*without)) << "drawn as the note says";
        }
    }

    // The note of a value is printed once for a sequence; one that only an
    // end of it has names that frame. Vector output gets them too.
    const RunResult seq = run("render --width 32 --height 32 --frames 3 --set Mode=Arc --set 'Handles/Enable=on' "
                              "--animate Curvature=50:150 -o 's_%d.png'");
    // The frames animate Curvature from 50 to 150, and the expected text names only frame 2, the
    // one at 150. The Handles note, tied to no frame, appears once and follows some earlier line
    // of stderr.
    EXPECT_EQ(seq.exitCode, 0);
    EXPECT_NE(seq.err.find("\nnote: Handles/Enable=on changes nothing: the effect hides the Handles group in Arc mode\n"
                           "note: frame 2: Curvature=150 draws as 100: in Arc mode the effect limits Curvature to 0 .. 100\n"),
              std::string::npos)
        << seq.err;
    const RunResult svg = run("render --width 32 --height 32 --set Mode=Pipe --set 'Additional Lines=2' -o v.svg");
    EXPECT_EQ(svg.exitCode, 0);
    // An SVG render prints the same note as a PNG one, and nothing else.
    EXPECT_EQ(svg.err, "note: Additional Lines=2 changes nothing: the effect hides it in Pipe mode\n");
}

TEST_F(Cli, ParamsShowsTheRulesInForceForValues) {
    // Runs params --json with args and maps each row by its "index" field; a failed run is
    // reported but still parsed.
    const auto rowsOf = [&](const std::string& args) {
        const RunResult r = run("params --json " + args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::map<int, nlohmann::json> rows;
        for (const auto& row : nlohmann::json::parse(r.out)) rows[row["index"].get<int>()] = row;
        return rows;
    };
    auto arc = rowsOf("--set Mode=Arc --set Curvature=150");
    // Row 8 is Curvature, as the text table below shows. 150 is reported as the 100 that Arc
    // draws, with Arc's range, and a row with a set value carries no "default".
    EXPECT_EQ(arc[8]["value"], "100");
    EXPECT_EQ(arc[8]["valid"], nlohmann::json({0.0, 100.0}));
    EXPECT_FALSE(arc[8].contains("default"));
    EXPECT_EQ(arc[7]["hidden"], "in Arc mode");
    // Row 13 is Additional Lines, which is hidden in Pipe mode but not in Arc.
    EXPECT_FALSE(arc[13].contains("hidden")) << "Arc draws additional lines";
    EXPECT_EQ(arc[22]["hidden"], "with the Handles group in Arc mode");
    EXPECT_EQ(arc[59]["hidden"], "at all times");

    auto line = rowsOf("--set Mode=Line --set 'Gradient Type=Radial'");
    // In Line mode, Curvature keeps the full -1000 .. 1000 range.
    EXPECT_EQ(line[8]["valid"], nlohmann::json({-1000.0, 1000.0}));
    EXPECT_EQ(line[9]["hidden"], "while Uniform Curvature is on");
    EXPECT_FALSE(line[30].contains("hidden")) << "Smoothness shapes a radial gradient";
    EXPECT_EQ(line[53]["hidden"], "while Symmetrical is off");

    // Without values: defaults and the registered ranges, nothing hidden.
    auto plain = rowsOf("");
    // With no values, row 8 shows its default.
    EXPECT_EQ(plain[8]["default"], "75");
    for (const auto& [index, row] : plain) EXPECT_FALSE(row.contains("hidden")) << index;

    const RunResult text = run("params --set Mode=Pipe --set Curvature=-3");
    EXPECT_NE(text.out.find("index name"), std::string::npos);
    EXPECT_NE(text.out.find(" value "), std::string::npos);
    // In the text table, -3 shows as 0 under Pipe's 0 .. 100 range, and the row ends with its
    // spelling.
    EXPECT_TRUE(std::regex_search(text.out, std::regex("\n8 +Curvature +slider +0 +0 \\.\\. 100 +5 +curvature\n")));
    // A hidden row ends with the reason, after its spelling.
    EXPECT_TRUE(std::regex_search(text.out, std::regex("\n13 +Additional Lines .* 9 +additional_lines  hidden in Pipe mode\n")));
}

}  // namespace
