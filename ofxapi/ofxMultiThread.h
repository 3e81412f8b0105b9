// The multi-thread suite: running a function on threads the host supplies,
// and the host's mutexes. Laid out as the published headers lay it out;
// checked in ofxsupport/ofx_abi_check.cpp.
#pragma once

#include "ofxCore.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct OfxMutex* OfxMutexHandle;

// Run once on each of threadMax threads, with threadIndex 0..threadMax-1.
typedef void(OfxThreadFunctionV1)(unsigned int threadIndex, unsigned int threadMax, void* customArg);

#define kOfxMultiThreadSuite "OfxMultiThreadSuite"

typedef struct OfxMultiThreadSuiteV1 {
    // Runs func on nThreads threads and returns when all have finished.
    OfxStatus (*multiThread)(OfxThreadFunctionV1* func, unsigned int nThreads, void* customArg);
    OfxStatus (*multiThreadNumCPUs)(unsigned int* nCPUs);
    OfxStatus (*multiThreadIndex)(unsigned int* threadIndex);
    // Nonzero on a thread multiThread started.
    int (*multiThreadIsSpawnedThread)(void);
    // A mutex, locked lockCount times to begin with.
    OfxStatus (*mutexCreate)(OfxMutexHandle* mutex, int lockCount);
    OfxStatus (*mutexDestroy)(const OfxMutexHandle mutex);
    OfxStatus (*mutexLock)(const OfxMutexHandle mutex);
    OfxStatus (*mutexUnLock)(const OfxMutexHandle mutex);
    // kOfxStatOK when it took the lock without waiting.
    OfxStatus (*mutexTryLock)(const OfxMutexHandle mutex);
} OfxMultiThreadSuiteV1;

#ifdef __cplusplus
}
#endif
