// Standard output that cannot be written fails the command.
#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace {

using namespace cli_testing;

TEST_F(Cli, AFailedWriteToStandardOutputFails) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const std::vector<std::string> commands = {"paths", "params", "params --json", "ui", "create-nulls",
                                               "bench --frames 1 --width 8 --height 8", "--help", "render --help",
                                               "help", "--version"};
    const std::vector<RunResult> results = runAll(commands, false, "/dev/full");
    for (std::size_t k = 0; k < commands.size(); ++k) {
        EXPECT_EQ(results[k].exitCode, 1) << commands[k];
        EXPECT_EQ(results[k].err, "veltrace: cannot write standard output: No space left on device\n") << commands[k];
    }
    // Nothing written, nothing to fail: render prints nothing on stdout.
    EXPECT_EQ(run("render --width 8 --height 8 -o a.png", "/dev/full").exitCode, 0);
}

}  // namespace
