#include "frei0r/frame_render.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/param_index.h"
#include "host/render_driver.h"
#include "hostsupport/command_guard.h"
#include "hostsupport/host_sdk.h"
#include "testhost/host_world.h"
#include "testhost/world_ops.h"

namespace {

// ---- the host functions a render calls ----
PF_Err floatColor(PF_ProgPtr, const PF_ParamDef* def, PF_PixelFloat* color) {
    *color = colorToFloat(def->u.cd.value);
    return PF_Err_NONE;
}

PF_Err transferBehind(PF_ProgPtr, PF_Quality, PF_ModeFlags, PF_Field, const PF_Rect* src_rect,
                      const PF_EffectWorld* src, const PF_CompositeMode* mode, const PF_MaskWorld*, A_long dest_x,
                      A_long dest_y, PF_EffectWorld* dst) {
    if (mode->xfer != PF_Xfer_BEHIND || mode->opacity != 255) return PF_Err_BAD_CALLBACK_PARAM;
    compositeBehind(*src, *src_rect, *dst, dest_x, dest_y);
    return PF_Err_NONE;
}

PF_Err fill(PF_ProgPtr, const PF_Pixel* color, const PF_Rect* rect, PF_EffectWorld* world) {
    fillWorldRect(*world, color, rect);
    return PF_Err_NONE;
}

PF_Err pixelData8(PF_EffectWorld* world, PF_PixelPtr pixels0, PF_Pixel8** pixels) {
    *pixels = pixels0 ? pixels0 : world->data;
    return PF_Err_NONE;
}

PF_ColorParamSuite1 makeColorSuite() {
    PF_ColorParamSuite1 suite{};
    suite.PF_GetFloatingPointColorFromColorDef = &floatColor;
    return suite;
}

PF_WorldTransformSuite1 makeTransformSuite() {
    PF_WorldTransformSuite1 suite{};
    suite.transfer_rect = &transferBehind;
    return suite;
}

const PF_ColorParamSuite1 kColorSuite = makeColorSuite();
const PF_WorldTransformSuite1 kTransformSuite = makeTransformSuite();

// Only the two suites a render acquires; no other is served.
SPErr acquire(const char* name, int32 version, const void** suite) {
    *suite = nullptr;
    if (std::strcmp(name, kPFColorParamSuite) == 0 && version == kPFColorParamSuiteVersion1) *suite = &kColorSuite;
    if (std::strcmp(name, kPFWorldTransformSuite) == 0 && version == kPFWorldTransformSuiteVersion1) {
        *suite = &kTransformSuite;
    }
    return *suite ? 0 : 1;
}

SPErr release(const char*, int32) { return 0; }

SPBasicSuite makeBasicSuite() {
    SPBasicSuite basic{};
    basic.AcquireSuite = &acquire;
    basic.ReleaseSuite = &release;
    return basic;
}

PF_UtilCallbacks makeUtilCallbacks() {
    PF_UtilCallbacks utils{};
    utils.fill = &fill;
    utils.get_pixel_data8 = &pixelData8;
    return utils;
}

// The host passes these as non-const pointers; the render only reads them.
SPBasicSuite gBasicSuite = makeBasicSuite();
PF_UtilCallbacks gUtilCallbacks = makeUtilCallbacks();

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

}  // namespace

PF_Err renderFilterFrame(ParamArray& params, FrameBuffers& buffers, int width, int height, const std::uint32_t* in,
                         std::uint32_t* out) {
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
    params[0].u.ld = worldOf(buffers.layer.data(), width, height, width * 4);
    PF_EffectWorld output = worldOf(buffers.output.data(), width, height, width * 4);

    PF_InData in_data{};
    in_data.utils = &gUtilCallbacks;
    in_data.effect_ref = reinterpret_cast<PF_ProgPtr>(&buffers);  // any non-null value: only handed back
    in_data.pica_basicP = &gBasicSuite;
    in_data.width = width;
    in_data.height = height;
    in_data.extent_hint = {0, 0, width, height};
    in_data.downsample_x = in_data.downsample_y = in_data.pixel_aspect_ratio = {1, 1};
    PF_OutData out_data{};
    const PF_Err err = runGuarded([&] { return renderFrame(&in_data, &out_data, params.data(), &output); });
    toRgba(buffers.output.data(), out, n);
    return err;
}
