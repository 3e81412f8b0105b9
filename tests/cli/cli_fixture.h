// Running the veltrace command in a folder of its own, as a user runs it.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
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

struct Invocation {
    const char* args;
    int exitCode;
    const char* errorContains;  // "" when stderr must be empty
};

// The name of a temporary output file (".veltrace-XXXXXX").
inline bool isTemporaryName(const std::string& name) { return name.rfind(".veltrace-", 0) == 0; }

inline int lineCount(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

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
    // out.txt, or to stdoutPath when given (e.g. /dev/full); environment is
    // a list of NAME=VALUE words for the command.
    RunResult run(const std::string& args, const std::string& stdoutPath = "", const std::string& environment = "") {
        return runIn(dir, args, stdoutPath, environment, "out.txt", "err.txt");
    }

    // The invocations at once (each as run() would), in dir or, with
    // separateFolders, each in a new folder dir/case_<k>; their captured
    // output files (out_<k>.txt, err_<k>.txt in dir) are not among files().
    std::vector<RunResult> runAll(const std::vector<std::string>& args, bool separateFolders = false,
                                  const std::string& stdoutPath = "") {
        std::vector<RunResult> results(args.size());
        std::atomic<std::size_t> next{0};
        const auto work = [&] {
            for (std::size_t k; (k = next++) < args.size();) {
                fs::path folder = dir;
                if (separateFolders) fs::create_directories(folder = dir / ("case_" + std::to_string(k)));
                const std::string tag = std::to_string(k);
                results[k] = runIn(folder, args[k], stdoutPath, "", (dir / ("out_" + tag + ".txt")).string(),
                                   (dir / ("err_" + tag + ".txt")).string());
            }
        };
        std::vector<std::thread> threads;
        for (unsigned t = 0; t < std::max(4u, 2 * std::thread::hardware_concurrency()); ++t) threads.emplace_back(work);
        for (std::thread& thread : threads) thread.join();
        return results;
    }

    // Files other than the captured output, hidden ones included, in dir
    // or in one of its folders.
    std::vector<std::string> files(const fs::path& folder = {}) const {
        const fs::path root = folder.empty() ? dir : folder;
        const std::regex captured("(out|err)(_\\d+)?\\.txt");
        std::vector<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            const std::string name = e.path().lexically_relative(root).string();
            if (!std::regex_match(name, captured)) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Runs the invocations at once in dir and checks each: its exit code,
    // and its stderr, one short line holding errorContains, or empty.
    template <std::size_t N>
    void expectInvocations(const Invocation (&cases)[N]) {
        std::vector<std::string> args;
        for (const Invocation& c : cases) args.push_back(c.args);
        const std::vector<RunResult> results = runAll(args);
        for (std::size_t k = 0; k < N; ++k) {
            const Invocation& c = cases[k];
            const RunResult& r = results[k];
            EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.err.substr(0, 300);
            if (*c.errorContains) {
                EXPECT_NE(r.err.find(c.errorContains), std::string::npos) << c.args << "\n" << r.err.substr(0, 300);
                EXPECT_EQ(lineCount(r.err), 1) << c.args << "\n" << r.err.substr(0, 300);
                EXPECT_LE(r.err.size(), 260u) << c.args << ": one short line";
            } else {
                EXPECT_EQ(r.err, "") << c.args;
            }
        }
    }

private:
    static RunResult runIn(const fs::path& folder, const std::string& args, const std::string& stdoutPath,
                           const std::string& environment, const std::string& outFile, const std::string& errFile) {
        const std::string out = stdoutPath.empty() ? outFile : stdoutPath;
        const std::string command = std::string("cd '") + folder.string() + "' && " + environment + " '" +
                                    VELTRACE_CLI_PATH + "' " + args + " > '" + out + "' 2> '" + errFile + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, stdoutPath.empty() ? slurp(folder / outFile) : "",
                slurp(folder / errFile)};
    }
};


}  // namespace cli_testing
