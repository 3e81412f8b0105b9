// Every host suite the suite cache offers, listed once: its record, the
// cache's accessor, its name and its version (the handle suite is offered
// though the render keeps its scratch pixel in local storage). The suite
// cache's accessors and release order and the test host's served suites all
// follow from it.
#pragma once

#include "hostsupport/host_sdk.h"

// X(record, accessor, name, version), in release order.
#define VELTRACE_FOR_EACH_SUITE(X)                                                                  \
    X(PF_ANSICallbacksSuite1, ANSICallbacksSuite1, kPFANSISuite, kPFANSISuiteVersion1)               \
    X(PF_ColorParamSuite1, ColorParamSuite1, kPFColorParamSuite, kPFColorParamSuiteVersion1)         \
    X(PF_HandleSuite1, HandleSuite1, kPFHandleSuite, kPFHandleSuiteVersion1)                         \
    X(PF_WorldTransformSuite1, WorldTransformSuite1, kPFWorldTransformSuite,                         \
      kPFWorldTransformSuiteVersion1)                                                                \
    X(AEGP_PFInterfaceSuite1, PFInterfaceSuite1, kAEGPPFInterfaceSuite, kAEGPPFInterfaceSuiteVersion1) \
    X(AEGP_StreamSuite2, StreamSuite2, kAEGPStreamSuite, kAEGPStreamSuiteVersion2)                   \
    X(AEGP_StreamSuite4, StreamSuite4, kAEGPStreamSuite, kAEGPStreamSuiteVersion4)                   \
    X(AEGP_DynamicStreamSuite2, DynamicStreamSuite2, kAEGPDynamicStreamSuite,                        \
      kAEGPDynamicStreamSuiteVersion2)                                                               \
    X(AEGP_DynamicStreamSuite3, DynamicStreamSuite3, kAEGPDynamicStreamSuite,                        \
      kAEGPDynamicStreamSuiteVersion3)                                                               \
    X(AEGP_EffectSuite2, EffectSuite2, kAEGPEffectSuite, kAEGPEffectSuiteVersion2)                   \
    X(AEGP_LayerSuite5, LayerSuite5, kAEGPLayerSuite, kAEGPLayerSuiteVersion5)                       \
    X(AEGP_LayerSuite7, LayerSuite7, kAEGPLayerSuite, kAEGPLayerSuiteVersion7)                       \
    X(AEGP_CompSuite9, CompSuite9, kAEGPCompSuite, kAEGPCompSuiteVersion9)                           \
    X(AEGP_UtilitySuite5, UtilitySuite5, kAEGPUtilitySuite, kAEGPUtilitySuiteVersion5)
