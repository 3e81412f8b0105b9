/*
 * Holds one command's parameter definitions with the input layer at position 0, and keeps an array
 * of pointers into those definitions, as data() hands the host's parameter list to the module.
 * Construction turns registered percent points into layer pixels; scalePoints then scales them for
 * a downsampled render. The free helpers build the registered defaults and convert colours the way
 * this host's colour suite does.
 */
#include "renderhost/param_array.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstring>

#include "controls/param_table.h"
#include "engine/record_fill.h"

// Registered definitions fill positions 1 onward; any beyond the array are dropped, and positions
// not reached stay zeroed.
ParamArray::ParamArray(std::span<const PF_ParamDef> registered, const PF_EffectWorld& layer) {
    defs_[0].param_type = PF_Param_LAYER;
    defs_[0].u.ld = layer;
    for (std::size_t i = 0; i < registered.size() && i + 1 < defs_.size(); ++i) defs_[i + 1] = registered[i];
    // Percent to pixels in 16.16: 50% is 3276800, and with a layer width of 1920 this gives
    // 3276800 * 1920 / 100 = 62914560, which is 960 pixels. The 64-bit product keeps this from
    // overflowing; position 0 is a layer and is skipped.
    for (auto& def : defs_) {
        if (def.param_type != PF_Param_POINT) continue;
        // Registered as percent of the layer; delivered in layer pixels.
        def.u.td.x_value = static_cast<PF_Fixed>(std::int64_t{def.u.td.x_value} * layer.width / 100);
        def.u.td.y_value = static_cast<PF_Fixed>(std::int64_t{def.u.td.y_value} * layer.height / 100);
    }
    for (std::size_t i = 0; i < defs_.size(); ++i) pointers_[i] = &defs_[i];
}

// Pointers are rebuilt so that a copy never hands out the other array's definitions.
ParamArray::ParamArray(const ParamArray& other) : defs_(other.defs_) {
    for (std::size_t i = 0; i < defs_.size(); ++i) pointers_[i] = &defs_[i];
}

void ParamArray::setPoint(int index, double x, double y) {
    PF_PointDef& point = defs_[static_cast<std::size_t>(index)].u.td;
    // Rounded to the nearest 16.16 value: x 12.5 becomes 819200.
    point.x_value = static_cast<PF_Fixed>(std::lround(x * 65536.0));
    point.y_value = static_cast<PF_Fixed>(std::lround(y * 65536.0));
}

void ParamArray::scalePoints(double factor) { scalePoints(factor, factor); }

void ParamArray::scalePoints(double fx, double fy) {
    const auto scaled = [](PF_Fixed v, double factor) {
        const double limit = std::numeric_limits<PF_Fixed>::max();
        // Clamped before rounding: 16384 pixels (1073741824) scaled by 4 holds at the largest
        // PF_Fixed instead of wrapping.
        return static_cast<PF_Fixed>(std::lround(std::clamp(v * factor, -limit - 1, limit)));
    };
    for (auto& def : defs_) {
        if (def.param_type != PF_Param_POINT) continue;
        def.u.td.x_value = scaled(def.u.td.x_value, fx);
        def.u.td.y_value = scaled(def.u.td.y_value, fy);
    }
}

// Position i of the table lands at i - 1, since position 0 is the layer, which has no registered
// definition.
std::array<PF_ParamDef, veltrace::kParamCount - 1> defaultDefinitions() {
    std::array<PF_ParamDef, veltrace::kParamCount - 1> defs{};
    for (int i = 1; i < veltrace::kParamCount; ++i) {
        PF_ParamDef& def = defs[static_cast<std::size_t>(i - 1)];
        const ParamSpec& spec = paramSpec(i);
        std::strncpy(def.name, paramName(spec), PF_MAX_EFFECT_PARAM_NAME_LEN);
        fillParamDefinition(spec, &def);
    }
    return defs;
}

PF_PixelFloat colorToFloat(const PF_Pixel& color) {
    // Each channel divided by 255: 255 becomes 1.0 and 128 about 0.502.
    return PF_PixelFloat{color.alpha / 255.0f, color.red / 255.0f, color.green / 255.0f, color.blue / 255.0f};
}

void fillRecord(myParams* p, ParamArray& params, double downsample) {
    // The colour conversion is passed in so that a tool's record gets the same floats as a render
    // through the colour suite.
    fillDrawParams(p, params.data(), downsample, [](const PF_ParamDef& def) { return colorToFloat(def.u.cd.value); });
}
