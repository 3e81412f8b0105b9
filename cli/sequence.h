// Several frames of one effect: timed renders (veltrace bench) and image
// sequences with animated parameters rendered on all cores.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "cli/frame_job.h"

// Renders frames through the module without writing files; returns
// {"frames", "min_ms", "median_ms", "max_ms"} per frame.
nlohmann::json benchFrames(FrameJob& job, int frames);

struct SequenceOptions {
    int frames = 1;
    double fps = 30;
    std::vector<std::string> animate;  // NAME=FROM:TO
    std::string outputPattern;         // out_%04d.png; a plain name for one frame
};

// Output names: every '%' of a name starts a conversion, %d (the frame
// number), %0Nd (the number zero-padded to N digits, N from 1 to 20) or %%
// (a '%'); any other use of '%' is refused with UsageError.

// The number of %d or %0Nd in pattern (0 or 1). Throws UsageError for a bad
// conversion or for more than one frame number.
int frameNumberConversions(const std::string& pattern);

// The file name of frame index from a pattern with exactly one %d or %0Nd.
std::string frameFileName(const std::string& pattern, int index);

// The file name of a single frame (number 0): a pattern expanded, a plain
// name as it is.
std::string singleFileName(const std::string& pattern);

// Renders the frames in parallel, each to its own PNG written whole; the
// first error stops the run and names its frame (UsageError, EffectError).
// Progress goes to stderr: a bar on a terminal, one line otherwise.
void renderSequence(FrameJob& job, const SequenceOptions& options);
