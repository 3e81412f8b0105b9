#include "frei0r/frame_render.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

#include "engine/param_index.h"
#include "renderhost/host_world.h"
#include "renderhost/world_ops.h"

namespace {

// frei0r's pixels are the bytes red, green, blue, alpha in memory, the
// host's alpha, red, green, blue: on a little-endian machine one is the
// other's 32-bit word rotated by a byte, which the compiler vectorises.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(PF_Pixel) == sizeof(std::uint32_t));

void fromRgba(const std::uint32_t* in, PF_Pixel* out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t word = std::rotl(in[i], 8);
        std::memcpy(&out[i], &word, 4);
    }
}

void toRgba(const PF_Pixel* in, std::uint32_t* out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t word;
        std::memcpy(&word, &in[i], 4);
        out[i] = std::rotr(word, 8);
    }
}


// The index of pixel (x, y) in a width-wide packed frame.
std::size_t offsetOf(int width, int x, int y) { return std::size_t(y) * std::size_t(width) + std::size_t(x); }

// Pixels [x0, x1) of row y of out as renderInProcess leaves them outside
// the drawn box: the input shown through when it is composited, else
// transparent black.
void fillOutside(const std::uint32_t* in, std::uint32_t* out, int width, int y, int x0, int x1) {
    if (x0 >= x1) return;
    const std::size_t at = offsetOf(width, x0, y);
    if (in) {
        showThroughTransparent(in + at, out + at, std::size_t(x1 - x0), kRgbaAlphaShift);
    } else {
        std::memset(out + at, 0, std::size_t(x1 - x0) * 4);
    }
}

PF_RationalScale ratio(int drawn, int made) {
    const int common = std::gcd(drawn, made);
    return PF_RationalScale{A_long(drawn / common), A_u_long(made / common)};
}

double factorOf(const PF_RationalScale& r) { return double(r.num) / double(r.den); }

}  // namespace

RenderScale scaleBetween(FrameSize made, FrameSize drawn) {
    return RenderScale{ratio(drawn.width, made.width), ratio(drawn.height, made.height)};
}

PF_Err renderFilterFrame(ParamArray& params, FrameSize made, FrameBuffers& buffers, int width, int height,
                         const std::uint32_t* in, std::uint32_t* out) {
    const RenderScale scale = scaleBetween(made, FrameSize{width, height});
    // Points arrive in the drawn frame's pixels, as a host delivers them; the
    // module scales widths and dash lengths by the horizontal ratio itself.
    params.scalePoints(factorOf(scale.x), factorOf(scale.y));
    const std::size_t n = std::size_t(width) * std::size_t(height);
    // Frame-sized once; only the drawn box of each is converted, cleared or
    // read, so a frame costs its drawing and one pass over its pixels.
    buffers.layer.resize(n);
    buffers.output.resize(n);
    const PF_EffectWorld layer = worldOf(buffers.layer.data(), width, height, width * 4);
    PF_EffectWorld output = worldOf(buffers.output.data(), width, height, width * 4);
    const auto layerInBox = [&](const PixelBox& box) {
        for (int y = box.y0; y < box.y1; ++y) {
            const std::size_t at = offsetOf(width, box.x0, y);
            const std::size_t count = std::size_t(box.x1 - box.x0);
            if (in) {
                fromRgba(in + at, buffers.layer.data() + at, count);
            } else {
                std::fill_n(buffers.layer.data() + at, count, PF_Pixel{0, 0, 0, 0});
            }
        }
    };
    PixelBox written;
    const PF_Err err = renderInProcessInBox(params, layer, output, scale, written, layerInBox);
    // The input shows through only where the render composited it.
    const bool composite = err == PF_Err_NONE && params[veltrace::kCompositeOverOriginal].u.bd.value;
    const std::uint32_t* shown = composite ? in : nullptr;
    for (int y = 0; y < height; ++y) {
        if (written.empty() || y < written.y0 || y >= written.y1) {
            fillOutside(shown, out, width, y, 0, width);
            continue;
        }
        fillOutside(shown, out, width, y, 0, written.x0);
        const std::size_t at = offsetOf(width, written.x0, y);
        toRgba(buffers.output.data() + at, out + at, std::size_t(written.x1 - written.x0));
        fillOutside(shown, out, width, y, written.x1, width);
    }
    return err;
}
