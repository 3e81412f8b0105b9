// Rendering on the GPU: the OpenGL render and OpenCL program suites, their
// action and their status codes.
// The functions are declared by name and place only (see
// OfxUndeclaredFunction); sizes and places are checked in
// ofxsupport/ofx_abi_check.cpp.
#pragma once

#include "ofxCore.h"

// The string keeps its k.
#define kOfxActionOpenGLContextDetached "kOfxActionOpenGLContextDetached"

// GPU status codes; the GL names are the older spellings of the same values.
#define kOfxStatGPUOutOfMemory 1001
#define kOfxStatGLOutOfMemory 1001
#define kOfxStatGPURenderFailed 1002
#define kOfxStatGLRenderFailed 1002

#define kOfxOpenGLRenderSuite "OfxImageEffectOpenGLRenderSuite"

typedef struct OfxImageEffectOpenGLRenderSuiteV1 {
    OfxUndeclaredFunction clipLoadTexture;
    OfxUndeclaredFunction clipFreeTexture;
    OfxUndeclaredFunction flushResources;
} OfxImageEffectOpenGLRenderSuiteV1;

typedef struct OfxOpenCLProgramSuiteV1 {
    OfxUndeclaredFunction compileProgram;
} OfxOpenCLProgramSuiteV1;
