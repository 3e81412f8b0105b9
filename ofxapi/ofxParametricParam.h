// The parametric parameter suite: curves as parameters.
// The functions are declared by name and place only (see
// OfxUndeclaredFunction); sizes and places are checked in
// ofxsupport/ofx_abi_check.cpp.
#pragma once

#include "ofxCore.h"

#define kOfxParametricParameterSuite "OfxParametricParameterSuite"

typedef struct OfxParametricParameterSuiteV1 {
    OfxUndeclaredFunction parametricParamGetValue;
    OfxUndeclaredFunction parametricParamGetNControlPoints;
    OfxUndeclaredFunction parametricParamGetNthControlPoint;
    OfxUndeclaredFunction parametricParamSetNthControlPoint;
    OfxUndeclaredFunction parametricParamAddControlPoint;
    OfxUndeclaredFunction parametricParamDeleteControlPoint;
    OfxUndeclaredFunction parametricParamDeleteAllControlPoints;
} OfxParametricParameterSuiteV1;
