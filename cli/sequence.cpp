/*
 * Renders frames to PNG files, optionally animating sliders, points and colours in a straight line
 * between two ends. It first refuses a bad output name, a bad --animate spec or any frame whose
 * values fail. Then worker threads take frame indexes from a shared atomic counter, render each
 * frame into its own output, write it and advance the progress bar. The first failure stops
 * workers from taking new frames and is rethrown with its frame number and the count already
 * written. benchFrames times repeated renders of one parameter set.
 */
#include "cli/sequence.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <thread>

#include "cli/image_files.h"
#include "cli/output_error.h"
#include "cli/output_files.h"
#include "cli/value_notes.h"
#include "paramtext/param_names.h"
#include "paramtext/usage_error.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// "x" or "x,y" in the number grammar of --set; nothing when any is bad.
std::vector<double> numbers(const std::string& text) {
    // "3,4" gives {3, 4}; when comma is npos, substr takes the rest of the text. Any piece
    // parseNumber refuses empties the whole result.
    std::vector<double> values;
    std::size_t begin = 0;
    while (true) {
        const std::size_t comma = text.find(',', begin);
        double v = 0;
        if (!parseNumber(text.substr(begin, comma - begin), &v)) return {};
        values.push_back(v);
        if (comma == std::string::npos) return values;
        begin = comma + 1;
    }
}

// One animated parameter: its index and its value at each end.
struct Animation {
    // from and to hold 1 value for a slider, 2 for a point and 3 colour channels; colour makes
    // valueAt round each value to an integer.
    int index;
    std::vector<double> from, to;
    bool colour;
};

std::vector<double> colourChannels(const std::string& text) {
    const auto rgb = parseColour(text);
    if (!rgb) return {};
    return {double((*rgb)[0]), double((*rgb)[1]), double((*rgb)[2])};
}

Animation parseAnimation(const std::string& text, const ParamArray& params) {
    const auto [name, range] = splitAssignment(text);
    const auto colon = range.find(':');
    if (colon == std::string::npos) throw UsageError("--animate wants NAME=FROM:TO, got " + quoted(text));
    const int index = resolveParamName(name);
    const PF_ParamType kind = const_cast<ParamArray&>(params)[index].param_type;
    const bool colour = kind == PF_Param_COLOR;
    if (kind != PF_Param_FLOAT_SLIDER && kind != PF_Param_POINT && !colour) {
        throw UsageError("--animate: " + paramSpelling(index) + " is a " + paramKindName(kind) +
                       "; only sliders, points and colours can be animated");
    }
    const std::string fromText = range.substr(0, colon);
    const std::string toText = range.substr(colon + 1);
    Animation a{index, colour ? colourChannels(fromText) : numbers(fromText),
                colour ? colourChannels(toText) : numbers(toText), colour};
    // The expected value count per kind: slider 1, point 2, colour 3.
    const std::size_t arity = kind == PF_Param_FLOAT_SLIDER ? 1 : kind == PF_Param_POINT ? 2 : 3;
    if (a.from.size() != arity || a.to.size() != arity) {
        throw UsageError("--animate: bad FROM:TO " + quoted(range) + " for " + paramSpelling(index));
    }
    // Every frame's value lies between the two ends: an end the control
    // does not take is named with the control's range, rather than the
    // first frame that passes it.
    ParamArray scratch(params);
    for (const auto& [end, endText] : {std::pair{"FROM", fromText}, std::pair{"TO", toText}}) {
        try {
            setParamValue(scratch, index, endText);
        } catch (const UsageError& e) {
            throw UsageError(std::string("--animate: the ") + end + " end: " + e.what());
        }
    }
    return a;
}

// The value at frame i of n, as setParamValue reads it.
std::string valueAt(const Animation& a, int i, int n) {
    // t runs from 0 at the first frame to 1 at the last; with one frame t is 0, so only FROM is
    // used. With n=5 and i=2, t is 0.5, and 10:20 gives 15.
    const double t = n > 1 ? double(i) / double(n - 1) : 0.0;
    std::string text;
    for (std::size_t k = 0; k < a.from.size(); ++k) {
        const double v = a.from[k] + (a.to[k] - a.from[k]) * t;
        if (k > 0) text += ',';
        // Colour channels are rounded: 0:255 over 3 frames gives 127.5 at i=1, written as 128.
        text += a.colour ? std::to_string(std::lround(v)) : formatNumber(v);
    }
    return text;
}

class Progress {
public:
    // When stderr is not a terminal, frames are only counted and nothing is drawn.
    explicit Progress(int total) : total_(total), terminal_(isatty(STDERR_FILENO) != 0) {}
    void frameDone() {
        const std::lock_guard lock(mutex_);
        ++done_;
        if (!terminal_) return;
        constexpr int kWidth = 40;
        // Integer share of the 40 cells: 12 of 48 frames gives 10 '#'. The last frame fills all
        // 40.
        const int filled = done_ * kWidth / total_;
        std::fprintf(stderr, "\r[%s%s] %d/%d", std::string(std::size_t(filled), '#').c_str(),
                     std::string(std::size_t(kWidth - filled), ' ').c_str(), done_, total_);
        if (done_ == total_) std::fprintf(stderr, "\n");
        // The registry learns whether the line is still open, so an interruption knows whether to
        // start a new line first.
        setProgressLineOpen(done_ != total_);
    }

private:
    std::mutex mutex_;
    int total_;
    int done_ = 0;
    bool terminal_;
};

// Throws error again, of the same kind, its message between prefix and
// suffix.
[[noreturn]] void rethrowWithFrame(const std::exception_ptr& error, const std::string& prefix,
                                   const std::string& suffix) {
    try {
        // Handlers are tried in order, so the specific types keep their kind and EffectError keeps
        // its code. Any other std::exception becomes a runtime_error, and a type no handler names
        // leaves as it is.
        std::rethrow_exception(error);
    } catch (const UsageError& e) {
        throw UsageError(prefix + e.what() + suffix);
    } catch (const OutputError& e) {
        throw OutputError(prefix + e.what() + suffix);
    } catch (const EffectError& e) {
        throw EffectError(prefix + e.what() + suffix, e.code());
    } catch (const std::exception& e) {
        throw std::runtime_error(prefix + e.what() + suffix);
    }
}

}  // namespace

nlohmann::json benchFrames(FrameJob& job, int frames) {
    EffectInstance& effect = job.effect();
    auto output = effect.newOutput();
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        // The same params are rendered into one output buffer each time, and only the render is
        // timed.
        const PF_Err err = effect.renderCommand(*output, effect.params());
        times.push_back(millisecondsSince(start));
        if (err != PF_Err_NONE) throw EffectError("frame " + std::to_string(i) + ": render failed", err);
    }
    std::sort(times.begin(), times.end());
    // Needs frames of at least 1, since front and back read the sorted times. With 4 frames the
    // median is (times[1] + times[2]) / 2; with 5 it is times[2].
    const double median = frames % 2 ? times[std::size_t(frames / 2)]
                                     : (times[std::size_t(frames / 2 - 1)] + times[std::size_t(frames / 2)]) / 2;
    return {{"frames", frames}, {"min_ms", times.front()}, {"median_ms", median}, {"max_ms", times.back()}};
}

namespace {

// The pattern expanded for index; the number of %d conversions in *count.
std::string expandPattern(const std::string& pattern, int index, int* count) {
    std::string name;
    *count = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            name += pattern[i];
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            name += '%';
            ++i;
            continue;
        }
        // %d, or %0Nd: zero-padded to N digits, N from 1 to 20.
        const auto refuse = [&] {
            throw UsageError("output name " + quoted(pattern) + ": only %d, %0Nd (N from 1 to 20) and %% may follow a %");
        };
        // After "%0", at most two digits are read as the width. "%04d" gives width 4, so index 7
        // becomes "0007". "%0d", "%00d" and "%021d" are refused, and so is "%5d", since '5' is not
        // 'd'.
        std::size_t j = i + 1;
        std::size_t width = 0;
        if (j < pattern.size() && pattern[j] == '0') {
            const std::size_t first = ++j;
            while (j < pattern.size() && j - first < 2 && std::isdigit(static_cast<unsigned char>(pattern[j]))) {
                width = width * 10 + std::size_t(pattern[j++] - '0');
            }
            if (j == first || pattern[first] == '0' || width > 20) refuse();
        }
        if (j >= pattern.size() || pattern[j] != 'd') refuse();
        std::string digits = std::to_string(index);
        if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
        name += digits;
        ++*count;
        // i lands on the 'd', and the loop's ++i moves past it.
        i = j;
    }
    return name;
}

}  // namespace

int frameNumberConversions(const std::string& pattern) {
    int count = 0;
    // Index 0 only drives the count and the syntax checks; the expanded name is discarded.
    expandPattern(pattern, 0, &count);
    if (count > 1) throw UsageError("output name " + quoted(pattern) + " has more than one %d");
    return count;
}

std::string frameFileName(const std::string& pattern, int index) {
    if (frameNumberConversions(pattern) != 1) {
        throw UsageError("output name " + quoted(pattern) + " needs exactly one %d for the frame number");
    }
    int count = 0;
    return expandPattern(pattern, index, &count);
}

std::string singleFileName(const std::string& pattern) {
    // Refuses bad syntax and a second %d; a single %d in the name expands to 0.
    frameNumberConversions(pattern);
    int count = 0;
    return expandPattern(pattern, 0, &count);
}

void renderSequence(FrameJob& job, const SequenceOptions& options) {
    if (options.frames < 1) throw UsageError("--frames must be 1 or more");
    // Refuse a bad name before any work; one frame may have a plain name.
    const auto fileName = [&](int i) {
        return options.frames == 1 ? singleFileName(options.outputPattern) : frameFileName(options.outputPattern, i);
    };
    // Called only to validate the name, so a bad pattern fails before any rendering.
    fileName(0);
    std::vector<Animation> animations;
    for (const std::string& text : options.animate) animations.push_back(parseAnimation(text, job.params()));
    const auto valuesAt = [&](int i) {
        std::vector<std::pair<int, std::string>> values;
        for (const Animation& a : animations) values.emplace_back(a.index, valueAt(a, i, options.frames));
        return values;
    };
    // Every frame's values are checked before the first is rendered, so a
    // bad animation writes nothing and names its first bad frame.
    for (int i = 0; i < options.frames && !animations.empty(); ++i) {
        try {
            job.frameParams(valuesAt(i));
        } catch (const UsageError& e) {
            throw UsageError("frame " + std::to_string(i) + ": " + e.what());
        }
    }

    const auto start = Clock::now();
    // Lets an interruption report how many of these frames were written.
    expectOutputFiles(options.frames);
    Progress progress(options.frames);
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::mutex errorMutex;
    std::exception_ptr firstError;
    int firstFailedFrame = 0;
    const auto work = [&] {
        while (!failed) {
            // The atomic increment hands each index to exactly one worker. After a failure,
            // workers finish their current frame and take no new one, so frames may complete out
            // of order.
            const int i = next++;
            if (i >= options.frames) return;
            try {
                ParamArray params = job.frameParams(valuesAt(i));
                auto output = job.effect().newOutput();
                const PF_Err err = job.effect().renderCommand(*output, params);
                if (err != PF_Err_NONE) throw EffectError("render failed", err);
                writeWorldPng(*output, fileName(i));
                progress.frameDone();
            } catch (...) {
                const std::lock_guard lock(errorMutex);
                // Keeps the first failure in time, which need not be the lowest failing frame.
                if (!firstError) {
                    firstError = std::current_exception();
                    firstFailedFrame = i;
                }
                failed = true;
            }
        }
    };
    // One worker per frame up to the hardware thread count, and at least 1 since
    // hardware_concurrency may return 0. With 8 threads and 3 frames this gives 3 workers.
    const unsigned workers = std::max(1u, std::min(std::thread::hardware_concurrency(), unsigned(options.frames)));
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < workers; ++t) threads.emplace_back(work);
    for (std::thread& thread : threads) thread.join();
    if (firstError) {
        // The frames finished before the failure stay, as after an
        // interruption; the message says how many.
        const std::string kept = options.frames == 1 ? ""
                                                     : " (" + std::to_string(outputFilesWritten()) + " of " +
                                                           std::to_string(options.frames) + " frames written)";
        rethrowWithFrame(firstError, "frame " + std::to_string(firstFailedFrame) + ": ", kept);
    }
    // The summary goes only to a non-terminal stderr, where no progress bar was drawn; the clip
    // length is frames divided by fps.
    if (!isatty(STDERR_FILENO)) {
        std::fprintf(stderr, "rendered %d frame%s (%.2f s at %s fps) on %u thread%s in %.2f s\n", options.frames,
                     options.frames == 1 ? "" : "s", options.frames / options.fps, formatNumber(options.fps).c_str(),
                     workers, workers == 1 ? "" : "s", millisecondsSince(start) / 1000.0);
    }
    // Animated values go in a straight line from one end to the other, and
    // nothing that hides a control can be animated: the notes of the two
    // ends speak for the frames between them.
    std::vector<std::pair<int, ParamArray>> ends;
    // Only the first and last frames' values are noted, plus the first frame alone when there is
    // one frame.
    ends.emplace_back(0, job.frameParams(valuesAt(0)));
    if (options.frames > 1) ends.emplace_back(options.frames - 1, job.frameParams(valuesAt(options.frames - 1)));
    printValueNotes(job, ends);
}
