// Interrupted renders: SIGINT or SIGTERM sent to a running veltrace removes
// the file being written, keeps the finished frames and says how many.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <regex>
#include <thread>

#include "cli/image_files.h"
#include "cli_fixture.h"

extern char** environ;

namespace {

using namespace cli_testing;

// veltrace started with args in the background, stderr to dir/err.txt, with
// the default action for SIGINT and SIGTERM and no signal blocked, as a
// shell's foreground job gets them.
class Child {
public:
    Child(const fs::path& dir, const std::vector<std::string>& args) {
        std::vector<std::string> argv{VELTRACE_CLI_PATH};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> pointers;
        for (std::string& a : argv) pointers.push_back(a.data());
        pointers.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const std::string err = (dir / "err.txt").string();
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults, none;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGINT);
        sigaddset(&defaults, SIGTERM);
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        spawned_ = posix_spawn(&pid_, argv[0].c_str(), &actions, &attributes, pointers.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    ~Child() {
        if (spawned_ && !waited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool spawned() const { return spawned_; }
    bool running() {
        if (waited_) return false;
        if (waitpid(pid_, &status_, WNOHANG) == pid_) waited_ = true;
        return !waited_;
    }
    void signal(int number) { kill(pid_, number); }
    // The exit code, or -1 when it did not exit (killed by a signal).
    int wait() {
        if (!waited_) waitpid(pid_, &status_, 0);
        waited_ = true;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

private:
    pid_t pid_ = -1;
    int status_ = 0;
    bool spawned_ = false;
    bool waited_ = false;
};

// Waits (at most a minute, for the sanitizer builds) until ready() or the
// child ended; true when ready.
bool waitUntil(Child& child, const std::function<bool()>& ready) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline && child.running()) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// The names in folder while a child adds, renames and removes files there.
std::vector<std::string> namesNow(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    return names;
}

// "Concurrent": run under ThreadSanitizer as well, frames on several threads.
TEST_F(Cli, ConcurrentSequenceInterruptedKeepsTheFinishedFramesOnly) {
    Child child(dir, {"render", "--frames", "100000", "--width", "64", "--height", "48", "--animate",
                      "Start=0,0:64,48", "-o", (dir / "f_%06d.png").string()});
    ASSERT_TRUE(child.spawned());
    const auto frames = [&] {
        int n = 0;
        for (const std::string& name : namesNow(dir)) n += name.rfind("f_", 0) == 0;
        return n;
    };
    ASSERT_TRUE(waitUntil(child, [&] { return frames() >= 3; })) << slurp(dir / "err.txt");
    child.signal(SIGINT);
    EXPECT_EQ(child.wait(), 130);
    const std::string err = slurp(dir / "err.txt");
    const std::vector<std::string> left = files();
    std::smatch match;
    ASSERT_TRUE(std::regex_match(err, match, std::regex("veltrace: interrupted by SIGINT: (\\d+) of 100000 frames written\n")))
        << err;
    EXPECT_EQ(std::stoul(match[1]), left.size()) << "the line counts the files left";
    for (const std::string& name : left) {
        EXPECT_TRUE(std::regex_match(name, std::regex("f_\\d{6}\\.png"))) << "no temporary file is left: " << name;
        EXPECT_NO_THROW(readWorldPng((dir / name).string())) << name << " is whole";
    }
}

TEST_F(Cli, InterruptedFrameLeavesNoTemporaryFile) {
    // A frame big enough to be caught while its file is written.
    Child child(dir, {"render", "--width", "2000", "--height", "2000", "-o", (dir / "big.png").string()});
    ASSERT_TRUE(child.spawned());
    const auto writing = [&] {
        for (const std::string& name : namesNow(dir)) {
            if (isTemporaryName(name)) return true;
        }
        return false;
    };
    ASSERT_TRUE(waitUntil(child, writing)) << "the temporary file never showed";
    child.signal(SIGTERM);
    EXPECT_EQ(child.wait(), 143);
    EXPECT_EQ(slurp(dir / "err.txt"), "veltrace: interrupted by SIGTERM: 0 of 1 frame written\n");
    EXPECT_EQ(files(), std::vector<std::string>{});
}

}  // namespace
