// The filter's parameters as frei0r sees them: 0 is "preset", a JSON preset
// in the format `veltrace render --params` reads; then every control of the
// effect but the group markers, the buttons and the input layer, in table
// order, named as `veltrace params` names them. frei0r values map onto the
// controls' own values: sliders linearly from [0, 1] onto the slider range,
// popups with [0, 1] split evenly over the choices, points as fractions of
// the frame's width and height.
#pragma once

#include "frei0r/frei0r_api.h"

#include <string>
#include <vector>

#include "renderhost/param_array.h"

struct FilterParam {
    int index;  // position in the effect's parameter table
    int type;   // F0R_PARAM_*
    std::string name;
    std::string explanation;
};

// Parameter 0 of the filter.
inline constexpr int kPresetParam = 0;

// Parameters 1 .. n of the filter, in order.
const std::vector<FilterParam>& filterParams();

// A frei0r value of any type but the preset string.
union FilterValue {
    f0r_param_bool flag;
    f0r_param_double number;
    f0r_param_color_t color;
    f0r_param_position_t position;
};

// value with each of its numbers clamped into [0, 1] (NaN becomes 0).
FilterValue clampFilterValue(const FilterParam& param, const FilterValue& value);

// Sets the control of param in params from value, clamped first. width and
// height: the frame's size.
void applyFilterValue(const FilterParam& param, const FilterValue& value, ParamArray& params, int width, int height);

// The frei0r value that stands for the control's current value (the inverse
// of applyFilterValue; a popup gives the middle of its choice's share).
FilterValue filterValueOf(const FilterParam& param, ParamArray& params, int width, int height);

// Reads the frei0r value at raw for param's type.
FilterValue readFilterValue(const FilterParam& param, f0r_param_t raw);
// Writes value to raw for param's type.
void writeFilterValue(const FilterParam& param, const FilterValue& value, f0r_param_t raw);
