/*
 * Builds the README's parameter table from defaults and the control rules. It evaluates the rules
 * once for each Mode, with every other control at its default. For each parameter other than the
 * group markers, it collects the Modes that show the parameter and the extra conditions that hide
 * it. It then adds the range text, with Curvature grouped by its range in each Mode, the default
 * and the description. One Markdown row is appended per parameter.
 */
#include "cli/param_reference.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "cli/control_rules.h"
#include "controls/param_table.h"
#include "paramtext/param_descriptions.h"
#include "paramtext/param_names.h"

using veltrace::kParamCount;

namespace {

// Range text: formatted min, " .. ", formatted max, then the unit text after a space unless it is
// empty.
std::string range(double min, double max, const ParamSpec& s) {
    const std::string unit = sliderUnitText(s.unit);
    return formatNumber(min) + " .. " + formatNumber(max) + (unit.empty() ? "" : " " + unit);
}

// "a, b and c".
std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0) text += k + 1 == items.size() ? " and " : ", ";
        text += items[k];
    }
    return text;
}

std::string defaultText(int index, const PF_ParamDef& def) {
    const ParamSpec& s = paramSpec(index);
    // A point's default comes from the spec's percentages, not from def, because its pixel value
    // depends on a layer.
    if (s.kind == PF_Param_POINT) return formatNumber(s.pointX) + " %, " + formatNumber(s.pointY) + " % of the layer";
    std::string value = formatParamValue(def);
    if (s.kind == PF_Param_COLOR) value.resize(7);  // opaque: #rrggbb
    // sliderUnitText is tested as a C string: the unit is appended only when its first character
    // is not NUL.
    if (s.kind == PF_Param_FLOAT_SLIDER && *sliderUnitText(s.unit)) value += std::string(" ") + sliderUnitText(s.unit);
    return value;
}

}  // namespace

std::string parameterReference() {
    // defaults is indexed from parameter 1, as defaults[index - 1] below shows.
    const auto defaults = defaultDefinitions();
    ParamArray values(defaults, PF_EffectWorld{});
    ControlRules rules;
    std::vector<std::string> modes;
    std::vector<RulesInForce> inMode;
    // Popup values run from 1 to numChoices, so each Mode is set in turn and its label and rules
    // are recorded at the same position m.
    for (A_short mode = 1; mode <= paramSpec(veltrace::kMode).numChoices; ++mode) {
        values[veltrace::kMode].u.pd.value = mode;
        modes.push_back(formatParamValue(values[veltrace::kMode]));
        inMode.push_back(rules.inForce(values));
    }

    std::string table = "| Control | Kind | Default | Range | Modes | What it does |\n|---|---|---|---|---|---|\n";
    // Starts at 1, so parameter 0 never gets a row.
    for (int index = 1; index < kParamCount; ++index) {
        const ParamSpec& s = paramSpec(index);
        if (s.kind == PF_Param_GROUP_START || s.kind == PF_Param_GROUP_END) continue;
        // The Modes that show the control, and what else hides it there.
        std::vector<std::string> shownIn, conditions;
        std::map<std::string, std::vector<std::string>> validIn;  // range -> Modes
        for (std::size_t m = 0; m < modes.size(); ++m) {
            const auto& hidden = inMode[m].hidden;
            const auto h = std::find_if(hidden.begin(), hidden.end(), [&](const HiddenControl& c) { return c.index == index; });
            // A hide whose condition begins with "while " depends on another control, not on the
            // Mode. The control still counts as shown in that Mode, and the condition is listed
            // instead.
            const bool byMode = h != hidden.end() && h->when.rfind("while ", 0) != 0;
            if (!byMode) shownIn.push_back(modes[m]);
            // Conditions are deduplicated across Modes and kept in the order first seen.
            if (h != hidden.end() && !byMode && std::find(conditions.begin(), conditions.end(), h->when) == conditions.end()) {
                conditions.push_back(h->when);
            }
            const PF_FloatSliderDef& curvature = inMode[m].curvature;
            // Only Curvature collects per-Mode ranges; std::map groups Modes with the same range
            // text and orders the groups by that text.
            if (index == veltrace::kCurvature) validIn[range(curvature.valid_min, curvature.valid_max, s)].push_back(modes[m]);
        }
        // Gives "none" when every Mode hides the control, "all" when none does, otherwise the
        // named Modes.
        std::string used = shownIn.empty() ? "none" : shownIn.size() == modes.size() ? "all" : listed(shownIn);
        if (!conditions.empty()) used += ", hidden " + listed(conditions);

        std::string valid;
        switch (s.kind) {
            case PF_Param_FLOAT_SLIDER:
                // With two or more distinct Curvature ranges the cell reads like "R1 in A and B
                // and R2 in C"; with one, the spec's valid range is used.
                if (validIn.size() > 1) {
                    std::vector<std::string> parts;
                    for (const auto& [r, in] : validIn) parts.push_back(r + " in " + listed(in));
                    valid = listed(parts);
                } else {
                    valid = range(s.validMin, s.validMax, s);
                }
                // The slider's own bounds are shown only where they differ from the valid range.
                if (s.sliderMin != s.validMin || s.sliderMax != s.validMax) {
                    valid += " (slider " + formatNumber(s.sliderMin) + " .. " + formatNumber(s.sliderMax) + ")";
                }
                break;
            case PF_Param_POPUP:
                // Choices by comma: a '|' would end the table's cell.
                valid = paramExtraText(s);
                std::replace(valid.begin(), valid.end(), '|', ',');
                // Adds a space after each comma; searching from at + 2 skips the space just
                // inserted. "A|B|C" becomes "A, B, C".
                for (std::size_t at = valid.find(','); at != std::string::npos; at = valid.find(',', at + 2)) {
                    valid.insert(at + 1, " ");
                }
                break;
            case PF_Param_CHECKBOX: valid = "on, off"; break;
            case PF_Param_COLOR: valid = "#rrggbb"; break;
            case PF_Param_POINT: valid = "x,y in layer pixels"; break;
            default: valid = "—"; break;
        }
        // Buttons have no default value, so their cell gets a dash.
        const std::string dflt = s.kind == PF_Param_BUTTON ? "—" : defaultText(index, defaults[std::size_t(index - 1)]);
        table += "| `" + paramSpelling(index) + "` | " + paramKindName(s.kind) + " | " + dflt + " | " + valid + " | " +
                 used + " | " + paramDescription(index) + " |\n";
    }
    return table;
}
