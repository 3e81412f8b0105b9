/*
 * Turns the --downsample text into a reduced fraction. A whole number N, or a pair P/Q, is read
 * with the options' number grammar and checked against its range. The pair is then divided by its
 * greatest common divisor, so the caller always gets the factor in lowest terms.
 */
#include "cli/downsample_option.h"

#include <cmath>
#include <cstdint>
#include <numeric>

#include "paramtext/param_names.h"
#include "paramtext/usage_error.h"

namespace {

bool readWhole(const std::string& text, int max, int* value) {
    double v = 0;
    if (!parseNumber(text, &v) || v != std::floor(v) || v < 1 || v > max) return false;
    *value = static_cast<int>(v);
    return true;
}

}  // namespace

Downsample parseDownsample(const std::string& text) {
    constexpr int kMost = 64;
    // Large enough for any ratio of two frame sizes.
    constexpr int kLargestTerm = 32767;
    const auto slash = text.find('/');
    int num = 0;
    int den = 1;
    const bool read = slash == std::string::npos
                          ? readWhole(text, kMost, &num)
                          : readWhole(text.substr(0, slash), kLargestTerm, &num) &&
                                readWhole(text.substr(slash + 1), kLargestTerm, &den);
    // The check num >= den keeps the factor at least 1, and num <= 64 * den keeps it at most 64.
    // For example, 3/2 passes (3 >= 2 and 3 <= 128), while 1/2 fails.
    if (!read || num < den || num > std::int64_t{kMost} * den) {
        throw UsageError("bad value " + quoted(text) + " for --downsample: expected a whole number from 1 to " +
                         std::to_string(kMost) + ", or P/Q (whole numbers) from 1 to " + std::to_string(kMost));
    }
    // Reducing here means that 4/2 becomes 2/1 and 5/5 becomes 1/1, which isFull then treats as
    // full resolution.
    const int common = std::gcd(num, den);
    return Downsample{num / common, den / common};
}
