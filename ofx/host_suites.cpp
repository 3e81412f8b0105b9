/*
 * Keeps the host record and the three suites fetched from it in file-scope state, so each action
 * reads them through hostSuites without fetching again. setOfxHost must come first, loadHostSuites
 * fills the suites and unloadHostSuites clears them. The message suite is fetched on each call
 * instead, so a failure can be reported even when loading failed.
 */
#include "ofx/host_suites.h"

#include "ofx/ofx_failure.h"

namespace {

// Written only by the host's set-up and load/unload, which it sends before
// and after every other action, never beside one.
OfxHost* gHost = nullptr;
HostSuites gSuites;
bool gLoaded = false;

template <typename Suite>
const Suite* fetch(const char* name, int version) {
    return static_cast<const Suite*>(gHost->fetchSuite(gHost->host, name, version));
}

}  // namespace

void setOfxHost(OfxHost* host) { gHost = host; }

void loadHostSuites() {
    if (!gHost || !gHost->fetchSuite) throw OfxFailure(kOfxStatErrMissingHostFeature, "no host record");
    // Fetched into a local first, so a missing suite leaves gSuites and gLoaded as they were.
    HostSuites suites;
    suites.props = fetch<OfxPropertySuiteV1>(kOfxPropertySuite, 1);
    suites.effects = fetch<OfxImageEffectSuiteV1>(kOfxImageEffectSuite, 1);
    suites.params = fetch<OfxParameterSuiteV1>(kOfxParameterSuite, 1);
    if (!suites.props || !suites.effects || !suites.params) {
        throw OfxFailure(kOfxStatErrMissingHostFeature, "the host lacks the property, image effect or parameter suite");
    }
    gSuites = suites;
    gLoaded = true;
}

void unloadHostSuites() {
    gSuites = HostSuites{};
    gLoaded = false;
}

const OfxMessageSuiteV1* messageSuite() {
    return gHost && gHost->fetchSuite ? fetch<OfxMessageSuiteV1>(kOfxMessageSuite, 1) : nullptr;
}

const HostSuites& hostSuites() {
    if (!gLoaded) throw OfxFailure(kOfxStatErrMissingHostFeature, "the plug-in was not loaded");
    return gSuites;
}

PropertySet effectProperties(const HostSuites& suites, OfxImageEffectHandle effect) {
    OfxPropertySetHandle props = nullptr;
    checkStatus(suites.effects->getPropertySet(effect, &props), "cannot get the effect's properties");
    if (!props) throw OfxFailure(kOfxStatErrBadHandle, "no properties for the effect");
    return PropertySet(suites.props, props);
}
