// The time line suite: the host's current time and its bounds.
// The functions are declared by name and place only (see
// OfxUndeclaredFunction); sizes and places are checked in
// ofxsupport/ofx_abi_check.cpp.
#pragma once

#include "ofxCore.h"

#define kOfxTimeLineSuite "OfxTimeLineSuite"

typedef struct OfxTimeLineSuiteV1 {
    OfxUndeclaredFunction getTime;
    OfxUndeclaredFunction gotoTime;
    OfxUndeclaredFunction getTimeBounds;
} OfxTimeLineSuiteV1;
