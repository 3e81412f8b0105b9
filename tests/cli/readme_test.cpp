// The README's parameter reference and the example presets stay true to
// what the tool and the effect do.
#include <gtest/gtest.h>

#include "cli/image_files.h"
#include "cli_fixture.h"

namespace {

using namespace cli_testing;

// The README and examples are read under the path given by the macro VELTRACE_SOURCE_DIR.
const fs::path kSource = VELTRACE_SOURCE_DIR;

TEST_F(Cli, ReadmeParameterReferenceIsWhatParamsPrints) {
    const std::string readme = slurp(kSource / "README.md");
    const std::string begin = "<!-- parameter reference: veltrace params --markdown -->\n";
    const std::string end = "<!-- end of parameter reference -->";
    const auto from = readme.find(begin);
    const auto to = readme.find(end);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const RunResult table = run("params --markdown");
    ASSERT_EQ(table.exitCode, 0) << table.err;
    // The begin marker includes its newline, so the slice runs from the table's first line up to
    // the end marker. It must match the command's output byte for byte.
    EXPECT_EQ(readme.substr(from + begin.size(), to - from - begin.size()), table.out)
        << "put the output of 'veltrace params --markdown' between the markers of README.md";
    // One row per control that holds a value or is a button: 62 less the
    // 7 groups and their 7 ends.
    EXPECT_EQ(lineCount(table.out), 2 + 62 - 14);
}

TEST_F(Cli, ExamplePicturesShowWhatThePresetsDraw) {
    std::vector<std::string> presets, pictures;
    for (const auto& e : fs::directory_iterator(kSource / "examples/presets")) presets.push_back(e.path().stem());
    for (const auto& e : fs::directory_iterator(kSource / "examples/png")) pictures.push_back(e.path().stem());
    // Presets and pictures are paired by file stem; both lists are sorted because directory order
    // is unspecified.
    std::sort(presets.begin(), presets.end());
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(presets, pictures) << "one picture for each preset";
    for (const std::string& name : presets) {
        SCOPED_TRACE(name);
        // Paths are single-quoted so the shell keeps each one as a single word.
        const RunResult r = run("render --params '" + (kSource / "examples/presets" / (name + ".json")).string() +
                                "' --input '" + (kSource / "examples/input.png").string() + "' -o " + name + ".png");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "") << "an example sets nothing that the effect ignores";
        const auto drawn = readWorldPng((dir / (name + ".png")).string());
        const auto shown = readWorldPng((kSource / "examples/png" / (name + ".png")).string());
        // The fresh render must match the stored picture pixel for pixel.
        EXPECT_TRUE(drawn->samePixels(*shown)) << "examples/render.sh renders the pictures again";
    }
}

}  // namespace
