/*
 * Creates, finds and frees the per-instance data, keeping a raw pointer to it in the instance's
 * kOfxPropInstanceData property so later actions on the same handle recover it. createInstanceData
 * must run before instanceData, and destroyInstanceData ends the data's life.
 */
#include "ofx/instance_data.h"

#include <string>

#include "ofx/ofx_failure.h"
#include "ofx/property_set.h"

namespace {

// A call that succeeds but yields no handle counts as a bad handle.
OfxImageClipHandle clipOf(const HostSuites& suites, OfxImageEffectHandle instance, const char* name) {
    OfxImageClipHandle clip = nullptr;
    checkStatus(suites.effects->clipGetHandle(instance, name, &clip, nullptr),
                (std::string("no clip ") + name).c_str());
    if (!clip) throw OfxFailure(kOfxStatErrBadHandle, std::string("no clip ") + name);
    return clip;
}

}  // namespace

void createInstanceData(const HostSuites& suites, OfxImageEffectHandle instance) {
    const PropertySet props = effectProperties(suites, instance);
    auto data = std::make_unique<InstanceData>();
    data->output = clipOf(suites, instance, kOfxImageEffectOutputClipName);
    // The generator context has no Source clip, so source stays null there.
    if (props.getString(kOfxImageEffectPropContext) != kOfxImageEffectContextGenerator) {
        data->source = clipOf(suites, instance, kOfxImageEffectSimpleSourceClipName);
    }
    data->params = fetchParamHandles(suites, instance);
    // -1 never equals the 0 or 1 writeSecrets computes, so its first pass writes every control's
    // secret flag.
    data->shownSecret.fill(-1);
    // If this throws, the unique_ptr still frees the data; ownership passes to the instance only
    // after the property holds the pointer.
    props.setPointer(kOfxPropInstanceData, data.get());
    data.release();  // the instance owns it until destroyInstanceData
}

InstanceData& instanceData(const HostSuites& suites, OfxImageEffectHandle instance) {
    auto* data = static_cast<InstanceData*>(effectProperties(suites, instance).getPointer(kOfxPropInstanceData));
    if (!data) throw OfxFailure(kOfxStatErrBadHandle, "an instance the plug-in did not make");
    return *data;
}

void destroyInstanceData(const HostSuites& suites, OfxImageEffectHandle instance) {
    const PropertySet props = effectProperties(suites, instance);
    // Adopting the pointer frees the data when this returns; a null pointer frees nothing.
    std::unique_ptr<InstanceData> data(static_cast<InstanceData*>(props.getPointer(kOfxPropInstanceData)));
    props.setPointer(kOfxPropInstanceData, nullptr);
}
