#include "ofx/controls_sync.h"

#include <initializer_list>
#include <string>

#include "controls/param_table.h"
#include "ofx/ofx_failure.h"
#include "ofx/param_definitions.h"
#include "ofx/property_set.h"
#include "paramtext/ofx_identifiers.h"
#include "renderhost/in_process_controls.h"

using namespace veltrace;

namespace {

ParamArray currentValues(const HostSuites& suites, const InstanceData& data, std::optional<OfxTime> time) {
    ParamArray params = defaultParamArray();
    readControlValues(suites, data.params, time, params);
    return params;
}

void checkModule(PF_Err err, const char* what) {
    if (err != PF_Err_NONE) {
        throw OfxFailure(kOfxStatFailed, std::string(what) + " failed (error " + std::to_string(err) + ")");
    }
}

PropertySet paramProps(const HostSuites& suites, const InstanceData& data, int index) {
    OfxPropertySetHandle props = nullptr;
    checkStatus(suites.params->paramGetPropertySet(data.params[std::size_t(index)], &props),
                "cannot get a parameter's properties");
    return PropertySet(suites.props, props);
}

// Hidden by its own flag or by a group around it: hosts differ in whether
// a secret group hides what it holds, so what it holds is made secret too,
// as the compositing host hides a hidden group's controls with it.
bool hiddenInHost(const HiddenFlags& hidden, int index) {
    for (int i = index; i != 0; i = enclosingGroup(i)) {
        if (hidden[std::size_t(i)]) return true;
    }
    return false;
}

void writeSecrets(const HostSuites& suites, InstanceData& data) {
    for (int index = 1; index < kParamCount; ++index) {
        if (!isOfxParam(index)) continue;
        const std::int8_t secret = hiddenInHost(data.hidden, index) ? 1 : 0;
        std::int8_t& shown = data.shownSecret[std::size_t(index)];
        if (shown == secret) continue;
        paramProps(suites, data, index).setInt(kOfxParamPropSecret, secret);
        shown = secret;
    }
}

// Curvature's valid range and (clamped) value as the interface update left them.
void writeCurvature(const HostSuites& suites, InstanceData& data, double valueBefore, ParamArray& after) {
    const PF_FloatSliderDef& slider = after[kCurvature].u.fs_d;
    if (!data.curvatureRangeShown || data.shownCurvatureMin != slider.valid_min ||
        data.shownCurvatureMax != slider.valid_max) {
        const PropertySet props = paramProps(suites, data, kCurvature);
        props.setDouble(kOfxParamPropMin, slider.valid_min);
        props.setDouble(kOfxParamPropMax, slider.valid_max);
        data.shownCurvatureMin = slider.valid_min;
        data.shownCurvatureMax = slider.valid_max;
        data.curvatureRangeShown = true;
    }
    if (slider.value != valueBefore) {
        checkStatus(suites.params->paramSetValue(data.params[kCurvature], slider.value),
                    "cannot set Curvature into its range");
    }
}

// Exchanges the two gradient colours as the host holds them (0..1, not the
// module's 8-bit copies), as one undoable edit.
void swapColors(const HostSuites& suites, OfxImageEffectHandle instance, const InstanceData& data, OfxTime time) {
    OfxParamHandle start = data.params[kGradientStartColor];
    OfxParamHandle end = data.params[kGradientEndColor];
    double s[3], e[3];
    checkStatus(suites.params->paramGetValueAtTime(start, time, &s[0], &s[1], &s[2]), "cannot read Start Color");
    checkStatus(suites.params->paramGetValueAtTime(end, time, &e[0], &e[1], &e[2]), "cannot read End Color");
    OfxParamSetHandle paramSet = nullptr;
    checkStatus(suites.effects->getParamSet(instance, &paramSet), "cannot get the instance's parameters");
    checkStatus(suites.params->paramEditBegin(paramSet, "Swap Colors"), "cannot begin the colour swap");
    OfxStatus status = suites.params->paramSetValue(start, e[0], e[1], e[2]);
    if (status == kOfxStatOK) status = suites.params->paramSetValue(end, s[0], s[1], s[2]);
    const OfxStatus ended = suites.params->paramEditEnd(paramSet);
    checkStatus(status, "cannot swap the gradient colours");
    checkStatus(ended, "cannot end the colour swap");
}

int indexOfName(const std::string& name) {
    for (int index = 1; index < kParamCount; ++index) {
        if (isOfxParam(index) && ofxParamIdentifier(index) == name) return index;
    }
    return 0;
}

// The interface update applies the rules of Mode; the user-changed
// command reacts to the one control changed.
constexpr int kInterfaceUpdate = 0;

// The module's commands in order (kInterfaceUpdate, or the position of a
// control the user changed) on the values at time (the current ones
// without), and their outcome written to the host.
void applyRules(const HostSuites& suites, OfxImageEffectHandle instance, InstanceData& data,
                std::optional<OfxTime> time, std::initializer_list<int> commands) {
    ParamArray params = currentValues(suites, data, time);
    const double curvature = params[kCurvature].u.fs_d.value;
    // The module marks the colours it exchanged; the marks share their field
    // with the identifiers, which nothing here reads.
    params[kGradientStartColor].uu.change_flags = 0;
    params[kGradientEndColor].uu.change_flags = 0;
    for (const int command : commands) {
        if (command == kInterfaceUpdate) {
            checkModule(updateControlsInProcess(params, data.hidden), "the interface update");
        } else {
            checkModule(userChangedInProcess(params, command, data.hidden), "the reaction to a changed control");
        }
    }
    if (params[kGradientStartColor].uu.change_flags == PF_ChangeFlag_CHANGED_VALUE &&
        params[kGradientEndColor].uu.change_flags == PF_ChangeFlag_CHANGED_VALUE) {
        swapColors(suites, instance, data, time.value_or(0.0));
    }
    writeCurvature(suites, data, curvature, params);
    writeSecrets(suites, data);
}

}  // namespace

void showNewInstanceControls(const HostSuites& suites, OfxImageEffectHandle instance, InstanceData& data) {
    data.hidden = HiddenFlags{};  // a freshly applied effect shows everything
    applyRules(suites, instance, data, std::nullopt, {kInterfaceUpdate});
}

void userChangedControl(const HostSuites& suites, OfxImageEffectHandle instance, InstanceData& data,
                        const std::string& name, OfxTime time) {
    // The control's own reaction (Mode and most controls have none), then
    // the interface update the compositing host sends after a change.
    if (const int index = indexOfName(name)) applyRules(suites, instance, data, time, {index, kInterfaceUpdate});
}

void timeChangedControls(const HostSuites& suites, OfxImageEffectHandle instance, InstanceData& data, OfxTime time) {
    applyRules(suites, instance, data, time, {kInterfaceUpdate});
}
