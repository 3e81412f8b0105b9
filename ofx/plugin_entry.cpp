// The OpenFX entry points of the plug-in binary: the one effect's record,
// the host record it receives, and the main entry that answers every
// action. The main entry is the one exception firewall: a failure thrown
// inside becomes the status the host gets (with a message where the host
// has a message suite), and nothing crosses the C boundary.
#include <cstring>
#include <new>
#include <string>

#include "ofx/controls_sync.h"
#include "ofx/effect_description.h"
#include "ofx/host_suites.h"
#include "ofx/instance_data.h"
#include "ofx/ofx_failure.h"
#include "ofx/property_set.h"
#include "ofx/render_action.h"

// The standard's export macro adds no visibility on Linux, where everything
// else of the binary is hidden: the entry points say so themselves.
#if defined(_WIN32)
#define VELTRACE_OFX_EXPORT extern "C" __declspec(dllexport)
#else
#define VELTRACE_OFX_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

bool is(const char* action, const char* name) { return std::strcmp(action, name) == 0; }

PropertySet args(const HostSuites& suites, OfxPropertySetHandle handle) {
    if (!handle) throw OfxFailure(kOfxStatErrBadHandle, "an action without its arguments");
    return PropertySet(suites.props, handle);
}

OfxStatus instanceAction(const char* action, OfxImageEffectHandle effect, OfxPropertySetHandle inArgs,
                         OfxPropertySetHandle outArgs) {
    const HostSuites& suites = hostSuites();
    if (is(action, kOfxActionCreateInstance)) {
        createInstanceData(suites, effect);
        try {
            showNewInstanceControls(suites, effect, instanceData(suites, effect));
        } catch (...) {
            destroyInstanceData(suites, effect);  // the host destroys no instance it could not create
            throw;
        }
        return kOfxStatOK;
    }
    if (is(action, kOfxActionDestroyInstance)) {
        destroyInstanceData(suites, effect);
        return kOfxStatOK;
    }
    if (is(action, kOfxImageEffectActionRender)) {
        renderFrameAction(suites, instanceData(suites, effect), args(suites, inArgs));
        return kOfxStatOK;
    }
    if (is(action, kOfxActionInstanceChanged)) {
        const PropertySet in = args(suites, inArgs);
        if (in.getString(kOfxPropType) != kOfxTypeParameter) return kOfxStatReplyDefault;
        const std::string reason = in.getString(kOfxPropChangeReason);
        const OfxTime time = in.getDouble(kOfxPropTime);
        // The plug-in's own edits (a swap, Curvature brought into range)
        // are outcomes of the rules already applied.
        if (reason == kOfxChangeUserEdited) {
            userChangedControl(suites, effect, instanceData(suites, effect), in.getString(kOfxPropName), time);
        } else if (reason == kOfxChangeTime) {
            timeChangedControls(suites, effect, instanceData(suites, effect), time);
        }
        return kOfxStatOK;
    }
    if (is(action, kOfxActionBeginInstanceChanged) || is(action, kOfxActionEndInstanceChanged)) {
        return kOfxStatOK;  // each change is handled on its own
    }
    if (is(action, kOfxImageEffectActionGetClipPreferences)) {
        // The module draws straight colour and composites in straight
        // alpha: saying so keeps the output's bytes the module's.
        args(suites, outArgs).setString(kOfxImageEffectPropPreMultiplication, kOfxImageUnPreMultiplied);
        return kOfxStatOK;
    }
    return kOfxStatReplyDefault;
}

OfxStatus dispatch(const char* action, const void* handle, OfxPropertySetHandle inArgs, OfxPropertySetHandle outArgs) {
    if (!action) return kOfxStatErrBadHandle;
    if (is(action, kOfxActionLoad)) {
        loadHostSuites();
        return kOfxStatOK;
    }
    if (is(action, kOfxActionUnload)) {
        unloadHostSuites();
        return kOfxStatOK;
    }
    auto* effect = static_cast<OfxImageEffectHandle>(const_cast<void*>(handle));
    if (!effect) return kOfxStatErrBadHandle;
    if (is(action, kOfxActionDescribe)) {
        describeEffect(hostSuites(), effect);
        return kOfxStatOK;
    }
    if (is(action, kOfxImageEffectActionDescribeInContext)) {
        describeInContext(hostSuites(), effect, args(hostSuites(), inArgs));
        return kOfxStatOK;
    }
    return instanceAction(action, effect, inArgs, outArgs);
}

// Tells the user why an action failed, where the host can show it. The
// message's own status changes nothing: the action fails either way.
void tellUser(const void* handle, const char* what) noexcept {
    const OfxMessageSuiteV1* message = messageSuite();
    if (message && handle) {
        static_cast<void>(message->message(const_cast<void*>(handle), kOfxMessageError, "veltrace.failure",
                                           "Veltrace: %s", what));
    }
}

OfxStatus mainEntry(const char* action, const void* handle, OfxPropertySetHandle inArgs,
                    OfxPropertySetHandle outArgs) noexcept {
    try {
        return dispatch(action, handle, inArgs, outArgs);
    } catch (const OfxFailure& failure) {
        tellUser(handle, failure.what());
        return failure.status();
    } catch (const std::bad_alloc&) {
        tellUser(handle, "out of memory");
        return kOfxStatErrMemory;
    } catch (...) {
        tellUser(handle, "an internal error");
        return kOfxStatFailed;
    }
}

void setHost(OfxHost* host) noexcept { setOfxHost(host); }

OfxPlugin makePlugin() {
    OfxPlugin plugin{};
    plugin.pluginApi = kOfxImageEffectPluginApi;
    plugin.apiVersion = kOfxImageEffectPluginApiVersion;
    plugin.pluginIdentifier = effectIdentifier();
    plugin.pluginVersionMajor = effectVersionMajor();
    plugin.pluginVersionMinor = effectVersionMinor();
    plugin.setHost = &setHost;
    plugin.mainEntry = &mainEntry;
    return plugin;
}

// Made before the host can ask for it, never changed after.
OfxPlugin gPlugin = makePlugin();

}  // namespace

VELTRACE_OFX_EXPORT int OfxGetNumberOfPlugins(void) { return 1; }

VELTRACE_OFX_EXPORT OfxPlugin* OfxGetPlugin(int nth) { return nth == 0 ? &gPlugin : nullptr; }
