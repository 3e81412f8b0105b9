// The progress suites: a progress bar the plug-in drives.
// The functions are declared by name and place only (see
// OfxUndeclaredFunction); sizes and places are checked in
// ofxsupport/ofx_abi_check.cpp.
#pragma once

#include "ofxCore.h"

#define kOfxProgressSuite "OfxProgressSuite"

typedef struct OfxProgressSuiteV1 {
    OfxUndeclaredFunction progressStart;
    OfxUndeclaredFunction progressUpdate;
    OfxUndeclaredFunction progressEnd;
} OfxProgressSuiteV1;

typedef struct OfxProgressSuiteV2 {
    OfxUndeclaredFunction progressStart;
    OfxUndeclaredFunction progressUpdate;
    OfxUndeclaredFunction progressEnd;
} OfxProgressSuiteV2;
