// Output names and files: patterns, long names, links, modes.
#include <gtest/gtest.h>

#include "cli/image_files.h"
#include "cli_fixture.h"

namespace {

using namespace cli_testing;

// Each case renders 16 by 16 pixels and checks three things: the exit code, stderr, and the exact
// list of files left behind. A refused name must therefore write nothing at all.
TEST_F(Cli, OutputNamesWithPercentAreAlwaysPatterns) {
    struct NameCase {
        const char* args;
        int exitCode;
        std::vector<std::string> written;
        const char* errorContains;
    };
    const NameCase cases[] = {
        {"--frames 1 -o one_%04d.png", 0, {"one_0000.png"}, ""},
        {"-o single_%d.png", 0, {"single_0.png"}, ""},
        {"-o '100%%.png'", 0, {"100%.png"}, ""},
        {"--frames 2 -o 'f_%d_%%.png'", 0, {"f_0_%.png", "f_1_%.png"}, ""},
        {"--frames 1 -o 'v_%02d.svg'", 0, {"v_00.svg"}, ""},
        {"--frames 1 --animate 'Line Width=1:9' -o anim.png", 0, {"anim.png"}, ""},
        {"--frames 2 -o plain.png", 2, {}, "needs exactly one %d"},
        {"--animate 'Line Width=1:9' --frames 2 -o plain.png", 2, {}, "needs exactly one %d"},
        {"--frames 2 -o 'p_%4d.png'", 2, {}, "only %d, %0Nd"},
        {"--frames 2 -o 'p_%0d.png'", 2, {}, "only %d, %0Nd"},
        {"--frames 2 -o 'p_%00d.png'", 2, {}, "only %d, %0Nd"},
        {"--frames 2 -o 'p_%021d.png'", 2, {}, "only %d, %0Nd"},
        {"--frames 2 -o 'p_%-d.png'", 2, {}, "only %d, %0Nd"},
        {"-o 'p_%.png'", 2, {}, "only %d, %0Nd"},
        {"--frames 2 -o 'p_%d_%d.png'", 2, {}, "more than one %d"},
        {"--frames 2 -o 'p_%d.svg'", 2, {}, "a sequence is written as PNG files"},
    };
    std::vector<std::string> args;
    for (const NameCase& c : cases) args.push_back(std::string("render --width 16 --height 16 ") + c.args);
    // Results come back in the order of args, so results[k] belongs to cases[k].
    const std::vector<RunResult> results = runAll(args, true);
    for (std::size_t k = 0; k < args.size(); ++k) {
        const NameCase& c = cases[k];
        const RunResult& r = results[k];
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.err;
        // An empty errorContains skips the stderr checks; otherwise the text must appear and
        // stderr must be a single line.
        if (*c.errorContains) {
            EXPECT_NE(r.err.find(c.errorContains), std::string::npos) << c.args << "\n" << r.err;
            EXPECT_EQ(lineCount(r.err), 1) << r.err;
        }
        // Each case's files are looked up under case_<k>, where k is its index in cases.
        EXPECT_EQ(files(dir / ("case_" + std::to_string(k))), c.written) << c.args;
    }
}

TEST_F(Cli, OutputFilesOfAnyNameLengthAndThroughLinks) {
    // 8: the longest name a file may have; the temporary file has its own.
    const std::string longest = std::string(251, 'n') + ".png";
    // 251 letters and ".png" make a 255-character name, and only that name may remain in the
    // directory afterwards.
    ASSERT_EQ(run("render --width 8 --height 8 -o " + longest).exitCode, 0);
    EXPECT_EQ(files(), std::vector<std::string>{longest});
    // It is removed so the checks below see only the files they make.
    fs::remove(dir / longest);

    // 9: a link is written through; a file keeps its mode.
    fs::create_directory(dir / "real");
    // The link's target is relative to the link and does not exist yet, so rendering through the
    // link must create real/target.png.
    fs::create_symlink("real/target.png", dir / "link.png");
    ASSERT_EQ(run("render --width 8 --height 8 -o link.png").exitCode, 0);
    // The link itself must stay a link and must not be replaced by a regular file.
    EXPECT_TRUE(fs::is_symlink(dir / "link.png"));
    EXPECT_EQ(readWorldPng((dir / "real/target.png").string())->width(), 8);
    // This is a chain of two links whose name ends in .png though it holds ".svg". Width 9 tells
    // this write apart from the 8-pixel one before it.
    fs::create_symlink("link.png", dir / "chain.svg.png");
    ASSERT_EQ(run("render --width 9 --height 8 -o chain.svg.png").exitCode, 0);
    EXPECT_TRUE(fs::is_symlink(dir / "chain.svg.png"));
    EXPECT_EQ(readWorldPng((dir / "real/target.png").string())->width(), 9);

    writeFile(dir / "private.png", "");
    // The file gets owner read and write only; after the render, its bits masked with perms::all
    // must still be exactly these.
    fs::permissions(dir / "private.png", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(run("render --width 8 --height 8 -o private.png").exitCode, 0);
    EXPECT_EQ(fs::status(dir / "private.png").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readWorldPng((dir / "private.png").string())->width(), 8);

    // Two links point at each other, so opening either fails with the system's loop error, which
    // the tool reports with exit 2.
    fs::create_symlink("loop_b.png", dir / "loop_a.png");
    fs::create_symlink("loop_a.png", dir / "loop_b.png");
    const RunResult loop = run("render --width 8 --height 8 -o loop_a.png");
    EXPECT_EQ(loop.exitCode, 2);
    EXPECT_NE(loop.err.find("Too many levels of symbolic links"), std::string::npos) << loop.err;
    fs::create_directory(dir / "folder.png");
    // A directory with an image name is refused with exactly one whole line on stderr.
    EXPECT_EQ(run("render --width 8 --height 8 -o folder.png").err, "veltrace: cannot write \"folder.png\": it is a directory\n");
    // No run above, whether it failed or finished, may leave a temporary file behind.
    for (const std::string& name : files()) EXPECT_FALSE(isTemporaryName(fs::path(name).filename())) << name;
}

TEST_F(Cli, DataThatDoesNotReachTheFileIsAFailureOfTheSystem) {
    // A name the tool can open but whose data has nowhere to go (a full
    // disk): exit 1, not 2, and a sequence says how many frames it kept.
    for (const char* name : {"full.png", "full.svg", "full.pdf", "f_1.png"}) fs::create_symlink("/dev/full", dir / name);
    // Each of these names links to /dev/full, so opening succeeds and writing fails, for PNG, SVG
    // and PDF alike.
    const Invocation cases[] = {
        {"render --width 8 --height 8 -o full.png", 1, "cannot write \"full.png\": "},
        {"render --width 8 --height 8 -o full.svg", 1, "cannot write \"full.svg\": "},
        {"render --width 8 --height 8 -o full.pdf", 1, "cannot write \"full.pdf\": "},
    };
    expectInvocations(cases);

    // The count it gives is the frames on disk.
    const RunResult sequence = run("render --width 8 --height 8 --frames 3 -o f_%d.png");
    // Only f_1.png is a link to /dev/full, so frame 1 fails while frames 0 and 2 have plain files
    // to go to.
    EXPECT_EQ(sequence.exitCode, 1);
    EXPECT_NE(sequence.err.find("frame 1: cannot write \"f_1.png\": "), std::string::npos) << sequence.err;
    int kept = 0;
    // A link to /dev/full is not a regular file, so only frames really on disk add one. With both
    // present, the message must read "2 of 3 frames written".
    for (const char* name : {"f_0.png", "f_2.png"}) kept += fs::is_regular_file(dir / name);
    const std::string count = std::to_string(kept) + " of 3 frames written";
    EXPECT_NE(sequence.err.find(count), std::string::npos) << sequence.err;
}

}  // namespace
