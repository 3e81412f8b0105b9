#include "frei0r/frame_render.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

#include "engine/param_index.h"
#include "renderhost/host_world.h"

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
    buffers.layer.resize(n);
    buffers.output.resize(n);
    if (params[veltrace::kCompositeOverOriginal].u.bd.value) {
        if (in) {
            fromRgba(in, buffers.layer.data(), n);
        } else {
            std::fill(buffers.layer.begin(), buffers.layer.end(), PF_Pixel{0, 0, 0, 0});
        }
    }
    const PF_EffectWorld layer = worldOf(buffers.layer.data(), width, height, width * 4);
    PF_EffectWorld output = worldOf(buffers.output.data(), width, height, width * 4);
    const PF_Err err = renderInProcess(params, layer, output, scale);
    toRgba(buffers.output.data(), out, n);
    return err;
}
