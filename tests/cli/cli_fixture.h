// Running the veltrace command in a folder of its own, as a user runs it.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace cli_testing {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode;
    std::string out;
    std::string err;
};

inline std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class Cli : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("veltrace_cli_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir, ignored);
    }

    // Runs veltrace with args (shell words) in dir; standard output goes to
    // out.txt, or to stdoutPath when given (e.g. /dev/full).
    RunResult run(const std::string& args, const std::string& stdoutPath = "") {
        const std::string out = stdoutPath.empty() ? "out.txt" : stdoutPath;
        const std::string command = std::string("cd '") + dir.string() + "' && '" + VELTRACE_CLI_PATH + "' " + args +
                                    " > '" + out + "' 2> err.txt";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, stdoutPath.empty() ? slurp(dir / "out.txt") : "",
                slurp(dir / "err.txt")};
    }
    // Files other than the captured output, hidden ones included.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            const std::string name = fs::relative(e.path(), dir).string();
            if (name != "out.txt" && name != "err.txt") names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

struct Invocation {
    const char* args;
    int exitCode;
    const char* errorContains;  // "" when stderr must be empty
};

}  // namespace cli_testing
