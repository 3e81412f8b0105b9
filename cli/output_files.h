// The files a run is writing, and what becomes of them when the run is
// interrupted: every output file is written under a temporary name and
// renamed into place when whole; SIGINT, SIGTERM or SIGHUP removes the
// temporary files, keeps the finished ones and ends the process with
// 128 + the signal's number and one line on stderr.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

// Blocks SIGINT, SIGTERM and SIGHUP in the calling thread, and so in every
// thread started after it, and receives them on a thread of its own. A
// signal ignored when the process started stays ignored. Call first in
// main, before any other thread exists.
void handleInterruptions();

// The number of output files the run means to write (its frames), for the
// line an interruption prints: "12 of 48 frames written".
void expectOutputFiles(int count);

// Whether the progress bar's line is open on stderr (an interruption then
// starts its line on a fresh one).
void setProgressLineOpen(bool open);

// A new, empty file of mode in directory ("" is the working directory),
// under a short name of its own (".veltrace-XXXXXX"), open for writing.
// Until committed or discarded it is removed if the run is interrupted.
// Throws, naming target, OutputError when the system fails (a full disk or
// quota, an I/O error), UsageError when the directory cannot be written.
struct TemporaryFile {
    std::string path;
    std::FILE* stream;
};
TemporaryFile createTemporaryFile(const std::string& directory, mode_t mode, const std::string& target);

// Renames the closed temporary file over target and counts it as written;
// returns false (errno set) and leaves the temporary file registered when
// the rename fails.
bool commitTemporaryFile(const std::string& temporary, const std::string& target);

// Removes the temporary file and forgets it.
void discardTemporaryFile(const std::string& temporary);

// The output files renamed into place so far.
int outputFilesWritten();
