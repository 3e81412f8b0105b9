// A minimal OpenFX filter for testing the OFX test host itself: it copies
// the source into the render window, scaled by its one parameter, "gain".
// Built once correct (VELTRACE_OFX_PROBE_FAULT 0) and once per fault the
// host must catch: each shows that the host's check for it works.
//   1  an image fetched in render is never released
//   2  the row bytes of an image are read as a double
//   3  a row below the render window is written
//   4  instance changed calls a function no drawing effect needs (a key edit)
//   5  create instance writes a property only the host writes
//   6  render writes a row beyond the output image's top
#include <cstring>
#include <initializer_list>

#include <ofxCore.h>
#include <ofxImageEffect.h>
#include <ofxParam.h>
#include <ofxProperty.h>

#ifndef VELTRACE_OFX_PROBE_FAULT
// The default of 0 builds the variant with none of the guarded blocks compiled in; defining
// another value at build time selects one of the listed variants.
#define VELTRACE_OFX_PROBE_FAULT 0
#endif

namespace {

// Set by setHost before any action runs and read only by load; the three suite pointers below stay
// null until load fetches them, and every other action dereferences them without checking.
OfxHost* gHost = nullptr;
const OfxPropertySuiteV1* gProps = nullptr;
const OfxImageEffectSuiteV1* gEffects = nullptr;
const OfxParameterSuiteV1* gParams = nullptr;

void setHost(OfxHost* host) { gHost = host; }

// Fetches version 1 of each suite from the host; if any of the three is missing, the action
// reports kOfxStatErrMissingHostFeature instead of kOfxStatOK.
OfxStatus load() {
    gProps = static_cast<const OfxPropertySuiteV1*>(gHost->fetchSuite(gHost->host, kOfxPropertySuite, 1));
    gEffects = static_cast<const OfxImageEffectSuiteV1*>(gHost->fetchSuite(gHost->host, kOfxImageEffectSuite, 1));
    gParams = static_cast<const OfxParameterSuiteV1*>(gHost->fetchSuite(gHost->host, kOfxParameterSuite, 1));
    return gProps && gEffects && gParams ? kOfxStatOK : kOfxStatErrMissingHostFeature;
}

// Declares the label and restricts the effect to the filter context and 8-bit pixels. Each suite
// call returns kOfxStatOK (zero) on success, so the first nonzero status short-circuits the chain
// into kOfxStatFailed.
OfxStatus describe(OfxImageEffectHandle effect) {
    OfxPropertySetHandle props;
    if (gEffects->getPropertySet(effect, &props)) return kOfxStatFailed;
    const char* const contexts[] = {kOfxImageEffectContextFilter};
    const char* const depths[] = {kOfxBitDepthByte};
    if (gProps->propSetString(props, kOfxPropLabel, 0, "Probe") ||
        gProps->propSetStringN(props, kOfxImageEffectPropSupportedContexts, 1, contexts) ||
        gProps->propSetStringN(props, kOfxImageEffectPropSupportedPixelDepths, 1, depths)) {
        return kOfxStatFailed;
    }
    return kOfxStatOK;
}

// Defines both clips as RGBA and one double parameter, "gain", with default 1.0; render looks the
// parameter up by the same string, so the two names must stay equal.
OfxStatus describeInContext(OfxImageEffectHandle effect) {
    for (const char* name : {kOfxImageEffectSimpleSourceClipName, kOfxImageEffectOutputClipName}) {
        OfxPropertySetHandle clip;
        if (gEffects->clipDefine(effect, name, &clip) ||
            gProps->propSetString(clip, kOfxImageEffectPropSupportedComponents, 0, kOfxImageComponentRGBA)) {
            return kOfxStatFailed;
        }
    }
    OfxParamSetHandle params;
    OfxPropertySetHandle gain;
    if (gEffects->getParamSet(effect, &params) || gParams->paramDefine(params, kOfxParamTypeDouble, "gain", &gain) ||
        gProps->propSetDouble(gain, kOfxParamPropDefault, 0, 1.0)) {
        return kOfxStatFailed;
    }
    return kOfxStatOK;
}

struct Image {
    OfxPropertySetHandle handle = nullptr;
    unsigned char* data = nullptr;
    int bounds[4] = {};
    int rowBytes = 0;
    // Addresses pixel (x, y) in absolute image coordinates: rows count from bounds[1] and pixels
    // are 4 bytes wide. For bounds {10, 20, ...} and rowBytes 400, pixel(12, 23) is data + 3*400 +
    // 2*4 = data + 1208. The cast to long keeps the row offset from overflowing int, and nothing
    // checks that x and y lie inside bounds.
    unsigned char* pixel(int x, int y) const {
        return data + (y - bounds[1]) * static_cast<long>(rowBytes) + (x - bounds[0]) * 4;
    }
};

// Fetches the named clip's image at the given time and fills image. If a property read fails after
// the image was obtained, the function releases it itself, so on failure the caller holds nothing;
// on success the caller must release image->handle.
OfxStatus fetch(OfxImageEffectHandle effect, const char* clipName, double time, Image* image) {
    OfxImageClipHandle clip;
    if (gEffects->clipGetHandle(effect, clipName, &clip, nullptr) ||
        gEffects->clipGetImage(clip, time, nullptr, &image->handle)) {
        return kOfxStatFailed;
    }
#if VELTRACE_OFX_PROBE_FAULT == 2
    double rowBytes = 0;
    gProps->propGetDouble(image->handle, kOfxImagePropRowBytes, 0, &rowBytes);
#endif
    void* data = nullptr;
    if (gProps->propGetPointer(image->handle, kOfxImagePropData, 0, &data) ||
        gProps->propGetIntN(image->handle, kOfxImagePropBounds, 4, image->bounds) ||
        gProps->propGetInt(image->handle, kOfxImagePropRowBytes, 0, &image->rowBytes)) {
        gEffects->clipReleaseImage(image->handle);
        return kOfxStatFailed;
    }
    image->data = static_cast<unsigned char*>(data);
    return kOfxStatOK;
}

// Reads the time, the render window and gain at that time, fetches source and then output, and
// releases source if output cannot be fetched. The window's x2 and y2 are exclusive, and every
// pixel in it must lie within both images, because pixel() does no clipping.
OfxStatus render(OfxImageEffectHandle effect, OfxPropertySetHandle in) {
    double time = 0;
    int window[4];
    OfxParamSetHandle params;
    OfxParamHandle gainParam;
    double gain = 1;
    if (gProps->propGetDouble(in, kOfxPropTime, 0, &time) ||
        gProps->propGetIntN(in, kOfxImageEffectPropRenderWindow, 4, window) || gEffects->getParamSet(effect, &params) ||
        gParams->paramGetHandle(params, "gain", &gainParam, nullptr) ||
        gParams->paramGetValueAtTime(gainParam, time, &gain)) {
        return kOfxStatFailed;
    }
    Image source, output;
    if (fetch(effect, kOfxImageEffectSimpleSourceClipName, time, &source)) return kOfxStatFailed;
    if (fetch(effect, kOfxImageEffectOutputClipName, time, &output)) {
        gEffects->clipReleaseImage(source.handle);
        return kOfxStatFailed;
    }
    int y1 = window[1];
#if VELTRACE_OFX_PROBE_FAULT == 3
    if (y1 > output.bounds[1]) --y1;
#endif
    for (int y = y1; y < window[3]; ++y) {
        for (int x = window[0]; x < window[2]; ++x) {
            const unsigned char* s = source.pixel(x, y);
            unsigned char* o = output.pixel(x, y);
            for (int c = 0; c < 4; ++c) {
                // Gain scales colour only, and alpha is copied. For example, s = 200 with gain 1.5
                // gives 300 and is clamped to 255, gain -1 gives 0, and alpha 200 stays 200; the
                // cast truncates fractions.
                const double v = s[c] * (c == 3 ? 1.0 : gain);
                o[c] = static_cast<unsigned char>(v > 255 ? 255 : v < 0 ? 0 : v);
            }
        }
    }
#if VELTRACE_OFX_PROBE_FAULT == 6
    output.pixel(output.bounds[0], output.bounds[3])[0] = 1;
#endif
    OfxStatus status = kOfxStatOK;
#if VELTRACE_OFX_PROBE_FAULT != 1
    status = gEffects->clipReleaseImage(source.handle);
#endif
    // Output is released even when releasing source failed, so no image is left held; the first
    // nonzero status wins.
    const OfxStatus released = gEffects->clipReleaseImage(output.handle);
    return status ? status : released;
}

// Dispatches on the action string. Any action not handled here returns kOfxStatReplyDefault, so
// the host applies its own default behaviour. The handle is cast to an effect handle for every
// action, though load ignores it.
OfxStatus mainEntry(const char* action, const void* handle, OfxPropertySetHandle in, OfxPropertySetHandle) {
    OfxImageEffectHandle effect = static_cast<OfxImageEffectHandle>(const_cast<void*>(handle));
    if (std::strcmp(action, kOfxActionLoad) == 0) return load();
    if (std::strcmp(action, kOfxActionDescribe) == 0) return describe(effect);
    if (std::strcmp(action, kOfxImageEffectActionDescribeInContext) == 0) return describeInContext(effect);
    if (std::strcmp(action, kOfxImageEffectActionRender) == 0) return render(effect, in);
#if VELTRACE_OFX_PROBE_FAULT == 4
    if (std::strcmp(action, kOfxActionInstanceChanged) == 0) {
        OfxParamSetHandle params;
        OfxParamHandle gain;
        gEffects->getParamSet(effect, &params);
        gParams->paramGetHandle(params, "gain", &gain, nullptr);
        return gParams->paramDeleteAllKeys(gain);
    }
#endif
#if VELTRACE_OFX_PROBE_FAULT == 5
    if (std::strcmp(action, kOfxActionCreateInstance) == 0) {
        OfxPropertySetHandle props;
        gEffects->getPropertySet(effect, &props);
        return gProps->propSetDouble(props, kOfxImageEffectPropProjectSize, 0, 1.0);
    }
#endif
    return kOfxStatReplyDefault;
}

// Fields in order: the image effect API and its version 1, the identifier, plugin version 1.0,
// then the two entry points the host calls.
OfxPlugin gPlugin = {kOfxImageEffectPluginApi, 1, "org.veltrace.ofxprobe", 1, 0, setHost, mainEntry};

}  // namespace

extern "C" {
// Exported with C linkage and default visibility so the host can find both functions by name in
// the shared library.
__attribute__((visibility("default"))) int OfxGetNumberOfPlugins() { return 1; }
// Only index 0 exists; any other index yields null.
__attribute__((visibility("default"))) OfxPlugin* OfxGetPlugin(int nth) { return nth == 0 ? &gPlugin : nullptr; }
}
