/*
 * Gives, for a property name, the type and number of values the interface assigns it. It draws
 * these from a fixed table of exact names and a short table of prefixes for properties that carry
 * a clip's name. propertyFact searches the exact table first and the prefixes second, so a listed
 * name is never answered by a prefix. propertyTypeName turns a type into the word used in fault
 * reports. Both tables are constexpr and read-only, and each lookup is a linear scan.
 */
#include "ofxtesthost/property_facts.h"

#include <array>
#include <cstring>

#include "ofxsupport/ofx_sdk.h"

namespace {

using enum PropertyType;

// Every property the interface names with its type and number of values
// (0: any number). Booleans are ints; enums are strings.
constexpr std::array kFacts = {
    PropertyFact{kOfxImageClipPropConnected, kInt, 1},
    PropertyFact{kOfxImageClipPropContinuousSamples, kInt, 1},
    PropertyFact{kOfxImageClipPropFieldExtraction, kString, 1},
    PropertyFact{kOfxImageClipPropFieldOrder, kString, 1},
    PropertyFact{kOfxImageClipPropIsMask, kInt, 1},
    PropertyFact{kOfxImageClipPropOptional, kInt, 1},
    PropertyFact{kOfxImageClipPropUnmappedComponents, kString, 1},
    PropertyFact{kOfxImageClipPropUnmappedPixelDepth, kString, 1},
    PropertyFact{kOfxImageEffectHostPropIsBackground, kInt, 1},
    PropertyFact{kOfxImageEffectHostPropNativeOrigin, kString, 1},
    PropertyFact{kOfxImageEffectInstancePropEffectDuration, kDouble, 1},
    PropertyFact{kOfxImageEffectInstancePropSequentialRender, kInt, 1},
    PropertyFact{kOfxImageEffectPluginPropFieldRenderTwiceAlways, kInt, 1},
    PropertyFact{kOfxImageEffectPluginPropGrouping, kString, 1},
    PropertyFact{kOfxImageEffectPluginPropHostFrameThreading, kInt, 1},
    PropertyFact{kOfxImageEffectPluginPropOverlayInteractV1, kPointer, 1},
    PropertyFact{kOfxImageEffectPluginPropSingleInstance, kInt, 1},
    PropertyFact{kOfxImageEffectPluginRenderThreadSafety, kString, 1},
    PropertyFact{kOfxImageEffectPropClipPreferencesSlaveParam, kString, 0},
    PropertyFact{kOfxImageEffectPropComponents, kString, 1},
    PropertyFact{kOfxImageEffectPropContext, kString, 1},
    PropertyFact{kOfxImageEffectPropFieldToRender, kString, 1},
    PropertyFact{kOfxImageEffectPropFrameRange, kDouble, 2},
    PropertyFact{kOfxImageEffectPropFrameRate, kDouble, 1},
    PropertyFact{kOfxImageEffectPropFrameStep, kDouble, 1},
    PropertyFact{kOfxImageEffectPropInteractiveRenderStatus, kInt, 1},
    PropertyFact{kOfxImageEffectPropSupportsMultipleClipDepths, kInt, 1},
    PropertyFact{kOfxImageEffectPropProjectPixelAspectRatio, kDouble, 1},
    PropertyFact{kOfxImageEffectPropPixelDepth, kString, 1},
    PropertyFact{kOfxImageEffectPropPreMultiplication, kString, 1},
    PropertyFact{kOfxImageEffectPropProjectExtent, kDouble, 2},
    PropertyFact{kOfxImageEffectPropProjectOffset, kDouble, 2},
    PropertyFact{kOfxImageEffectPropProjectSize, kDouble, 2},
    PropertyFact{kOfxImageEffectPropRegionOfDefinition, kDouble, 4},
    PropertyFact{kOfxImageEffectPropRegionOfInterest, kDouble, 4},
    PropertyFact{kOfxImageEffectPropRenderQualityDraft, kInt, 1},
    PropertyFact{kOfxImageEffectPropRenderScale, kDouble, 2},
    PropertyFact{kOfxImageEffectPropRenderWindow, kInt, 4},
    PropertyFact{kOfxImageEffectPropSequentialRenderStatus, kInt, 1},
    PropertyFact{kOfxImageEffectPropSupportedComponents, kString, 0},
    PropertyFact{kOfxImageEffectPropSupportedContexts, kString, 0},
    PropertyFact{kOfxImageEffectPropSupportedPixelDepths, kString, 0},
    PropertyFact{kOfxImageEffectPropSupportsMultiResolution, kInt, 1},
    PropertyFact{kOfxImageEffectPropSupportsMultipleClipPARs, kInt, 1},
    PropertyFact{kOfxImageEffectPropSupportsOverlays, kInt, 1},
    PropertyFact{kOfxImageEffectPropSupportsTiles, kInt, 1},
    PropertyFact{kOfxImageEffectPropTemporalClipAccess, kInt, 1},
    PropertyFact{kOfxImageEffectPropThumbnailRender, kString, 1},
    PropertyFact{kOfxImagePropBounds, kInt, 4},
    PropertyFact{kOfxImagePropData, kPointer, 1},
    PropertyFact{kOfxImagePropField, kString, 1},
    PropertyFact{kOfxImagePropPixelAspectRatio, kDouble, 1},
    PropertyFact{kOfxImagePropRegionOfDefinition, kInt, 4},
    PropertyFact{kOfxImagePropRowBytes, kInt, 1},
    PropertyFact{kOfxImagePropUniqueIdentifier, kString, 1},
    PropertyFact{kOfxParamHostPropMaxPages, kInt, 1},
    PropertyFact{kOfxParamHostPropMaxParameters, kInt, 1},
    PropertyFact{kOfxParamHostPropSupportsCustomInteract, kInt, 1},
    PropertyFact{kOfxParamHostPropSupportsStrChoice, kInt, 1},
    PropertyFact{kOfxParamPropAnimates, kInt, 1},
    PropertyFact{kOfxParamPropCacheInvalidation, kString, 1},
    PropertyFact{kOfxParamPropCanUndo, kInt, 1},
    PropertyFact{kOfxParamPropChoiceOption, kString, 0},
    PropertyFact{kOfxParamPropChoiceOrder, kInt, 0},
    PropertyFact{kOfxParamPropDataPtr, kPointer, 1},
    PropertyFact{kOfxParamPropDefault, kParamValue, 0},
    PropertyFact{kOfxParamPropDefaultCoordinateSystem, kString, 1},
    PropertyFact{kOfxParamPropDigits, kInt, 1},
    PropertyFact{kOfxParamPropDimensionLabel, kString, 1},
    PropertyFact{kOfxParamPropDisplayMax, kParamValue, 0},
    PropertyFact{kOfxParamPropDisplayMin, kParamValue, 0},
    PropertyFact{kOfxParamPropDoubleType, kString, 1},
    PropertyFact{kOfxParamPropEnabled, kInt, 1},
    PropertyFact{kOfxParamPropEvaluateOnChange, kInt, 1},
    PropertyFact{kOfxParamPropGroupOpen, kInt, 1},
    PropertyFact{kOfxParamPropHasHostOverlayHandle, kInt, 1},
    PropertyFact{kOfxParamPropHint, kString, 1},
    PropertyFact{kOfxParamPropIncrement, kDouble, 1},
    PropertyFact{kOfxParamPropIsAnimating, kInt, 1},
    PropertyFact{kOfxParamPropMax, kParamValue, 0},
    PropertyFact{kOfxParamPropMin, kParamValue, 0},
    PropertyFact{kOfxParamPropPageChild, kString, 0},
    PropertyFact{kOfxParamPropParent, kString, 1},
    PropertyFact{kOfxParamPropPersistant, kInt, 1},
    PropertyFact{kOfxParamPropPluginMayWrite, kInt, 1},
    PropertyFact{kOfxParamPropScriptName, kString, 1},
    PropertyFact{kOfxParamPropSecret, kInt, 1},
    PropertyFact{kOfxParamPropStringMode, kString, 1},
    PropertyFact{kOfxParamPropType, kString, 1},
    PropertyFact{kOfxPluginPropFilePath, kString, 1},
    PropertyFact{kOfxPluginPropParamPageOrder, kString, 0},
    PropertyFact{kOfxPropAPIVersion, kInt, 0},
    PropertyFact{kOfxPropChangeReason, kString, 1},
    PropertyFact{kOfxPropIcon, kString, 2},
    PropertyFact{kOfxPropInstanceData, kPointer, 1},
    PropertyFact{kOfxPropIsInteractive, kInt, 1},
    PropertyFact{kOfxPropLabel, kString, 1},
    PropertyFact{kOfxPropLongLabel, kString, 1},
    PropertyFact{kOfxPropName, kString, 1},
    PropertyFact{kOfxPropPluginDescription, kString, 1},
    PropertyFact{kOfxPropShortLabel, kString, 1},
    PropertyFact{kOfxPropTime, kDouble, 1},
    PropertyFact{kOfxPropType, kString, 1},
    PropertyFact{kOfxPropVersion, kInt, 0},
    PropertyFact{kOfxPropVersionLabel, kString, 1},
    PropertyFact{kOfxParamPropUseHostOverlayHandle, kInt, 1},
};

// The properties of clip preferences and regions of interest carry the
// clip's name after their own.
struct ClipProperty {
    // Compared against the start of a name; the clip's name follows it, which is why each prefix
    // ends with an underscore.
    const char* prefix;
    PropertyType type;
    // Number of values as in PropertyFact, 0 meaning any number; the per-clip frame range is left
    // open this way.
    int dimension;
};
// An entry matches any name that begins with its prefix and has at least one more character; what
// follows the prefix is not checked against any clip.
constexpr ClipProperty kPerClip[] = {
    {"OfxImageClipPropComponents_", kString, 1},
    {"OfxImageClipPropDepth_", kString, 1},
    {"OfxImageClipPropPAR_", kDouble, 1},
    {"OfxImageClipPropRoI_", kDouble, 4},
    {"OfxImageClipPropFrameRange_", kDouble, 0},
};

}  // namespace

// Linear search, exact names before prefixes; an exact match returns the table's entry as it
// stands, including its own name pointer.
std::optional<PropertyFact> propertyFact(std::string_view name) {
    for (const PropertyFact& fact : kFacts) {
        // Compares the whole name, case-sensitively, against the table's C string.
        if (name == fact.name) return fact;
    }
    for (const ClipProperty& clip : kPerClip) {
        // n counts the prefix's characters without the terminator, e.g. 22 for
        // "OfxImageClipPropDepth_".
        const std::size_t n = std::strlen(clip.prefix);
        // The strict length test rejects the bare prefix: "OfxImageClipPropDepth_" alone (22
        // characters, not more than 22) finds nothing, while "OfxImageClipPropDepth_Source"
        // matches. The fact returned names the prefix, not the full name passed in.
        if (name.size() > n && name.substr(0, n) == clip.prefix) return PropertyFact{clip.prefix, clip.type, clip.dimension};
    }
    // A name in neither table has no facts; PropertySet then judges type by what it already holds
    // and leaves the index unbounded above.
    return std::nullopt;
}

// Every enumerator has a case; the trailing return covers a value outside the enumeration, such as
// one made by a cast.
const char* propertyTypeName(PropertyType type) {
    switch (type) {
        case kInt: return "int";
        case kDouble: return "double";
        case kString: return "string";
        case kPointer: return "pointer";
        case kParamValue: return "the parameter's value type";
    }
    return "?";
}
