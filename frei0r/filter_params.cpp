/*
 * Converts between frei0r's parameter values and the controls of a ParamArray, and reads and
 * writes those values at the untyped pointers frei0r passes. Every number is clamped into [0, 1]
 * first; applyFilterValue maps it onto the control according to paramSpec's kind, and
 * filterValueOf maps the control back, so get can report a control's value after a preset or
 * another parameter has changed it. Points are scaled by the frame size the caller gives.
 */
#include "frei0r/filter_params.h"

#include <algorithm>
#include <cmath>

#include "controls/param_table.h"
#include "engine/param_points.h"

namespace {


// std::clamp would hand NaN back unchanged, since every comparison with it is false, so NaN is
// mapped to 0 first.
double clampUnit(double v) { return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0); }

// Rounds to nearest: 0.5 gives 127.5, stored as 128.
A_u_char toByte(float c) { return static_cast<A_u_char>(std::lround(c * 255.0)); }

}  // namespace

int frei0rTypeCode(Frei0rType type) {
    switch (type) {
        case Frei0rType::kBool: return F0R_PARAM_BOOL;
        case Frei0rType::kDouble: return F0R_PARAM_DOUBLE;
        case Frei0rType::kColor: return F0R_PARAM_COLOR;
        case Frei0rType::kPosition: return F0R_PARAM_POSITION;
    }
    // Reached only for a value outside the enum's four cases.
    return F0R_PARAM_DOUBLE;
}

FilterValue clampFilterValue(const Frei0rParam& param, const FilterValue& value) {
    FilterValue clamped = value;
    switch (param.type) {
        // f0r_param_bool is a double, so it is clamped like the others; the checkbox reads it as
        // on from 0.5.
        case Frei0rType::kBool: clamped.flag = clampUnit(value.flag); break;
        case Frei0rType::kDouble: clamped.number = clampUnit(value.number); break;
        case Frei0rType::kColor:
            clamped.color = {float(clampUnit(value.color.r)), float(clampUnit(value.color.g)),
                             float(clampUnit(value.color.b))};
            break;
        case Frei0rType::kPosition:
            clamped.position = {clampUnit(value.position.x), clampUnit(value.position.y)};
            break;
    }
    return clamped;
}

void applyFilterValue(const Frei0rParam& param, const FilterValue& raw, ParamArray& params, FrameSize frame) {
    // Clamped here as well, so every mapping below sees only numbers in [0, 1].
    const FilterValue value = clampFilterValue(param, raw);
    const ParamSpec& spec = paramSpec(param.control);
    PF_ParamDef& def = params[param.control];
    switch (spec.kind) {
        case PF_Param_CHECKBOX: def.u.bd.value = value.flag >= 0.5 ? 1 : 0; break;
        // Linear between the two ends: with atZero 0 and atOne 100, 0.25 gives 25.
        case PF_Param_FLOAT_SLIDER: def.u.fs_d.value = param.atZero + value.number * (param.atOne - param.atZero); break;
        case PF_Param_POPUP: {
            // Each choice takes an equal share of [0, 1]: with 4 choices, 0.3 gives 1.2, truncated
            // to 1, so choice 2; 1.0 gives 5, which the next line caps at 4.
            const int choice = static_cast<int>(value.number * spec.numChoices) + 1;
            def.u.pd.value = std::min<int>(choice, spec.numChoices);
            break;
        }
        case PF_Param_COLOR:
            // PF_Pixel is alpha first; the colour is always opaque.
            def.u.cd.value = PF_Pixel{255, toByte(value.color.r), toByte(value.color.g), toByte(value.color.b)};
            break;
        case PF_Param_POINT: {
            // Starts from the current point so an X or Y parameter changes only its own
            // coordinate.
            double x = fixedToDouble(def.u.td.x_value);
            double y = fixedToDouble(def.u.td.y_value);
            if (param.axis == Frei0rAxis::kNone) {
                // Fractions of frame in its pixels: x 0.5 in a 1920-wide frame is 960.
                x = value.position.x * frame.width;
                y = value.position.y * frame.height;
            } else if (param.axis == Frei0rAxis::kX) {
                x = value.number * frame.width;
            } else {
                y = value.number * frame.height;
            }
            params.setPoint(param.control, x, y);
            break;
        }
        default: break;
    }
}

FilterValue filterValueOf(const Frei0rParam& param, ParamArray& params, FrameSize frame) {
    const ParamSpec& spec = paramSpec(param.control);
    const PF_ParamDef& def = params[param.control];
    FilterValue value{};
    switch (spec.kind) {
        case PF_Param_CHECKBOX: value.flag = def.u.bd.value ? 1.0 : 0.0; break;
        case PF_Param_FLOAT_SLIDER:
            // Inverse of the slider mapping, with no clamp: a control beyond atZero..atOne gives a
            // number outside [0, 1].
            value.number = (def.u.fs_d.value - param.atZero) / (param.atOne - param.atZero);
            break;
        // The middle of the choice's share: choice 2 of 4 gives 1.5 / 4 = 0.375, which
        // applyFilterValue maps back to choice 2.
        case PF_Param_POPUP: value.number = (def.u.pd.value - 0.5) / spec.numChoices; break;
        case PF_Param_COLOR:
            value.color = {def.u.cd.value.red / 255.0f, def.u.cd.value.green / 255.0f, def.u.cd.value.blue / 255.0f};
            break;
        case PF_Param_POINT: {
            // Divided by the frame the values are made for, undoing the multiplication in
            // applyFilterValue.
            const double x = fixedToDouble(def.u.td.x_value) / frame.width;
            const double y = fixedToDouble(def.u.td.y_value) / frame.height;
            if (param.axis == Frei0rAxis::kNone) value.position = {x, y};
            if (param.axis == Frei0rAxis::kX) value.number = x;
            if (param.axis == Frei0rAxis::kY) value.number = y;
            break;
        }
        default: break;
    }
    return value;
}

FilterValue readFilterValue(const Frei0rParam& param, f0r_param_t raw) {
    FilterValue value{};
    switch (param.type) {
        // raw must point at the frei0r type that matches param.type; the cast takes it as that
        // type.
        case Frei0rType::kBool: value.flag = *static_cast<const f0r_param_bool*>(raw); break;
        case Frei0rType::kDouble: value.number = *static_cast<const f0r_param_double*>(raw); break;
        case Frei0rType::kColor: value.color = *static_cast<const f0r_param_color_t*>(raw); break;
        case Frei0rType::kPosition: value.position = *static_cast<const f0r_param_position_t*>(raw); break;
    }
    return value;
}

void writeFilterValue(const Frei0rParam& param, const FilterValue& value, f0r_param_t raw) {
    switch (param.type) {
        // Only the member for param's type is read from value.
        case Frei0rType::kBool: *static_cast<f0r_param_bool*>(raw) = value.flag; break;
        case Frei0rType::kDouble: *static_cast<f0r_param_double*>(raw) = value.number; break;
        case Frei0rType::kColor: *static_cast<f0r_param_color_t*>(raw) = value.color; break;
        case Frei0rType::kPosition: *static_cast<f0r_param_position_t*>(raw) = value.position; break;
    }
}
