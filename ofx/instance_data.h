// What the plug-in keeps for one instance of the effect: its clips and
// parameter handles, fixed when the instance is made and only read after
// (renders share them, read-only), and what the controls show, which only
// the host's instance-changed actions touch.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "ofx/host_suites.h"
#include "ofx/param_values.h"
#include "renderhost/in_process_suites.h"

struct InstanceData {
    OfxImageClipHandle output = nullptr;
    OfxImageClipHandle source = nullptr;  // null in the generator context
    OfxParamHandles params{};

    // The controls' hidden flags as the module's rules left them (they set
    // only what their conditions reach, so the flags carry over from one
    // change to the next), and what was last written to the host.
    HiddenFlags hidden{};
    std::array<std::int8_t, veltrace::kParamCount> shownSecret{};  // -1 never written, else 0 or 1
    double shownCurvatureMin = 0, shownCurvatureMax = 0;
    bool curvatureRangeShown = false;
};

// Makes the instance's data and hangs it on the instance. Throws OfxFailure.
void createInstanceData(const HostSuites& suites, OfxImageEffectHandle instance);

// The data createInstanceData hung on instance. Throws OfxFailure when
// there is none.
InstanceData& instanceData(const HostSuites& suites, OfxImageEffectHandle instance);

// Takes the data off the instance and frees it.
void destroyInstanceData(const HostSuites& suites, OfxImageEffectHandle instance);
