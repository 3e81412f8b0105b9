#include "ofx/show_through_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>

#include "renderhost/world_ops.h"

namespace {

// Rows go through buffers on the stack, this many pixels at a time.
constexpr int kChunk = 256;

// Clears the pixels of [x, x + n) where source has none and calls
// chunk(first, count) for the rest, a chunk at a time.
template <class Chunk>
void forSourceChunks(const ImageView& out, const ImageView& source, int x, int y, int n, const Chunk& chunk) {
    const ColumnSpan inside = columnsInside(source, x, y, n);
    clearRow(out, x, y, inside.first - x);
    for (int at = inside.first; at < inside.last; at += kChunk) chunk(at, std::min(kChunk, inside.last - at));
    clearRow(out, inside.last, y, x + n - inside.last);
}

// Behind a transparent pixel a straight 16-bit one keeps its values: the
// formula's b * a / a comes back within far less than a step of b, which
// rounds to it. One of alpha 0 becomes transparent black.
void showShorts(const std::uint8_t* in, std::uint8_t* out, int n) {
    for (int i = 0; i < n; ++i, in += 8, out += 8) {
        std::uint16_t s[4];
        std::memcpy(s, in, sizeof s);
        if (s[3] == 0) s[0] = s[1] = s[2] = 0;
        std::memcpy(out, s, sizeof s);
    }
}

// The same for a straight float pixel as readUnits takes it (a value that
// is not finite as 0, alpha limited to 0..1): b * a / a, in double, lies
// far closer to the float b than half a float step, so b comes back; but
// -0 as +0, since the formula adds the front's +0 to it.
void showFloats(const std::uint8_t* in, std::uint8_t* out, int n) {
    for (int i = 0; i < n; ++i, in += 16, out += 16) {
        float f[4];
        std::memcpy(f, in, sizeof f);
        const float alpha = std::isfinite(f[3]) && f[3] > 0.0f ? std::min(f[3], 1.0f) : 0.0f;
        for (int c = 0; c < 3; ++c) f[c] = alpha > 0.0f && std::isfinite(f[c]) && f[c] != 0.0f ? f[c] : 0.0f;
        f[3] = alpha;
        std::memcpy(out, f, sizeof f);
    }
}

}  // namespace

void showLayerRow(const ImageView& out, const ImageView& source, int x, int y, int n) {
    forSourceChunks(out, source, x, y, n, [&](int at, int count) {
        const std::size_t k = std::size_t(count);
        std::uint32_t words[kChunk];
        if (!source.premultiplied) {
            // The module's rule on the RGBA bytes as they are, alpha in
            // their fourth byte: the bytes readBytes and writeBytes would
            // carry through its own order.
            std::memcpy(words, pixelAddress(source, at, y), k * 4);
            showThroughTransparent(words, words, k, kRgbaAlphaShift);
            std::memcpy(pixelAddress(out, at, y), words, k * 4);
            return;
        }
        PF_Pixel pixels[kChunk];
        readBytes(source, at, y, {pixels, k});
        std::memcpy(words, pixels, k * 4);
        showThroughTransparent(words, words, k, kWorldAlphaShift);
        std::memcpy(pixels, words, k * 4);
        writeBytes(out, at, y, {pixels, k});
    });
}

void showBehindRow(const ImageView& out, const ImageView& source, int x, int y, int n) {
    const bool sameLayout = !source.premultiplied && source.depth == out.depth;
    forSourceChunks(out, source, x, y, n, [&](int at, int count) {
        if (sameLayout && source.depth == PixelDepth::kShort) {
            return showShorts(pixelAddress(source, at, y), pixelAddress(out, at, y), count);
        }
        if (sameLayout && source.depth == PixelDepth::kFloat) {
            return showFloats(pixelAddress(source, at, y), pixelAddress(out, at, y), count);
        }
        StraightPixel pixels[kChunk];
        const std::span<StraightPixel> row(pixels, std::size_t(count));
        readUnits(source, at, y, row);
        for (StraightPixel& p : row) p = behindStraight(StraightPixel{0, 0, 0, 0}, p, 1.0);
        writeUnits(out, at, y, row);
    });
}
