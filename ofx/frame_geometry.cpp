/*
 * Turns an OpenFX render's region of definition, render scale and pixel aspect ratio into the
 * module's whole-pixel frame, maps canonical positions into that frame with y flipped, and
 * expresses render scales as the rational downsample the module takes. frameGeometry checks its
 * inputs and throws OfxFailure(kOfxStatErrValue) before anything is derived from them.
 */
#include "ofx/frame_geometry.h"

#include <cmath>

#include "ofx/ofx_failure.h"

namespace {

constexpr double kLargestSide = 32767;  // cairo's largest image

bool positive(double v) { return std::isfinite(v) && v > 0.0; }

// The best fraction for v with a denominator up to 65536, by continued
// fractions (v between 1/65536 and 65536).
PF_RationalScale fractionOf(double v) {
    constexpr long long kMostDenominator = 65536;
    // h and k hold the numerators and denominators of the last two convergents. For 0.5: a = 0
    // gives 0/1, x becomes 2, a = 2 gives 1/2, and the zero rest stops the loop.
    long long h0 = 0, h1 = 1, k0 = 1, k1 = 0;
    double x = v;
    for (int term = 0; term < 64; ++term) {
        const double a = std::floor(x);
        const long long h2 = static_cast<long long>(a) * h1 + h0;
        const long long k2 = static_cast<long long>(a) * k1 + k0;
        // Keeps the last convergent that fits, so the result never has a denominator above 65536.
        if (k2 > kMostDenominator || h2 > kMostDenominator * kMostDenominator) break;
        h0 = h1, h1 = h2, k0 = k1, k1 = k2;
        const double rest = x - a;
        if (rest < 1e-12) break;
        x = 1.0 / rest;
    }
    return PF_RationalScale{static_cast<A_long>(h1), static_cast<A_u_long>(k1)};
}

PF_RationalScale ratioOf(double scale) {
    // The negated test also rejects NaN, which fails both comparisons.
    if (!(scale >= 1.0 / 65536 && scale <= 65536)) throw OfxFailure(kOfxStatErrValue, "a render scale out of range");
    return fractionOf(scale);
}

}  // namespace

FrameGeometry frameGeometry(const OfxRectD& rod, OfxPointD scale, double aspect) {
    if (!positive(scale.x) || !positive(scale.y) || !positive(aspect)) {
        throw OfxFailure(kOfxStatErrValue, "a render scale or pixel aspect ratio that is not a positive number");
    }
    // Pixel coordinates of the region, outward to whole pixels.
    const double x1 = std::floor(rod.x1 * scale.x / aspect), x2 = std::ceil(rod.x2 * scale.x / aspect);
    const double y1 = std::floor(rod.y1 * scale.y), y2 = std::ceil(rod.y2 * scale.y);
    const bool finite = std::isfinite(x1) && std::isfinite(x2) && std::isfinite(y1) && std::isfinite(y2);
    // The 1e9 limit on the origin and the 32767 limit on each side keep every edge within int for
    // the casts below.
    if (!finite || x2 <= x1 || y2 <= y1 || x2 - x1 > kLargestSide || y2 - y1 > kLargestSide ||
        std::fabs(x1) > 1e9 || std::fabs(y1) > 1e9) {
        throw OfxFailure(kOfxStatErrValue, "the output's region of definition is empty, infinite or too large to draw");
    }
    return FrameGeometry{{int(x1), int(y1), int(x2), int(y2)}, scale, aspect};
}

OfxPointD framePixelOf(const FrameGeometry& g, OfxPointD canonical) {
    // Subtracting x1 puts the frame's left edge at column 0; y is measured down from the top edge
    // y2.
    return OfxPointD{canonical.x * g.scale.x / g.aspect - g.frame.x1, g.frame.y2 - canonical.y * g.scale.y};
}

RenderScale moduleScaleOf(OfxPointD scale) { return RenderScale{ratioOf(scale.x), ratioOf(scale.y)}; }
