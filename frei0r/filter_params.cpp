#include "frei0r/filter_params.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "controls/param_table.h"
#include "engine/param_points.h"
#include "paramtext/param_names.h"

namespace {

const ParamSpec& specOf(const FilterParam& param) { return kParamTable[static_cast<std::size_t>(param.index)]; }

double clampUnit(double v) { return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0); }

std::string formatRange(const ParamSpec& spec) {
    std::ostringstream text;
    text << formatNumber(spec.sliderMin) << " to " << formatNumber(spec.sliderMax);
    if (const char* unit = sliderUnitText(spec.unit); *unit) text << (spec.unit == SliderUnit::kPercent ? "" : " ") << unit;
    return text.str();
}

std::string explanationOf(const ParamSpec& spec) {
    switch (spec.kind) {
        case PF_Param_FLOAT_SLIDER: return "0 .. 1 over " + formatRange(spec);
        case PF_Param_POPUP: return "0 .. 1 split evenly over " + std::string(paramExtraText(spec));
        case PF_Param_CHECKBOX: return "on or off";
        case PF_Param_COLOR: return "colour";
        case PF_Param_POINT: return "fractions of the frame's width and height";
        default: return "";
    }
}

int frei0rType(PF_ParamType kind) {
    switch (kind) {
        case PF_Param_CHECKBOX: return F0R_PARAM_BOOL;
        case PF_Param_FLOAT_SLIDER:
        case PF_Param_POPUP: return F0R_PARAM_DOUBLE;
        case PF_Param_COLOR: return F0R_PARAM_COLOR;
        case PF_Param_POINT: return F0R_PARAM_POSITION;
        default: return -1;  // not a filter parameter
    }
}

std::vector<FilterParam> buildFilterParams() {
    std::vector<FilterParam> params;
    for (int index = 1; index < veltrace::kParamCount; ++index) {
        const ParamSpec& spec = kParamTable[static_cast<std::size_t>(index)];
        const int type = frei0rType(spec.kind);
        if (type >= 0) params.push_back({index, type, paramSpelling(index), explanationOf(spec)});
    }
    return params;
}

A_u_char toByte(float c) { return static_cast<A_u_char>(std::lround(c * 255.0)); }

}  // namespace

const std::vector<FilterParam>& filterParams() {
    static const std::vector<FilterParam> params = buildFilterParams();
    return params;
}

FilterValue clampFilterValue(const FilterParam& param, const FilterValue& value) {
    FilterValue clamped = value;
    switch (param.type) {
        case F0R_PARAM_BOOL: clamped.flag = clampUnit(value.flag); break;
        case F0R_PARAM_DOUBLE: clamped.number = clampUnit(value.number); break;
        case F0R_PARAM_COLOR:
            clamped.color = {float(clampUnit(value.color.r)), float(clampUnit(value.color.g)),
                             float(clampUnit(value.color.b))};
            break;
        case F0R_PARAM_POSITION: clamped.position = {clampUnit(value.position.x), clampUnit(value.position.y)}; break;
        default: break;
    }
    return clamped;
}

void applyFilterValue(const FilterParam& param, const FilterValue& raw, ParamArray& params, int width, int height) {
    const FilterValue value = clampFilterValue(param, raw);
    const ParamSpec& spec = specOf(param);
    PF_ParamDef& def = params[param.index];
    switch (spec.kind) {
        case PF_Param_CHECKBOX: def.u.bd.value = value.flag >= 0.5 ? 1 : 0; break;
        case PF_Param_FLOAT_SLIDER:
            def.u.fs_d.value = spec.sliderMin + value.number * (double(spec.sliderMax) - spec.sliderMin);
            break;
        case PF_Param_POPUP: {
            const int choice = static_cast<int>(value.number * spec.numChoices) + 1;
            def.u.pd.value = std::min<int>(choice, spec.numChoices);
            break;
        }
        case PF_Param_COLOR:
            def.u.cd.value = PF_Pixel{255, toByte(value.color.r), toByte(value.color.g), toByte(value.color.b)};
            break;
        case PF_Param_POINT:
            params.setPoint(param.index, value.position.x * width, value.position.y * height);
            break;
        default: break;
    }
}

FilterValue filterValueOf(const FilterParam& param, ParamArray& params, int width, int height) {
    const ParamSpec& spec = specOf(param);
    const PF_ParamDef& def = params[param.index];
    FilterValue value{};
    switch (spec.kind) {
        case PF_Param_CHECKBOX: value.flag = def.u.bd.value ? 1.0 : 0.0; break;
        case PF_Param_FLOAT_SLIDER:
            value.number = (def.u.fs_d.value - spec.sliderMin) / (double(spec.sliderMax) - spec.sliderMin);
            break;
        case PF_Param_POPUP: value.number = (def.u.pd.value - 0.5) / spec.numChoices; break;
        case PF_Param_COLOR:
            value.color = {def.u.cd.value.red / 255.0f, def.u.cd.value.green / 255.0f, def.u.cd.value.blue / 255.0f};
            break;
        case PF_Param_POINT:
            value.position = {fixedToDouble(def.u.td.x_value) / width, fixedToDouble(def.u.td.y_value) / height};
            break;
        default: break;
    }
    return value;
}

FilterValue readFilterValue(const FilterParam& param, f0r_param_t raw) {
    FilterValue value{};
    switch (param.type) {
        case F0R_PARAM_BOOL: value.flag = *static_cast<const f0r_param_bool*>(raw); break;
        case F0R_PARAM_DOUBLE: value.number = *static_cast<const f0r_param_double*>(raw); break;
        case F0R_PARAM_COLOR: value.color = *static_cast<const f0r_param_color_t*>(raw); break;
        case F0R_PARAM_POSITION: value.position = *static_cast<const f0r_param_position_t*>(raw); break;
        default: break;
    }
    return value;
}

void writeFilterValue(const FilterParam& param, const FilterValue& value, f0r_param_t raw) {
    switch (param.type) {
        case F0R_PARAM_BOOL: *static_cast<f0r_param_bool*>(raw) = value.flag; break;
        case F0R_PARAM_DOUBLE: *static_cast<f0r_param_double*>(raw) = value.number; break;
        case F0R_PARAM_COLOR: *static_cast<f0r_param_color_t*>(raw) = value.color; break;
        case F0R_PARAM_POSITION: *static_cast<f0r_param_position_t*>(raw) = value.position; break;
        default: break;
    }
}
