#include "renderhost/in_process_render.h"

#include <cstring>

#include "host/render_driver.h"
#include "hostsupport/command_guard.h"
#include "renderhost/world_ops.h"

namespace {

// What one render's host functions know of it, through the effect
// reference they are handed back.
struct RenderCall {
    const LayerInBox* prepareLayer = nullptr;  // null: the layer is filled
};

const RenderCall& callOf(PF_ProgPtr effect_ref) { return *reinterpret_cast<const RenderCall*>(effect_ref); }

// ---- the host functions a render calls ----
PF_Err floatColor(PF_ProgPtr, const PF_ParamDef* def, PF_PixelFloat* color) {
    *color = colorToFloat(def->u.cd.value);
    return PF_Err_NONE;
}

PF_Err transferBehind(PF_ProgPtr effect_ref, PF_Quality, PF_ModeFlags, PF_Field, const PF_Rect* src_rect,
                      const PF_EffectWorld* src, const PF_CompositeMode* mode, const PF_MaskWorld*, A_long dest_x,
                      A_long dest_y, PF_EffectWorld* dst) {
    if (mode->xfer != PF_Xfer_BEHIND || mode->opacity != 255) return PF_Err_BAD_CALLBACK_PARAM;
    if (const LayerInBox* prepare = callOf(effect_ref).prepareLayer) {
        (*prepare)(PixelBox{src_rect->left, src_rect->top, src_rect->right, src_rect->bottom});
    }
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

// The input record takes these as non-const pointers; they are set once at
// start-up and only read by every render after.
SPBasicSuite gBasicSuite = makeBasicSuite();
PF_UtilCallbacks gUtilCallbacks = makeUtilCallbacks();

// The input record of a render of output at scale, its layer pointed at
// layer and its host functions handed back call.
PF_InData inDataFor(ParamArray& params, const PF_EffectWorld& layer, const PF_EffectWorld& output,
                    RenderScale scale, const RenderCall& call) {
    params[0].u.ld = layer;
    PF_InData in_data{};
    in_data.utils = &gUtilCallbacks;
    in_data.effect_ref = reinterpret_cast<PF_ProgPtr>(const_cast<RenderCall*>(&call));
    in_data.pica_basicP = &gBasicSuite;
    in_data.width = output.width;
    in_data.height = output.height;
    in_data.extent_hint = {0, 0, output.width, output.height};
    in_data.downsample_x = scale.x;
    in_data.downsample_y = scale.y;
    in_data.pixel_aspect_ratio = {1, 1};
    return in_data;
}

}  // namespace

PF_Err renderInProcess(ParamArray& params, const PF_EffectWorld& layer, PF_EffectWorld& output, RenderScale scale) {
    const RenderCall call{};
    PF_InData in_data = inDataFor(params, layer, output, scale, call);
    PF_OutData out_data{};
    return runGuarded([&] { return renderFrame(&in_data, &out_data, params.data(), &output); });
}

PF_Err renderInProcessInBox(ParamArray& params, const PF_EffectWorld& layer, PF_EffectWorld& output,
                            RenderScale scale, PixelBox& written, const LayerInBox& prepareLayer) {
    const RenderCall call{prepareLayer ? &prepareLayer : nullptr};
    PF_InData in_data = inDataFor(params, layer, output, scale, call);
    PF_OutData out_data{};
    // Until the render says otherwise, every pixel counts as written (an
    // exception caught below leaves the output as the render left it).
    written = PixelBox{0, 0, output.width, output.height};
    return runGuarded([&] { return renderFrameInBox(&in_data, &out_data, params.data(), &output, &written); });
}
