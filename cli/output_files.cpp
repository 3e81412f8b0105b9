/*
 * Keeps one process-wide registry of the output files a run has under temporary names, guarded by
 * a single mutex. createTemporaryFile registers each new file, commitTemporaryFile renames it into
 * place and counts it as written, and discardTemporaryFile removes it. handleInterruptions starts
 * a thread that waits for SIGINT, SIGTERM or SIGHUP. On a signal, that thread takes the same mutex
 * and never releases it, removes every registered temporary, prints one line and exits. Because
 * create, commit and interruption all take that mutex, a file is never unlinked between its rename
 * and its unregistering, and never left created but unregistered.
 */
#include "cli/output_files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>

#include "cli/output_error.h"
#include "paramtext/param_names.h"
#include "paramtext/usage_error.h"

namespace {

// Shared state. temporaries holds the paths created and not yet committed or discarded; written
// counts commits; expected is the frame total for the interruption line; progressLineOpen is
// atomic because it is set without the mutex.
struct Registry {
    std::mutex mutex;  // held across creating, renaming and removing, and by an interruption for good
    std::set<std::string> temporaries;
    int written = 0;
    int expected = 0;
    std::atomic<bool> progressLineOpen{false};
};

// Never destroyed: the signal thread may use it while the process exits.
Registry& registry() {
    // Allocated on the heap and never deleted, so static destruction at exit cannot run under the
    // signal thread that still locks it.
    static Registry* const instance = new Registry;
    return *instance;
}

const char* signalName(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
        default: return "a signal";
    }
}

[[noreturn]] void interrupted(int signal) {
    Registry& r = registry();
    // Any thread that then calls create, commit, discard or outputFilesWritten blocks here until
    // _exit ends the process.
    r.mutex.lock();  // no file is created or renamed from here on; never released
    for (const std::string& path : r.temporaries) unlink(path.c_str());
    // The newline ends the open progress bar line, so the message starts on a line of its own.
    std::string line = r.progressLineOpen ? "\n" : "";
    line += std::string("veltrace: interrupted by ") + signalName(signal);
    if (r.expected > 0) {
        line += ": " + std::to_string(r.written) + " of " + std::to_string(r.expected) +
                (r.expected == 1 ? " frame" : " frames") + " written";
    }
    line += "\n";
    [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, line.data(), line.size());
    // _exit runs no atexit handlers and flushes no stdio; SIGINT (2), for example, exits with 130.
    _exit(128 + signal);
}

// A file that cannot be created for a full disk or quota, an I/O error or
// want of memory: the system failed. For anything else (no such folder, no
// permission) the request did.
[[noreturn]] void cannotCreate(const std::string& target, int error) {
    const std::string message = "cannot write " + quoted(target) + ": " + std::strerror(error);
    // Only these four errno values count as the system failing; every other error is blamed on the
    // request.
    if (error == ENOSPC || error == EDQUOT || error == EIO || error == ENOMEM) throw OutputError(message);
    throw UsageError(message);
}

}  // namespace

void handleInterruptions() {
    sigset_t signals;
    sigemptyset(&signals);
    bool any = false;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current {};
        // A signal already ignored, as under nohup for SIGHUP, is left alone and not waited for.
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) {
            sigaddset(&signals, signal);
            any = true;
        }
    }
    if (!any) return;
    // Threads created after this inherit the mask, so the sigwait thread is the only one that
    // receives these signals.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Constructs the registry now, so the signal thread never performs its first construction.
    registry();
    std::thread([signals] {
        int signal = 0;
        // sigwait returns nonzero on error; the loop waits again until a signal arrives.
        while (sigwait(&signals, &signal) != 0) {
        }
        interrupted(signal);
    }).detach();
}

void expectOutputFiles(int count) {
    const std::lock_guard lock(registry().mutex);
    registry().expected = count;
}

void setProgressLineOpen(bool open) { registry().progressLineOpen = open; }

TemporaryFile createTemporaryFile(const std::string& directory, mode_t mode, const std::string& target) {
    std::string path = (directory.empty() ? std::string() : directory + "/") + ".veltrace-XXXXXX";
    Registry& r = registry();
    // The lock spans mkstemp and the insert, so an interruption cannot find a created file that is
    // not yet registered.
    const std::lock_guard lock(r.mutex);
    // mkstemp replaces the six X's in path in place and creates the file with mode 0600; fchmod
    // below sets the requested mode.
    const int fd = mkstemp(path.data());
    if (fd < 0) cannotCreate(target, errno);
    r.temporaries.insert(path);
    std::FILE* stream = nullptr;
    if (fchmod(fd, mode) != 0 || (stream = fdopen(fd, "wb")) == nullptr) {
        // errno is saved first because close and unlink may overwrite it.
        const int error = errno;
        close(fd);
        unlink(path.c_str());
        r.temporaries.erase(path);
        cannotCreate(target, error);
    }
    return {path, stream};
}

bool commitTemporaryFile(const std::string& temporary, const std::string& target) {
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    // On failure the path stays in temporaries, so an interruption still removes it unless the
    // caller discards it.
    if (rename(temporary.c_str(), target.c_str()) != 0) return false;
    r.temporaries.erase(temporary);
    ++r.written;
    return true;
}

void discardTemporaryFile(const std::string& temporary) {
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    // The unlink result is not checked; the path is forgotten either way.
    unlink(temporary.c_str());
    r.temporaries.erase(temporary);
}

int outputFilesWritten() {
    const std::lock_guard lock(registry().mutex);
    return registry().written;
}
