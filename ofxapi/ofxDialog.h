// The dialog suite.
// The functions are declared by name and place only (see
// OfxUndeclaredFunction); sizes and places are checked in
// ofxsupport/ofx_abi_check.cpp.
#pragma once

#include "ofxCore.h"

#define kOfxDialogSuite "OfxDialogSuite"

typedef struct OfxDialogSuiteV1 {
    OfxUndeclaredFunction RequestDialog;
    OfxUndeclaredFunction NotifyRedrawPending;
} OfxDialogSuiteV1;
