// --downsample: how much smaller than full resolution a frame is rendered,
// as a host's preview asks, by a whole number or a ratio.
#pragma once

#include <string>

#include <AE_Effect.h>

// The factor num / den (at least 1, at most 64, in lowest terms): the frame
// is rendered at den / num of the layer's size.
struct Downsample {
    int num = 1;
    int den = 1;

    bool isFull() const { return num == den; }
    // The host's scale of the render, den / num.
    PF_RationalScale scale() const { return PF_RationalScale{A_long(den), A_u_long(num)}; }
    // The same as a double, as the host's record fill computes it.
    double scaleFactor() const { return double(den) / double(num); }
};

// Reads N (a whole number from 1 to 64) or P/Q (whole numbers, P / Q from 1
// to 64, P at most 32767) in the number grammar of the options. Throws
// UsageError naming --downsample otherwise.
Downsample parseDownsample(const std::string& text);
