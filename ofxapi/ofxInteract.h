// Interacts: on-screen controls a plug-in draws over the viewer, and the
// interact suite.
// The functions are declared by name and place only (see
// OfxUndeclaredFunction); sizes and places are checked in
// ofxsupport/ofx_abi_check.cpp.
#pragma once

#include "ofxCore.h"

typedef struct OfxInteract* OfxInteractHandle;

#define kOfxInteractSuite "OfxInteractSuite"

#define kOfxInteractPropViewportSize "OfxInteractPropViewport"

typedef struct OfxInteractSuiteV1 {
    OfxUndeclaredFunction interactSwapBuffers;
    OfxUndeclaredFunction interactRedraw;
    OfxUndeclaredFunction interactGetPropertySet;
} OfxInteractSuiteV1;
