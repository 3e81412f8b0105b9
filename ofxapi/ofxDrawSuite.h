// The draw suite: drawing an interact through the host.
// The functions are declared by name and place only (see
// OfxUndeclaredFunction); sizes and places are checked in
// ofxsupport/ofx_abi_check.cpp.
#pragma once

#include "ofxCore.h"

typedef struct OfxDrawContext* OfxDrawContextHandle;

#define kOfxDrawSuite "OfxDrawSuite"

typedef struct OfxDrawSuiteV1 {
    OfxUndeclaredFunction getColour;
    OfxUndeclaredFunction setColour;
    OfxUndeclaredFunction setLineWidth;
    OfxUndeclaredFunction setLineStipple;
    OfxUndeclaredFunction draw;
    OfxUndeclaredFunction drawText;
} OfxDrawSuiteV1;
