// Reading the Start and End point parameters straight from the host's array.
#pragma once

#include <AE_Effect.h>

// A 16.16 fixed-point value as a double (exact: every PF_Fixed is one).
constexpr double fixedToDouble(PF_Fixed value) { return value / 65536.0; }

// The point parameter at index, converted from 16.16 fixed point to pixels.
// params must hold a point definition at index.
inline A_FloatPoint readPointParam(PF_ParamDef* const params[], int index) {
    const PF_PointDef& point = params[index]->u.td;
    return A_FloatPoint{fixedToDouble(point.x_value), fixedToDouble(point.y_value)};
}
