// The controls' values read from an OpenFX instance into the module's
// parameter array, in the module's terms: percent sliders stay percent,
// choices become 1-based popups, colours 8-bit (alpha 255).
#pragma once

#include <array>
#include <optional>

#include "engine/param_index.h"
#include "ofx/host_suites.h"
#include "renderhost/param_array.h"

// An instance's parameter handles by table position, null where the
// plug-in has no parameter. Fetched once per instance; they stay valid as
// long as it lives.
using OfxParamHandles = std::array<OfxParamHandle, veltrace::kParamCount>;

// A parameter array of the module's defaults (points at 0, no layer), for
// the values of one action to be read into.
ParamArray defaultParamArray();

// Throws OfxFailure when the host has no handle for one of the parameters.
OfxParamHandles fetchParamHandles(const HostSuites& suites, OfxImageEffectHandle instance);

// Every value but the points into params: at time, or the current values
// without one. Throws OfxFailure when a value cannot be read.
void readControlValues(const HostSuites& suites, const OfxParamHandles& handles, std::optional<OfxTime> time,
                       ParamArray& params);

// The point parameter at index, in canonical coordinates, at time.
OfxPointD readPoint(const HostSuites& suites, const OfxParamHandles& handles, int index, OfxTime time);

// A colour channel from 0 to 1 as the 8-bit channel the module reads
// (outside 0..1 clamped, NaN 0).
A_u_char colorByte(double channel);
