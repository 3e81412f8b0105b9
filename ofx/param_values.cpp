/*
 * Reads parameter values from an OpenFX instance into the module's parameter array.
 * fetchParamHandles looks each parameter up once per instance. readControlValues then fills the
 * non-point values of each action through getValue, turning 0-based choices into 1-based popups
 * and colours into bytes. readPoint reads one 2D point at a given time. Any non-OK status ends the
 * read through failStatus.
 */
#include "ofx/param_values.h"

#include <cmath>
#include <string>

#include "controls/param_table.h"
#include "ofx/ofx_failure.h"
#include "paramtext/ofx_identifiers.h"

namespace {

// Reports the failing status with the parameter's identifier. It is marked noreturn, so callers
// need no path after it.
[[noreturn]] void unreadable(OfxStatus status, int index) {
    failStatus(status, "cannot read the parameter " + ofxParamIdentifier(index));
}

// paramGetValueAtTime or paramGetValue, with the value pointers of the
// parameter's kind.
template <typename... Out>
void getValue(const HostSuites& suites, OfxParamHandle handle, std::optional<OfxTime> time, int index, Out*... out) {
    // With a time it reads the value at that time, and without one the current value. The pointers
    // must match the kind: one double for sliders, one int for choices and booleans, three doubles
    // for RGB, two for 2D points.
    const OfxStatus status = time ? suites.params->paramGetValueAtTime(handle, *time, out...)
                                  : suites.params->paramGetValue(handle, out...);
    if (status != kOfxStatOK) unreadable(status, index);
}

}  // namespace

ParamArray defaultParamArray() {
    // The definitions are built once, on the first call, and every array made after uses them.
    static const auto kRegistered = defaultDefinitions();
    return ParamArray(kRegistered, PF_EffectWorld{});
}

A_u_char colorByte(double channel) {
    // The negated test sends NaN as well as zero and negatives to 0. Values above 1 are clamped,
    // so 0.5 gives lround(127.5) = 128.
    if (!(channel > 0.0)) return 0;
    return static_cast<A_u_char>(std::lround(std::min(channel, 1.0) * 255.0));
}

OfxParamHandles fetchParamHandles(const HostSuites& suites, OfxImageEffectHandle instance) {
    OfxParamSetHandle paramSet = nullptr;
    checkStatus(suites.effects->getParamSet(instance, &paramSet), "cannot get the instance's parameters");
    OfxParamHandles handles{};
    for (int index = 1; index < veltrace::kParamCount; ++index) {
        const std::string name = ofxParamIdentifier(index);
        // A control without an identifier keeps a null handle, which readControlValues skips.
        if (name.empty()) continue;
        OfxParamHandle handle = nullptr;
        const OfxStatus status = suites.params->paramGetHandle(paramSet, name.c_str(), &handle, nullptr);
        if (status != kOfxStatOK) failStatus(status, "no parameter " + name);
        if (!handle) throw OfxFailure(kOfxStatErrBadHandle, "no handle for the parameter " + name);
        handles[static_cast<std::size_t>(index)] = handle;
    }
    return handles;
}

void readControlValues(const HostSuites& suites, const OfxParamHandles& handles, std::optional<OfxTime> time,
                       ParamArray& params) {
    for (int index = 1; index < veltrace::kParamCount; ++index) {
        OfxParamHandle handle = handles[static_cast<std::size_t>(index)];
        if (!handle) continue;
        PF_ParamDef& def = params[index];
        switch (paramSpec(index).kind) {
        case PF_Param_FLOAT_SLIDER:
            getValue(suites, handle, time, index, &def.u.fs_d.value);
            break;
        case PF_Param_POPUP: {
            int choice = 0;
            getValue(suites, handle, time, index, &choice);
            // The host's choice 0 becomes popup value 1.
            def.u.pd.value = choice + 1;
            break;
        }
        case PF_Param_CHECKBOX: {
            int on = 0;
            getValue(suites, handle, time, index, &on);
            def.u.bd.value = on != 0 ? 1 : 0;
            break;
        }
        case PF_Param_COLOR: {
            double r = 0, g = 0, b = 0;
            getValue(suites, handle, time, index, &r, &g, &b);
            // The first field is alpha, always 255, followed by red, green and blue.
            def.u.cd.value = PF_Pixel{255, colorByte(r), colorByte(g), colorByte(b)};
            break;
        }
        default:  // points, read with the frame's geometry; groups and buttons hold no value
            break;
        }
    }
}

OfxPointD readPoint(const HostSuites& suites, const OfxParamHandles& handles, int index, OfxTime time) {
    OfxPointD point{};
    // The handle at index is used as it is, so index must name a point parameter whose handle was
    // fetched.
    getValue(suites, handles[static_cast<std::size_t>(index)], std::optional<OfxTime>(time), index, &point.x,
             &point.y);
    return point;
}
