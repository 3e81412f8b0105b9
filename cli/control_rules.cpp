/*
 * Learns which controls the module's interface rules hide by replaying values through the module's
 * own commands in a private 1x1 effect instance. hiddenAfter copies values in, runs the interface
 * update and, for each changed control, user-changed followed by another update, then reads the
 * project's hidden list. inForce runs that once with every showing control changed, then again per
 * Mode and per single control, to label each hidden control with a reason. A hidden group's reason
 * is passed on to its members.
 */
#include "cli/control_rules.h"

#include <algorithm>

#include "cli/frame_job.h"
#include "controls/param_table.h"
#include "paramtext/param_names.h"

using veltrace::kParamCount;

namespace {

// The controls whose change the module reacts to by showing or hiding
// others; the buttons among the supervised ones act instead (Swap Colors,
// Create Nulls) and are never pressed here.
std::vector<int> showingControls() {
    // Index 0 is skipped; supervised controls other than buttons are collected in index order.
    std::vector<int> indices;
    for (int i = 1; i < kParamCount; ++i) {
        if ((paramSpec(i).flags & PF_ParamFlag_SUPERVISE) && paramSpec(i).kind != PF_Param_BUTTON) indices.push_back(i);
    }
    return indices;
}

bool contains(const std::vector<int>& indices, int index) {
    return std::find(indices.begin(), indices.end(), index) != indices.end();
}

void check(PF_Err err, const char* what) {
    if (err != PF_Err_NONE) throw EffectError(what, err);
}

}  // namespace

ControlRules::ControlRules() {
    try {
        // A setup failure is rethrown as EffectError with the same code.
        effect_ = std::make_unique<EffectInstance>(host_, 1, 1);
    } catch (const EffectSetupError& e) {
        throw EffectError(e.what(), e.code());
    }
}

std::vector<int> ControlRules::hiddenAfter(const ParamArray& values, const std::vector<int>& changed,
                                           PF_FloatSliderDef* curvature) {
    // The project is reset first, so the hidden list read at the end comes from this sequence
    // alone.
    host_.resetProject();
    ParamArray source(values);
    ParamArray& params = effect_->params();
    // Only the value unions are copied in, so the definitions in the effect's own parameters stay
    // as the module set them.
    for (int i = 1; i < kParamCount; ++i) params[i].u = source[i].u;
    check(effect_->updateParamsUI(), "interface update failed");
    for (int index : changed) {
        check(effect_->userChangedParam(index), "user-changed-parameter failed");
        check(effect_->updateParamsUI(), "interface update failed");
    }
    if (curvature) *curvature = params[veltrace::kCurvature].u.fs_d;
    return host_.project().hiddenParams();
}

RulesInForce ControlRules::inForce(const ParamArray& values) {
    const std::vector<int> showing = showingControls();
    RulesInForce state{};
    const std::vector<int> hidden = hiddenAfter(values, showing, &state.curvature);

    // Why each is hidden: by every Mode, by this Mode (the interface update
    // alone), or by the value of one of the showing controls.
    ParamArray probe(values);
    std::vector<int> always = hidden;
    // always starts as everything hidden here and keeps only what every Mode, from 1 to
    // numChoices, hides with no control changed.
    for (A_short mode = 1; mode <= paramSpec(veltrace::kMode).numChoices; ++mode) {
        probe[veltrace::kMode].u.pd.value = mode;
        const std::vector<int> inMode = hiddenAfter(probe, {});
        std::erase_if(always, [&](int index) { return !contains(inMode, index); });
    }
    const std::vector<int> byMode = hiddenAfter(values, {});
    ParamArray shown(values);
    // Reasons are tried in order: all modes, this Mode, then the first showing control whose
    // change alone hides the index; "for these values" is the fallback.
    const auto whenHidden = [&](int index) -> std::string {
        if (contains(always, index)) return "at all times";
        if (contains(byMode, index)) return "in " + formatParamValue(shown[veltrace::kMode]) + " mode";
        for (int control : showing) {
            if (contains(hiddenAfter(values, {control}), index)) {
                return "while " + paramDisplayName(control) + " is " + formatParamValue(shown[control]);
            }
        }
        return "for these values";
    };

    std::vector<std::pair<int, std::string>> reasons;
    for (int index : hidden) reasons.emplace_back(index, whenHidden(index));
    // Group ends are skipped. A control without its own reason takes the reason of the innermost
    // hidden group found by walking outward; a control with neither is left out.
    for (int i = 1; i < kParamCount; ++i) {
        if (paramSpec(i).kind == PF_Param_GROUP_END) continue;
        // A control is hidden itself, or with the innermost hidden group around it.
        const auto own = std::find_if(reasons.begin(), reasons.end(), [i](const auto& r) { return r.first == i; });
        if (own != reasons.end()) {
            state.hidden.push_back({i, i, own->second});
            continue;
        }
        for (int group = enclosingGroup(i); group != 0; group = enclosingGroup(group)) {
            const auto of = std::find_if(reasons.begin(), reasons.end(), [group](const auto& r) { return r.first == group; });
            if (of != reasons.end()) {
                state.hidden.push_back({i, group, of->second});
                break;
            }
        }
    }
    return state;
}
