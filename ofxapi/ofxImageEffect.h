// Image effects: the plug-in API name, the effect, clip and image-memory
// handles, the image effect suite, the image effect actions, contexts, clip
// names, pixel formats and the properties of effects, clips, images and the
// actions' arguments. Laid out as the published headers lay them out;
// checked in ofxsupport/ofx_abi_check.cpp.
//
// Coordinates: canonical coordinates have their origin at the bottom left,
// y up, in pixels of the full-resolution, square-pixel frame; pixel
// coordinates are canonical times the render scale (and divided by the
// pixel aspect ratio in x). Image rows run bottom-up: pixel (x, y) is at
// data + (y - bounds.y1) * rowBytes + (x - bounds.x1) * bytesPerPixel, and
// rowBytes may be negative or padded.
#pragma once

#include <stddef.h>

#include "ofxCore.h"
#include "ofxParam.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct OfxImageEffectStruct* OfxImageEffectHandle;
typedef struct OfxImageClipStruct* OfxImageClipHandle;
typedef struct OfxImageMemoryStruct* OfxImageMemoryHandle;

// OfxPlugin::pluginApi and apiVersion of an image effect.
#define kOfxImageEffectPluginApi "OfxImageEffectPluginAPI"
#define kOfxImageEffectPluginApiVersion 1

#define kOfxImageEffectSuite "OfxImageEffectSuite"

// An image in a format the plug-in cannot take.
#define kOfxStatErrImageFormat 1000

// ---- image effect actions ----
// inArgs: kOfxImageEffectPropContext; defines the clips and parameters.
#define kOfxImageEffectActionDescribeInContext "OfxImageEffectActionDescribeInContext"
// inArgs: time, field, render window (pixels), render scale, ...
#define kOfxImageEffectActionRender "OfxImageEffectActionRender"
// inArgs: time, render scale; outArgs: kOfxImageEffectPropRegionOfDefinition.
#define kOfxImageEffectActionGetRegionOfDefinition "OfxImageEffectActionGetRegionOfDefinition"
// inArgs: time, render scale, kOfxImageEffectPropRegionOfInterest; outArgs:
// one region per input clip.
#define kOfxImageEffectActionGetRegionsOfInterest "OfxImageEffectActionGetRegionsOfInterest"
// kOfxStatOK: the host copies the clip outArgs names, at the outArgs time.
#define kOfxImageEffectActionIsIdentity "OfxImageEffectActionIsIdentity"
// outArgs: premultiplication, frame rate, field order, per-clip components,
// depth and pixel aspect ratio.
#define kOfxImageEffectActionGetClipPreferences "OfxImageEffectActionGetClipPreferences"
#define kOfxImageEffectActionBeginSequenceRender "OfxImageEffectActionBeginSequenceRender"
#define kOfxImageEffectActionEndSequenceRender "OfxImageEffectActionEndSequenceRender"
#define kOfxImageEffectActionGetFramesNeeded "OfxImageEffectActionGetFramesNeeded"
#define kOfxImageEffectActionGetTimeDomain "OfxImageEffectActionGetTimeDomain"  // general context only

// ---- object types (kOfxPropType) ----
#define kOfxTypeImageEffectHost "OfxTypeImageEffectHost"
#define kOfxTypeImageEffect "OfxTypeImageEffect"
#define kOfxTypeImageEffectInstance "OfxTypeImageEffectInstance"
#define kOfxTypeClip "OfxTypeClip"
#define kOfxTypeImage "OfxTypeImage"

// ---- contexts ----
// Filter: a mandatory input Source, other inputs optional. Generator: no
// mandatory input. Every context has one output, Output.
#define kOfxImageEffectContextFilter "OfxImageEffectContextFilter"
#define kOfxImageEffectContextGenerator "OfxImageEffectContextGenerator"
#define kOfxImageEffectContextGeneral "OfxImageEffectContextGeneral"
#define kOfxImageEffectContextTransition "OfxImageEffectContextTransition"
#define kOfxImageEffectContextPaint "OfxImageEffectContextPaint"
#define kOfxImageEffectContextRetimer "OfxImageEffectContextRetimer"

// ---- clip and parameter names fixed by the contexts ----
#define kOfxImageEffectOutputClipName "Output"
#define kOfxImageEffectSimpleSourceClipName "Source"
#define kOfxImageEffectTransitionSourceFromClipName "SourceFrom"
#define kOfxImageEffectTransitionSourceToClipName "SourceTo"
#define kOfxImageEffectTransitionParamName "Transition"
#define kOfxImageEffectRetimerParamName "SourceTime"

// ---- pixel depths: 8-bit and 16-bit unsigned, 16-bit and 32-bit float ----
#define kOfxBitDepthNone "OfxBitDepthNone"
#define kOfxBitDepthByte "OfxBitDepthByte"
#define kOfxBitDepthShort "OfxBitDepthShort"
#define kOfxBitDepthHalf "OfxBitDepthHalf"
#define kOfxBitDepthFloat "OfxBitDepthFloat"

// ---- components, interleaved in R, G, B, A order ----
#define kOfxImageComponentNone "OfxImageComponentNone"
#define kOfxImageComponentRGBA "OfxImageComponentRGBA"
#define kOfxImageComponentRGB "OfxImageComponentRGB"
#define kOfxImageComponentAlpha "OfxImageComponentAlpha"

// ---- premultiplication ----
#define kOfxImageOpaque "OfxImageOpaque"
#define kOfxImagePreMultiplied "OfxImageAlphaPremultiplied"
#define kOfxImageUnPreMultiplied "OfxImageAlphaUnPremultiplied"

// ---- fields ----
#define kOfxImageFieldNone "OfxFieldNone"
#define kOfxImageFieldBoth "OfxFieldBoth"
#define kOfxImageFieldLower "OfxFieldLower"
#define kOfxImageFieldUpper "OfxFieldUpper"
#define kOfxImageFieldSingle "OfxFieldSingle"
#define kOfxImageFieldDoubled "OfxFieldDoubled"

// ---- render thread safety ----
#define kOfxImageEffectRenderUnsafe "OfxImageEffectRenderUnsafe"
#define kOfxImageEffectRenderInstanceSafe "OfxImageEffectRenderInstanceSafe"
#define kOfxImageEffectRenderFullySafe "OfxImageEffectRenderFullySafe"

// ---- the host's native origin (these strings keep their k) ----
#define kOfxHostNativeOriginBottomLeft "kOfxImageEffectHostPropNativeOriginBottomLeft"
#define kOfxHostNativeOriginTopLeft "kOfxImageEffectHostPropNativeOriginTopLeft"
#define kOfxHostNativeOriginCenter "kOfxImageEffectHostPropNativeOriginCenter"

// ---- effect descriptor properties (the plug-in sets them) ----
// "bool" is an int, 0 or 1; "enum" a string from the values listed above.
#define kOfxImageEffectPluginPropGrouping "OfxImageEffectPluginPropGrouping"                              // string
#define kOfxImageEffectPropSupportedContexts "OfxImageEffectPropSupportedContexts"                        // enum x N
#define kOfxImageEffectPropSupportedPixelDepths "OfxImageEffectPropSupportedPixelDepths"                  // enum x N
#define kOfxImageEffectPluginRenderThreadSafety "OfxImageEffectPluginRenderThreadSafety"                  // enum
#define kOfxImageEffectPluginPropHostFrameThreading "OfxImageEffectPluginPropHostFrameThreading"          // bool
#define kOfxImageEffectPropSupportsTiles "OfxImageEffectPropSupportsTiles"                                // bool
#define kOfxImageEffectPropSupportsMultiResolution "OfxImageEffectPropSupportsMultiResolution"            // bool
#define kOfxImageEffectPluginPropSingleInstance "OfxImageEffectPluginPropSingleInstance"                  // bool
#define kOfxImageEffectPropTemporalClipAccess "OfxImageEffectPropTemporalClipAccess"                      // bool
#define kOfxImageEffectPluginPropFieldRenderTwiceAlways "OfxImageEffectPluginPropFieldRenderTwiceAlways"  // bool
#define kOfxImageEffectPropSupportsMultipleClipDepths "OfxImageEffectPropMultipleClipDepths"              // bool
#define kOfxImageEffectPropSupportsMultipleClipPARs "OfxImageEffectPropSupportsMultipleClipPARs"          // bool
#define kOfxImageEffectPropClipPreferencesSlaveParam "OfxImageEffectPropClipPreferencesSlaveParam"        // string x N
#define kOfxImageEffectPluginPropOverlayInteractV1 "OfxImageEffectPluginPropOverlayInteractV1"            // pointer

// ---- host properties ----
#define kOfxImageEffectHostPropIsBackground "OfxImageEffectHostPropIsBackground"  // bool
#define kOfxImageEffectPropSupportsOverlays "OfxImageEffectPropSupportsOverlays"  // bool
#define kOfxImageEffectHostPropNativeOrigin "OfxImageEffectHostPropNativeOrigin"  // enum, optional

// ---- effect instance properties (the host sets them) ----
#define kOfxImageEffectPropContext "OfxImageEffectPropContext"                                    // enum
#define kOfxImageEffectPropProjectSize "OfxImageEffectPropProjectSize"                            // double x 2
#define kOfxImageEffectPropProjectOffset "OfxImageEffectPropProjectOffset"                        // double x 2
#define kOfxImageEffectPropProjectExtent "OfxImageEffectPropProjectExtent"                        // double x 2
#define kOfxImageEffectPropProjectPixelAspectRatio "OfxImageEffectPropPixelAspectRatio"           // double
#define kOfxImageEffectInstancePropEffectDuration "OfxImageEffectInstancePropEffectDuration"      // double
#define kOfxImageEffectInstancePropSequentialRender "OfxImageEffectInstancePropSequentialRender"  // bool

// ---- clip properties (the plug-in sets a descriptor's, the host an instance's) ----
#define kOfxImageEffectPropSupportedComponents "OfxImageEffectPropSupportedComponents"  // enum x N
#define kOfxImageClipPropOptional "OfxImageClipPropOptional"                            // bool
#define kOfxImageClipPropIsMask "OfxImageClipPropIsMask"                                // bool
#define kOfxImageClipPropFieldExtraction "OfxImageClipPropFieldExtraction"              // enum
#define kOfxImageEffectPropPixelDepth "OfxImageEffectPropPixelDepth"                    // enum
#define kOfxImageEffectPropComponents "OfxImageEffectPropComponents"                    // enum
#define kOfxImageClipPropUnmappedPixelDepth "OfxImageClipPropUnmappedPixelDepth"        // enum
#define kOfxImageClipPropUnmappedComponents "OfxImageClipPropUnmappedComponents"        // enum
#define kOfxImageEffectPropPreMultiplication "OfxImageEffectPropPreMultiplication"      // enum
#define kOfxImageEffectPropFrameRate "OfxImageEffectPropFrameRate"                      // double
#define kOfxImageEffectPropFrameRange "OfxImageEffectPropFrameRange"                    // double x 2
#define kOfxImageClipPropConnected "OfxImageClipPropConnected"                          // bool
#define kOfxImageClipPropFieldOrder "OfxImageClipPropFieldOrder"                        // enum
#define kOfxImageClipPropContinuousSamples "OfxImageClipPropContinuousSamples"          // bool

// ---- image properties (on what clipGetImage returns; pixel coordinates) ----
#define kOfxImagePropData "OfxImagePropData"                              // pointer: pixel (bounds.x1, bounds.y1)
#define kOfxImagePropBounds "OfxImagePropBounds"                          // int x 4: the pixels held
#define kOfxImagePropRegionOfDefinition "OfxImagePropRegionOfDefinition"  // int x 4
#define kOfxImagePropRowBytes "OfxImagePropRowBytes"                      // int, may be negative
#define kOfxImagePropPixelAspectRatio "OfxImagePropPixelAspectRatio"      // double
#define kOfxImagePropField "OfxImagePropField"                            // enum
#define kOfxImagePropUniqueIdentifier "OfxImagePropUniqueIdentifier"      // string

// ---- action arguments ----
#define kOfxImageEffectPropFieldToRender "OfxImageEffectPropFieldToRender"  // enum
#define kOfxImageEffectPropRenderWindow "OfxImageEffectPropRenderWindow"    // int x 4, pixels, half-open
#define kOfxImageEffectPropRenderScale "OfxImageEffectPropRenderScale"      // double x 2
#define kOfxImageEffectPropSequentialRenderStatus "OfxImageEffectPropSequentialRenderStatus"    // bool
#define kOfxImageEffectPropInteractiveRenderStatus "OfxImageEffectPropInteractiveRenderStatus"  // bool
#define kOfxImageEffectPropRenderQualityDraft "OfxImageEffectPropRenderQualityDraft"            // bool
#define kOfxImageEffectPropThumbnailRender "OfxImageEffectPropThumbnailRender"        // enum, "false" or "true"
#define kOfxImageEffectPropRegionOfDefinition "OfxImageEffectPropRegionOfDefinition"  // double x 4, canonical
#define kOfxImageEffectPropRegionOfInterest "OfxImageEffectPropRegionOfInterest"      // double x 4, canonical
#define kOfxImageEffectPropFrameStep "OfxImageEffectPropFrameStep"                    // double

// Every function returns kOfxStatOK or an error status (abort excepted).
typedef struct OfxImageEffectSuiteV1 {
    // The effect's (descriptor's or instance's) own property set.
    OfxStatus (*getPropertySet)(OfxImageEffectHandle imageEffect, OfxPropertySetHandle* propHandle);
    OfxStatus (*getParamSet)(OfxImageEffectHandle imageEffect, OfxParamSetHandle* paramSet);
    // While describing in a context: defines a clip and hands back its
    // descriptor's property set.
    OfxStatus (*clipDefine)(OfxImageEffectHandle imageEffect, const char* name, OfxPropertySetHandle* propertySet);
    OfxStatus (*clipGetHandle)(OfxImageEffectHandle imageEffect, const char* name, OfxImageClipHandle* clip,
                               OfxPropertySetHandle* propertySet);
    OfxStatus (*clipGetPropertySet)(OfxImageClipHandle clip, OfxPropertySetHandle* propHandle);
    // The clip's image at `time` (the whole region the host chooses when
    // `region` is NULL), as a property set the caller must release with
    // clipReleaseImage. Fails when the clip has no image there.
    OfxStatus (*clipGetImage)(OfxImageClipHandle clip, OfxTime time, const OfxRectD* region,
                              OfxPropertySetHandle* imageHandle);
    OfxStatus (*clipReleaseImage)(OfxPropertySetHandle imageHandle);
    OfxStatus (*clipGetRegionOfDefinition)(OfxImageClipHandle clip, OfxTime time, OfxRectD* bounds);
    // Nonzero when the host wants the current render given up.
    int (*abort)(OfxImageEffectHandle imageEffect);
    // Image-sized memory the host manages: allocate, free, and lock to get
    // its address (unlock lets the host move it).
    OfxStatus (*imageMemoryAlloc)(OfxImageEffectHandle instanceHandle, size_t nBytes,
                                  OfxImageMemoryHandle* memoryHandle);
    OfxStatus (*imageMemoryFree)(OfxImageMemoryHandle memoryHandle);
    OfxStatus (*imageMemoryLock)(OfxImageMemoryHandle memoryHandle, void** returnedPtr);
    OfxStatus (*imageMemoryUnlock)(OfxImageMemoryHandle memoryHandle);
} OfxImageEffectSuiteV1;

#ifdef __cplusplus
}
#endif
