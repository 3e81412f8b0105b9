/*
 * Builds the command-line tool's JSON views of a FrameJob's controls. controlsState replays the
 * interface-update and user-changed commands on the job's own effect. It reports the hidden
 * controls, Curvature's range and the formatted values. applyRulesInForce learns the rules through
 * a separate ControlRules host and writes Curvature back into the job; markRulesInForce writes the
 * rules into params rows. createNullsProject names the layer and effect, presses Create Nulls and
 * dumps the layers, expressions and undo groups the project then holds.
 */
#include "cli/controls_commands.h"

#include "engine/param_index.h"
#include "paramtext/param_names.h"

namespace {

void check(PF_Err err, const char* what) {
    if (err != PF_Err_NONE) throw EffectError(what, err);
}

}  // namespace

nlohmann::json controlsState(FrameJob& job, const std::vector<std::string>& changed) {
    std::vector<int> indices;
    // All names are resolved before any command runs, so a bad name throws before the effect
    // changes.
    for (const std::string& name : changed) indices.push_back(resolveParamName(name));
    EffectInstance& effect = job.effect();
    check(effect.updateParamsUI(), "interface update failed");
    for (int index : indices) {
        check(effect.userChangedParam(index), "user-changed-parameter failed");
        check(effect.updateParamsUI(), "interface update failed");
    }
    ParamArray& params = job.params();
    const PF_FloatSliderDef& curvature = params[veltrace::kCurvature].u.fs_d;
    nlohmann::json values = nlohmann::json::object();
    for (int i = 1; i < veltrace::kParamCount; ++i) {
        const std::string value = formatParamValue(params[i]);
        // Values that format as empty are left out, and keys are the parameter indices as strings.
        if (!value.empty()) values[std::to_string(i)] = value;
    }
    return {{"hidden", job.host().project().hiddenParams()},
            {"curvature",
             {{"value", curvature.value},
              {"valid", {curvature.valid_min, curvature.valid_max}},
              {"slider", {curvature.slider_min, curvature.slider_max}}}},
            {"values", values}};
}

std::vector<HiddenControl> applyRulesInForce(FrameJob& job) {
    // A fresh ControlRules loads the module into its own host; only Curvature's definition is
    // copied back into the job.
    RulesInForce state = ControlRules().inForce(job.params());
    job.params()[veltrace::kCurvature].u.fs_d = state.curvature;
    return std::move(state.hidden);
}

void markRulesInForce(nlohmann::json& row, const std::vector<HiddenControl>& hidden) {
    // "default" is renamed to "value". "hidden" is added only for a listed control, for example
    // "with the Handles group in Arc mode" when its group is what the rules hide.
    if (row.contains("default")) {
        row["value"] = row["default"];
        row.erase("default");
    }
    const int index = row["index"].get<int>();
    for (const HiddenControl& h : hidden) {
        if (h.index != index) continue;
        row["hidden"] = h.hiddenAs == index ? h.when : "with the " + paramDisplayName(h.hiddenAs) + " group " + h.when;
    }
}

nlohmann::json createNullsProject(FrameJob& job, const NullNamesOptions& names) {
    Project& project = job.host().project();
    project.effectLayer->name = names.layerName;
    project.effectLayer->sourceName = names.sourceName;
    project.effectName = names.effectName;
    check(job.effect().userChangedParam(veltrace::kCreateNulls), "Create Nulls failed");

    nlohmann::json layers = nlohmann::json::array();
    for (const auto& layer : project.layers) {
        layers.push_back({{"name", layer->name},
                          {"source", layer->sourceName},
                          {"null", layer->isNull},
                          {"position", {layer->position.x, layer->position.y, layer->position.z}}});
    }
    nlohmann::json expressions = nlohmann::json::object();
    // Parameter 0 is included too. Only non-empty expressions are kept, keyed by index.
    for (int i = 0; i < veltrace::kParamCount; ++i) {
        const std::string& expression = project.params[std::size_t(i)].expression;
        if (!expression.empty()) expressions[std::to_string(i)] = expression;
    }
    nlohmann::json groups = nlohmann::json::array();
    for (const UndoGroup& group : project.undoGroups) {
        groups.push_back({{"name", group.name}, {"closed", group.closed}, {"actions", group.actions}});
    }
    return {{"layers", layers}, {"expressions", expressions}, {"undo_groups", groups},
            {"outside_undo", project.outsideUndo}};
}
