// The filter's parameter values as frei0r passes them, and their mapping
// onto the controls (paramtext/frei0r_params.h describes each parameter):
// sliders linearly from [0, 1] onto the slider's range, popups with [0, 1]
// split evenly over the choices, points and their coordinates as fractions
// of the frame the values are made for.
#pragma once

#include "frei0r/frei0r_api.h"

#include "paramtext/frei0r_params.h"
#include "paramtext/preset_file.h"
#include "renderhost/param_array.h"

// F0R_PARAM_* of type.
int frei0rTypeCode(Frei0rType type);

// A frei0r value of any type but the preset string.
union FilterValue {
    f0r_param_bool flag;
    f0r_param_double number;
    f0r_param_color_t color;
    f0r_param_position_t position;
};

// value with each of its numbers clamped into [0, 1] (NaN becomes 0).
FilterValue clampFilterValue(const Frei0rParam& param, const FilterValue& value);

// Sets the control of param in params from value, clamped first. frame:
// the size whose pixels params' points are in.
void applyFilterValue(const Frei0rParam& param, const FilterValue& value, ParamArray& params, FrameSize frame);

// The frei0r value that stands for the control's current value (the inverse
// of applyFilterValue; a popup gives the middle of its choice's share).
FilterValue filterValueOf(const Frei0rParam& param, ParamArray& params, FrameSize frame);

// Reads the frei0r value at raw for param's type.
FilterValue readFilterValue(const Frei0rParam& param, f0r_param_t raw);
// Writes value to raw for param's type.
void writeFilterValue(const Frei0rParam& param, const FilterValue& value, f0r_param_t raw);
