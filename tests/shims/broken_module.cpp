// Deliberately broken modules for the tests that show each check of the
// test host catches the fault it is there for. Each is the real module
// behind a thin layer at the host boundary that produces one fault, chosen
// by VELTRACE_SHIM_FAULT, as a module with that bug would show it to a host:
//   1 leaks a stream: the first stream disposal of a command never reaches the host;
//   2 ignores host errors: the stream suite's errors are reported to the module as success;
//   3 writes a pixel past the end of an output row;
//   4 hides a failed allocation: a failed render is reported as drawn;
//   5 calls the neighbour of a suite field: "PF World Transform Suite" is
//     handed out shifted by one field, so the call of transfer_rect lands
//     on the field after it.
#include <dlfcn.h>

#include <cstring>

#include "hostsupport/host_sdk.h"

namespace {

enum class Fault {
    kLeaksStream = 1,
    kIgnoresHostErrors = 2,
    kWritesPastRow = 3,
    kHidesFailedAllocation = 4,
    kCallsNeighbourField = 5,
};
constexpr Fault kFault = Fault(VELTRACE_SHIM_FAULT);

using EffectMainFn = PF_Err (*)(PF_Cmd, PF_InData*, PF_OutData*, PF_ParamDef**, PF_LayerDef*, void*);
using EntryFn = PF_Err (*)(PF_PluginDataPtr, PF_PluginDataCB, SPBasicSuite*, const char*, const char*);

template <typename Fn>
Fn realEntry(const char* name) {
    static void* module = dlopen(VELTRACE_REAL_MODULE, RTLD_NOW | RTLD_LOCAL);
    return module ? reinterpret_cast<Fn>(dlsym(module, name)) : nullptr;
}

// What the layer holds for the command running on this thread.
struct CommandState {
    SPBasicSuite* hostBasic = nullptr;
    AEGP_StreamSuite2 streams{};
    const AEGP_StreamSuite2* hostStreams = nullptr;
    PF_WorldTransformSuite1 transform{};
    bool disposalDropped = false;
};
thread_local CommandState tState;

A_Err dropFirstDisposal(AEGP_StreamRefH stream) {
    if (!tState.disposalDropped) {
        tState.disposalDropped = true;
        return PF_Err_NONE;
    }
    return tState.hostStreams->AEGP_DisposeStream(stream);
}

A_Err streamWithoutError(AEGP_PluginID id, AEGP_EffectRefH effect, PF_ParamIndex index, AEGP_StreamRefH* stream) {
    tState.hostStreams->AEGP_GetNewEffectStreamByIndex(id, effect, index, stream);
    return PF_Err_NONE;
}

const void* brokenStreams(const void* host) {
    tState.hostStreams = static_cast<const AEGP_StreamSuite2*>(host);
    tState.streams = *tState.hostStreams;
    if (kFault == Fault::kLeaksStream) tState.streams.AEGP_DisposeStream = &dropFirstDisposal;
    if (kFault == Fault::kIgnoresHostErrors) tState.streams.AEGP_GetNewEffectStreamByIndex = &streamWithoutError;
    return &tState.streams;
}

const void* shiftedTransform(const void* host) {
    constexpr std::size_t kFields = sizeof(PF_WorldTransformSuite1) / sizeof(A_UnlistedFn);
    A_UnlistedFn fields[kFields];
    std::memcpy(fields, host, sizeof fields);
    for (std::size_t i = 0; i + 1 < kFields; ++i) fields[i] = fields[i + 1];
    std::memcpy(&tState.transform, fields, sizeof fields);
    return &tState.transform;
}

SPErr acquire(const char* name, int32 version, const void** suite) {
    const SPErr err = tState.hostBasic->AcquireSuite(name, version, suite);
    if (err != 0 || *suite == nullptr) return err;
    const bool streams = std::strcmp(name, kAEGPStreamSuite) == 0 && version == kAEGPStreamSuiteVersion2;
    const bool transform = std::strcmp(name, kPFWorldTransformSuite) == 0;
    if (streams && (kFault == Fault::kLeaksStream || kFault == Fault::kIgnoresHostErrors)) {
        *suite = brokenStreams(*suite);
    } else if (transform && kFault == Fault::kCallsNeighbourField) {
        *suite = shiftedTransform(*suite);
    }
    return 0;
}

SPErr release(const char* name, int32 version) { return tState.hostBasic->ReleaseSuite(name, version); }

}  // namespace

extern "C" __attribute__((visibility("default"))) PF_Err PluginDataEntryFunction(PF_PluginDataPtr inPtr,
                                                                               PF_PluginDataCB callback,
                                                                               SPBasicSuite* basic,
                                                                               const char* hostName,
                                                                               const char* hostVersion) {
    const auto entry = realEntry<EntryFn>("PluginDataEntryFunction");
    return entry ? entry(inPtr, callback, basic, hostName, hostVersion) : PF_Err_INTERNAL_STRUCT_DAMAGED;
}

extern "C" __attribute__((visibility("default"))) PF_Err EffectMain(PF_Cmd cmd, PF_InData* in_data,
                                                                  PF_OutData* out_data, PF_ParamDef* params[],
                                                                  PF_LayerDef* output, void* extra) {
    const auto effectMain = realEntry<EffectMainFn>("EffectMain");
    if (!effectMain || !in_data || !in_data->pica_basicP) return PF_Err_INTERNAL_STRUCT_DAMAGED;
    tState = CommandState{};
    tState.hostBasic = in_data->pica_basicP;
    SPBasicSuite basic = *in_data->pica_basicP;
    basic.AcquireSuite = &acquire;
    basic.ReleaseSuite = &release;
    PF_InData in = *in_data;
    in.pica_basicP = &basic;
    const PF_Err err = effectMain(cmd, &in, out_data, params, output, extra);

    if (kFault == Fault::kWritesPastRow && cmd == PF_Cmd_RENDER && output && output->data) {
        output->data[output->width] = PF_Pixel{1, 2, 3, 4};
    }
    if (kFault == Fault::kHidesFailedAllocation && cmd == PF_Cmd_RENDER) return PF_Err_NONE;
    return err;
}
