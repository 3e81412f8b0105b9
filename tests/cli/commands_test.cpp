// The commands themselves: unknown ones, help texts, Create Nulls' names.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "cli_fixture.h"
#include "modulehost/module_host.h"
#include "resources/effect_identity.h"

namespace {

using namespace cli_testing;

// Each description in a help text ends a sentence.
void expectWholeSentences(const std::string& help, const std::string& what) {
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        // Blank lines, lines starting with "Usage:" and headings that end in a colon hold no
        // description, so they are not checked.
        if (line.empty() || line.rfind("Usage:", 0) == 0 || line.back() == ':') continue;
        std::string text = line.substr(line.find_first_not_of(' '));
        // A line indented by two to five spaces is taken as an option or command entry; a line
        // indented six or more is a wrapped description and is checked whole.
        if (line.rfind("  ", 0) == 0 && line.find_first_not_of(' ') < 6) {
            // An option or command: its description follows a gap, here or on the next line.
            const auto gap = text.find("  ");
            // With no two-space gap, the description sits on the following, deeper-indented line,
            // which is checked on its own turn.
            if (gap == std::string::npos) continue;
            // For example, "  --width N   Frame width." gives text "--width N   Frame width.", a
            // gap at 9, and after the gap's spaces "Frame width.".
            text = text.substr(text.find_first_not_of(' ', gap));
        }
        // The label and the whole line go into the failure so that the help text and the line at
        // fault are both named.
        EXPECT_EQ(text.back(), '.') << what << ": \"" << line << "\"";
    }
}

// Any wrong word on the command line exits with 2, a module that cannot be loaded exits with 1,
// and help and --version exit with 0.
TEST_F(Cli, UnknownCommandsAndHelp) {
    const RunResult unknown = run("frobnicate --width 3");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.err, "veltrace: unknown command 'frobnicate'; the commands are render, paths, params, ui, "
                           "create-nulls or bench\n");
    const RunResult none = run("");
    EXPECT_EQ(none.exitCode, 2);
    // An empty command line is refused too, with exactly one line on stderr.
    EXPECT_EQ(lineCount(none.err), 1);

    // Several expected texts are plainly cut short, so each is a part of the message. Options
    // before the command are refused even when a command follows, and a second command word is an
    // unexpected argument.
    const Invocation wrongWords[] = {
        {"-x", 2, "unknown option '-x' (options follow the command; 'veltrace --help' lists the commands)"},
        {"--width 8 render", 2, "unknown option '--width' (options follow the command"},
        {"render -x", 2, "unknown option '-x' for render ('veltrace render --help' lists its options)"},
        {"bench --frames 2 --frobnicate=3", 2, "unknown option '--frobnicate' for bench"},
        {"render --version", 2, "unknown option '--version' for render"},
        {"render extra", 2, "unexpected argument 'extra' for render"},
        {"render params", 2, "unexpected argument 'params' for render"},
        {"''", 2, "unknown command ''; the commands are"},
        {"help frobnicate", 2, "unknown command 'frobnicate'; the commands are"},
    };
    expectInvocations(wrongWords);

    // --version writes only to stdout.
    const RunResult version = run("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "veltrace " + versionText(kEffectIdentity) + "\n");
    EXPECT_EQ(version.err, "");

    // "help" and "help render" sit at positions 7 and 8 so that they can be compared below with
    // "--help" and "render --help" at 0 and 1.
    const std::vector<std::string> helps = {"--help",    "render --help",       "paths --help", "params --help",
                                            "ui --help", "create-nulls --help", "bench --help", "help",
                                            "help render"};
    const std::vector<RunResult> results = runAll(helps);
    for (std::size_t k = 0; k < helps.size(); ++k) {
        SCOPED_TRACE(helps[k]);
        EXPECT_EQ(results[k].exitCode, 0) << results[k].err;
        // Every help text names VELTRACE_MODULE, the variable that chooses the module file.
        EXPECT_NE(results[k].out.find("VELTRACE_MODULE"), std::string::npos);
        expectWholeSentences(results[k].out, helps[k]);
    }
    // results[1] is "render --help"; this exact wording of the --input description must stay.
    EXPECT_NE(results[1].out.find("PNG image used as the layer: its size sets the layer's size, and its "
                                            "pixels are what \"Composite Over Original\" puts behind the drawing."),
              std::string::npos);
    EXPECT_EQ(results[7].out, results[0].out) << "help is --help";
    EXPECT_EQ(results[8].out, results[1].out) << "help render is render --help";

    // VELTRACE_MODULE points at a file that does not exist: exit 1 and a single line naming the
    // path.
    const RunResult moved = run("params", "", "VELTRACE_MODULE=/no/such/module.so");
    EXPECT_EQ(moved.exitCode, 1);
    EXPECT_NE(moved.err.find("cannot load /no/such/module.so"), std::string::npos) << moved.err;
    EXPECT_EQ(lineCount(moved.err), 1) << moved.err;
}

// A bare name is looked up in the folder the command runs in, as the expected "./libc.so.6" in the
// error shows, and not on the library search path.
TEST_F(Cli, ModuleNamedWithoutAFolderIsTheFileInTheCurrentFolder) {
    fs::copy_file(defaultModulePath(), dir / "mymod.so");
    const RunResult here = run("params", "", "VELTRACE_MODULE=mymod.so");
    EXPECT_EQ(here.exitCode, 0) << here.err;
    // "Trim Paths/End" in the listing shows that the copied module was loaded.
    EXPECT_NE(here.out.find("Trim Paths/End"), std::string::npos);
    // A name on the library path is not looked up there.
    const RunResult elsewhere = run("params", "", "VELTRACE_MODULE=libc.so.6");
    EXPECT_EQ(elsewhere.exitCode, 1);
    EXPECT_EQ(elsewhere.err, "veltrace: cannot load libc.so.6: ./libc.so.6: cannot open shared object file: No such "
                             "file or directory\n");
}

TEST_F(Cli, CreateNullsCutsLongNamesOnACharacterBoundary) {
    std::string accents;
    // Twenty two-byte characters give 40 bytes.
    for (int i = 0; i < 20; ++i) accents += "\xC3\xA9";  // é, 40 bytes
    const RunResult r = run("create-nulls --layer-name '" + accents + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto project = nlohmann::json::parse(r.out);
    // The host hands over 31 bytes at most: 15 whole characters.
    const std::string cut = accents.substr(0, 30);
    // The layer itself keeps its full name; only the names built for the nulls are shortened
    // before their suffix is added.
    EXPECT_EQ(project["layers"][0]["name"], accents);
    EXPECT_EQ(project["layers"][1]["name"], cut + "_Veltrace_Start");
    // The expression names the End null by the same cut name, so the expression and the layer name
    // must agree.
    EXPECT_EQ(project["expressions"]["2"], "thisComp.layer(\"" + cut + "_Veltrace_End\").toComp([0,0,0])");

    std::string emojis;
    // Ten four-byte characters give 40 bytes; 31 bytes hold 7 whole ones (28 bytes), because the
    // eighth would end at byte 32.
    for (int i = 0; i < 10; ++i) emojis += "\xF0\x9F\x8E\xA8";  // 40 bytes
    const RunResult emoji = run("create-nulls --layer-name '" + emojis + "' --effect-name '" + std::string(40, 'E') + "'");
    std::string seven;
    for (int i = 0; i < 7; ++i) seven += "\xF0\x9F\x8E\xA8";
    // ASCII has no boundary to respect, so the 40-byte effect name keeps exactly 31 bytes; the
    // null's name is layer part, "_", effect part, then "_Start".
    EXPECT_EQ(nlohmann::json::parse(emoji.out)["layers"][1]["name"], seven + "_" + std::string(31, 'E') + "_Start");

    for (const char* option : {"--layer-name", "--source-name", "--effect-name"}) {
        // The shell's printf makes the bytes: \377 never occurs in UTF-8, and \303 starts a
        // two-byte sequence that nothing completes.
        const RunResult bad = run(std::string("create-nulls ") + option + " \"$(printf 'bad\\377\\303')\"");
        EXPECT_EQ(bad.exitCode, 2) << option;
        // The bad bytes are echoed as \x escapes, and nothing is written to stdout.
        EXPECT_EQ(bad.err, std::string("veltrace: ") + option + " is not valid UTF-8: \"bad\\xff\\xc3\"\n");
        EXPECT_EQ(bad.out, "");
    }
}

}  // namespace
