/*
 * Handles the two OpenFX describe actions. describeEffect writes the effect's label, description,
 * grouping, version and capabilities from the identity record onto the descriptor's property set.
 * describeInContext checks the requested context, defines the clips it needs and hands the
 * parameter set to defineParams. Each failed host call throws OfxFailure instead of returning a
 * status.
 */
#include "ofx/effect_description.h"

#include <string>

#include "ofx/ofx_failure.h"
#include "ofx/param_definitions.h"
#include "resources/effect_identity.h"

namespace {

// Defines one clip on the descriptor as RGBA only, untiled and without access to other frames; the
// clip's name goes into each failure message, so a failing Output and a failing Source can be told
// apart.
void defineClip(const HostSuites& suites, OfxImageEffectHandle descriptor, const char* name) {
    OfxPropertySetHandle handle = nullptr;
    checkStatus(suites.effects->clipDefine(descriptor, name, &handle),
                (std::string("cannot define the clip ") + name).c_str());
    // A success status with a null handle still leaves nothing to write to, so it fails with a
    // bad-handle status.
    if (!handle) throw OfxFailure(kOfxStatErrBadHandle, std::string("no properties for the clip ") + name);
    const PropertySet clip(suites.props, handle);
    clip.setString(kOfxImageEffectPropSupportedComponents, kOfxImageComponentRGBA);
    clip.setInt(kOfxImageEffectPropSupportsTiles, 0);
    clip.setInt(kOfxImageEffectPropTemporalClipAccess, 0);
    // Fields come line-doubled to the full frame's height: the module draws
    // the same full frame for either field (nothing moves between them),
    // and the host keeps the field's lines.
    clip.setString(kOfxImageClipPropFieldExtraction, kOfxImageFieldDoubled);
}

}  // namespace

// These read the same identity record describeEffect uses, so the reported major and minor version
// match the described ones.
const char* effectIdentifier() { return kEffectIdentity.bundleIdentifier; }
unsigned int effectVersionMajor() { return kEffectIdentity.versionMajor; }
unsigned int effectVersionMinor() { return kEffectIdentity.versionMinor; }

void describeEffect(const HostSuites& suites, OfxImageEffectHandle descriptor) {
    const PropertySet props = effectProperties(suites, descriptor);
    props.setString(kOfxPropLabel, kEffectIdentity.name);
    props.setString(kOfxPropPluginDescription, kEffectIdentity.description);
    props.setString(kOfxImageEffectPluginPropGrouping, kEffectIdentity.category);
    // kOfxPropVersion has three elements, set one index at a time: 0 major, 1 minor, 2 patch.
    props.setInt(kOfxPropVersion, int(kEffectIdentity.versionMajor), 0);
    props.setInt(kOfxPropVersion, int(kEffectIdentity.versionMinor), 1);
    props.setInt(kOfxPropVersion, int(kEffectIdentity.versionPatch), 2);
    props.setString(kOfxPropVersionLabel, versionText(kEffectIdentity).c_str());
    // Indices 0 to 2 fill the multi-valued property; describeInContext accepts exactly these three
    // context names.
    props.setString(kOfxImageEffectPropSupportedContexts, kOfxImageEffectContextFilter, 0);
    props.setString(kOfxImageEffectPropSupportedContexts, kOfxImageEffectContextGenerator, 1);
    props.setString(kOfxImageEffectPropSupportedContexts, kOfxImageEffectContextGeneral, 2);
    props.setString(kOfxImageEffectPropSupportedPixelDepths, kOfxBitDepthByte, 0);
    props.setString(kOfxImageEffectPropSupportedPixelDepths, kOfxBitDepthShort, 1);
    props.setString(kOfxImageEffectPropSupportedPixelDepths, kOfxBitDepthFloat, 2);
    // Every render owns all it uses: any number may run at once, on one
    // instance or several.
    props.setString(kOfxImageEffectPluginRenderThreadSafety, kOfxImageEffectRenderFullySafe);
    // Zero: the host does not split a frame's render across threads for the plug-in.
    props.setInt(kOfxImageEffectPluginPropHostFrameThreading, 0);
    props.setInt(kOfxImageEffectPluginPropSingleInstance, 0);
    // The frame is drawn whole from the parameters: no tiles; render scales
    // become the module's downsample.
    props.setInt(kOfxImageEffectPropSupportsTiles, 0);
    // One: the host may render at any render scale; moduleScaleOf turns the scale into the
    // module's downsample.
    props.setInt(kOfxImageEffectPropSupportsMultiResolution, 1);
    props.setInt(kOfxImageEffectPropTemporalClipAccess, 0);
    props.setInt(kOfxImageEffectPluginPropFieldRenderTwiceAlways, 0);
    props.setInt(kOfxImageEffectPropSupportsMultipleClipDepths, 0);
    props.setInt(kOfxImageEffectPropSupportsMultipleClipPARs, 0);
}

// A generator gets only the Output clip, while filter and general also get Source; every accepted
// context gets the same parameters.
void describeInContext(const HostSuites& suites, OfxImageEffectHandle descriptor, const PropertySet& inArgs) {
    const std::string context = inArgs.getString(kOfxImageEffectPropContext);
    const bool generator = context == kOfxImageEffectContextGenerator;
    if (!generator && context != kOfxImageEffectContextFilter && context != kOfxImageEffectContextGeneral) {
        throw OfxFailure(kOfxStatErrUnsupported, "the effect has no context " + context);
    }
    defineClip(suites, descriptor, kOfxImageEffectOutputClipName);
    if (!generator) defineClip(suites, descriptor, kOfxImageEffectSimpleSourceClipName);
    OfxParamSetHandle paramSet = nullptr;
    checkStatus(suites.effects->getParamSet(descriptor, &paramSet), "cannot get the effect's parameters");
    defineParams(suites, paramSet);
}
