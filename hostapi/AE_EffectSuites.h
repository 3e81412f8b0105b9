// The colour-parameter suite, laid out as the published SDK lays it out.
#pragma once

#include "AE_Effect.h"

inline constexpr const char* kPFColorParamSuite = "PF ColorParamSuite";
inline constexpr A_long kPFColorParamSuiteVersion1 = 1;
struct PF_ColorParamSuite1 {
    // The colour parameter's value as floating-point channels.
    PF_Err (*PF_GetFloatingPointColorFromColorDef)(PF_ProgPtr effect_ref, const PF_ParamDef* color_def,
                                                   PF_PixelFloat* fp_color);
};
