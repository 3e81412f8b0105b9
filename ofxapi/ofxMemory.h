// The memory suite: general memory the host allocates for a plug-in. Laid
// out as the published headers lay it out; checked in
// ofxsupport/ofx_abi_check.cpp.
#pragma once

#include <stddef.h>

#include "ofxCore.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kOfxMemorySuite "OfxMemorySuite"

typedef struct OfxMemorySuiteV1 {
    // Allocates nBytes on behalf of `handle` (an effect instance, or NULL)
    // and stores the address in *allocatedData; kOfxStatErrMemory when the
    // host has none to give.
    OfxStatus (*memoryAlloc)(void* handle, size_t nBytes, void** allocatedData);
    // Frees what memoryAlloc gave.
    OfxStatus (*memoryFree)(void* allocatedData);
} OfxMemorySuiteV1;

#ifdef __cplusplus
}
#endif
