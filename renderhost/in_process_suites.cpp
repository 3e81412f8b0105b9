/*
 * Serves the host functions and suites a render and the interface rules call when the module runs
 * in this process. A render's effect reference points at a RenderSession and a controls command's
 * at a ControlsSession; the callbacks cast those handles back to reach the prepare-layer callback
 * or the hidden flags. acquire looks each request up by name and exact version in one table, whose
 * suites are built on first use and then shared. Streams are entries of the session's deque, so
 * disposal does nothing and the handles last as long as the session.
 */
#include "renderhost/in_process_suites.h"

#include <cstring>

#include "renderhost/param_array.h"
#include "renderhost/world_ops.h"

namespace {

// ---- what a render calls ----
PF_Err floatColor(PF_ProgPtr, const PF_ParamDef* def, PF_PixelFloat* color) {
    *color = colorToFloat(def->u.cd.value);
    return PF_Err_NONE;
}

// Only a "behind" transfer at full opacity is served; any other mode is refused with
// PF_Err_BAD_CALLBACK_PARAM before anything is touched.
PF_Err transferBehind(PF_ProgPtr effect_ref, PF_Quality, PF_ModeFlags, PF_Field, const PF_Rect* src_rect,
                      const PF_EffectWorld* src, const PF_CompositeMode* mode, const PF_MaskWorld*, A_long dest_x,
                      A_long dest_y, PF_EffectWorld* dst) {
    if (mode->xfer != PF_Xfer_BEHIND || mode->opacity != 255) return PF_Err_BAD_CALLBACK_PARAM;
    // The source rectangle is handed to prepareLayer before compositing, so only that box of the
    // layer must hold the input when compositeBehind reads it.
    if (const LayerInBox* prepare = reinterpret_cast<const RenderSession*>(effect_ref)->prepareLayer) {
        (*prepare)(PixelBox{src_rect->left, src_rect->top, src_rect->right, src_rect->bottom});
    }
    compositeBehind(*src, *src_rect, *dst, dest_x, dest_y);
    return PF_Err_NONE;
}

PF_Err fill(PF_ProgPtr, const PF_Pixel* color, const PF_Rect* rect, PF_EffectWorld* world) {
    fillWorldRect(*world, color, rect);
    return PF_Err_NONE;
}

// A non-null pixels0 is returned as given; only a null one falls back to the world's data.
PF_Err pixelData8(PF_EffectWorld* world, PF_PixelPtr pixels0, PF_Pixel8** pixels) {
    *pixels = pixels0 ? pixels0 : world->data;
    return PF_Err_NONE;
}

// ---- what the interface rules call ----
ControlsSession* sessionOf(AEGP_EffectRefH effect) { return reinterpret_cast<ControlsSession*>(effect); }
ControlsSession::Stream* streamOf(AEGP_StreamRefH stream) { return reinterpret_cast<ControlsSession::Stream*>(stream); }

// The effect handle is the effect reference itself, that is, the command's ControlsSession.
A_Err newEffectForEffect(AEGP_PluginID, PF_ProgPtr effect_ref, AEGP_EffectRefH* effect) {
    *effect = reinterpret_cast<AEGP_EffectRefH>(effect_ref);
    return PF_Err_NONE;
}

// Each call appends a new stream; deque growth at the back leaves earlier entries in place, so
// handles already given out stay valid.
A_Err newEffectStreamByIndex(AEGP_PluginID, AEGP_EffectRefH effect, PF_ParamIndex index, AEGP_StreamRefH* stream) {
    ControlsSession* session = sessionOf(effect);
    if (!session || index < 0 || index >= veltrace::kParamCount) return PF_Err_BAD_CALLBACK_PARAM;
    session->streams.push_back({session, index});
    *stream = reinterpret_cast<AEGP_StreamRefH>(&session->streams.back());
    return PF_Err_NONE;
}

// Only the hidden flag is honoured; the flag at the stream's parameter position takes set, and the
// undoable argument is ignored.
A_Err setDynamicStreamFlag(AEGP_StreamRefH stream, AEGP_DynStreamFlags flag, A_Boolean, A_Boolean set) {
    const ControlsSession::Stream* s = streamOf(stream);
    if (!s || flag != AEGP_DynStreamFlag_HIDDEN) return PF_Err_BAD_CALLBACK_PARAM;
    (*s->session->hidden)[static_cast<std::size_t>(s->index)] = set != 0;
    return PF_Err_NONE;
}

// Streams and the effect handle live as long as the command's session.
A_Err disposeStream(AEGP_StreamRefH) { return PF_Err_NONE; }
A_Err disposeEffect(AEGP_EffectRefH) { return PF_Err_NONE; }

// Only declared: each served suite has a specialization that fills the functions the module calls
// and leaves the rest null.
template <typename Suite>
Suite makeSuite();

template <>
PF_ColorParamSuite1 makeSuite() {
    PF_ColorParamSuite1 suite{};
    suite.PF_GetFloatingPointColorFromColorDef = &floatColor;
    return suite;
}
template <>
PF_WorldTransformSuite1 makeSuite() {
    PF_WorldTransformSuite1 suite{};
    suite.transfer_rect = &transferBehind;
    return suite;
}
template <>
AEGP_PFInterfaceSuite1 makeSuite() {
    AEGP_PFInterfaceSuite1 suite{};
    suite.AEGP_GetNewEffectForEffect = &newEffectForEffect;
    return suite;
}
template <>
AEGP_StreamSuite2 makeSuite() {
    AEGP_StreamSuite2 suite{};
    suite.AEGP_GetNewEffectStreamByIndex = &newEffectStreamByIndex;
    suite.AEGP_DisposeStream = &disposeStream;
    return suite;
}
template <>
AEGP_DynamicStreamSuite2 makeSuite() {
    AEGP_DynamicStreamSuite2 suite{};
    suite.AEGP_SetDynamicStreamFlag = &setDynamicStreamFlag;
    return suite;
}
template <>
AEGP_EffectSuite2 makeSuite() {
    AEGP_EffectSuite2 suite{};
    suite.AEGP_DisposeEffect = &disposeEffect;
    return suite;
}

template <typename Suite>
const void* servedSuite() {
    // A function-local static, so each suite is built once, on its first request.
    static const Suite suite = makeSuite<Suite>();
    return &suite;
}

struct ServedSuite {
    const char* name;
    int32 version;
    const void* (*suite)();
};

const ServedSuite kServedSuites[] = {
    {kPFColorParamSuite, kPFColorParamSuiteVersion1, &servedSuite<PF_ColorParamSuite1>},
    {kPFWorldTransformSuite, kPFWorldTransformSuiteVersion1, &servedSuite<PF_WorldTransformSuite1>},
    {kAEGPPFInterfaceSuite, kAEGPPFInterfaceSuiteVersion1, &servedSuite<AEGP_PFInterfaceSuite1>},
    {kAEGPStreamSuite, kAEGPStreamSuiteVersion2, &servedSuite<AEGP_StreamSuite2>},
    {kAEGPDynamicStreamSuite, kAEGPDynamicStreamSuiteVersion2, &servedSuite<AEGP_DynamicStreamSuite2>},
    {kAEGPEffectSuite, kAEGPEffectSuiteVersion2, &servedSuite<AEGP_EffectSuite2>},
};

// A name must match exactly and the version must be the one served; a StreamSuite request at
// version 1, for example, yields null and 1.
SPErr acquire(const char* name, int32 version, const void** suite) {
    *suite = nullptr;
    for (const ServedSuite& served : kServedSuites) {
        if (std::strcmp(name, served.name) == 0 && version == served.version) *suite = served.suite();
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

// Built during static initialisation and only read afterwards; the getters below hand out
// non-const pointers because the input record takes them so.
SPBasicSuite gBasicSuite = makeBasicSuite();
PF_UtilCallbacks gUtilCallbacks = makeUtilCallbacks();

}  // namespace

SPBasicSuite* inProcessBasicSuite() { return &gBasicSuite; }
PF_UtilCallbacks* inProcessUtilCallbacks() { return &gUtilCallbacks; }
