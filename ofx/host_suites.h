// The host and the suites the plug-in calls, fetched once when the host
// loads the plug-in and read by every action after; and the message suite,
// fetched only to tell the user of a failure.
#pragma once

#include "ofx/property_set.h"
#include "ofxsupport/ofx_sdk.h"

struct HostSuites {
    const OfxPropertySuiteV1* props = nullptr;
    const OfxImageEffectSuiteV1* effects = nullptr;
    const OfxParameterSuiteV1* params = nullptr;
};

// Keeps the host record the host hands over before any action (borrowed:
// the host keeps it alive while the plug-in is loaded).
void setOfxHost(OfxHost* host);

// The load action: fetches the suites from the host record. Throws
// OfxFailure(kOfxStatErrMissingHostFeature) when there is no host record
// or a required suite is missing.
void loadHostSuites();

// The unload action: forgets the suites.
void unloadHostSuites();

// The suites of the load action. Throws OfxFailure(kOfxStatErrMissingHostFeature)
// before the load action or after unload.
const HostSuites& hostSuites();

// The host's message suite, or null when it has none (or the plug-in was
// not given a host record).
const OfxMessageSuiteV1* messageSuite();

// The property set of an effect descriptor or instance. Throws OfxFailure
// when the host has none for it.
PropertySet effectProperties(const HostSuites& suites, OfxImageEffectHandle effect);
