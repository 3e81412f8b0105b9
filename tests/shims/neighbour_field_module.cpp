// A broken module for the tests: the real module, driven through a basic
// suite that hands out "PF World Transform Suite" shifted by one field, so
// that the module calls the neighbour of transfer_rect, as a module built on
// a header that lacked one field before it would. Only the test host's trap
// on that field stands between such a module and a crash in a real host.
#include <dlfcn.h>

#include <cstring>

#include "hostsupport/host_sdk.h"

namespace {

using EffectMainFn = PF_Err (*)(PF_Cmd, PF_InData*, PF_OutData*, PF_ParamDef**, PF_LayerDef*, void*);
using EntryFn = PF_Err (*)(PF_PluginDataPtr, PF_PluginDataCB, SPBasicSuite*, const char*, const char*);

void* realModule() {
    static void* module = dlopen(VELTRACE_REAL_MODULE, RTLD_NOW | RTLD_LOCAL);
    return module;
}

template <typename Fn>
Fn realEntry(const char* name) {
    return realModule() ? reinterpret_cast<Fn>(dlsym(realModule(), name)) : nullptr;
}

thread_local SPBasicSuite* tHostBasic = nullptr;
thread_local PF_WorldTransformSuite1 tShifted;

constexpr std::size_t kFields = sizeof(PF_WorldTransformSuite1) / sizeof(A_UnlistedFn);

SPErr acquireShifted(const char* name, int32 version, const void** suite) {
    const SPErr err = tHostBasic->AcquireSuite(name, version, suite);
    if (err != 0 || std::strcmp(name, kPFWorldTransformSuite) != 0) return err;
    A_UnlistedFn fields[kFields];
    std::memcpy(fields, *suite, sizeof fields);
    for (std::size_t i = 0; i + 1 < kFields; ++i) fields[i] = fields[i + 1];
    std::memcpy(&tShifted, fields, sizeof fields);
    *suite = &tShifted;
    return 0;
}

SPErr release(const char* name, int32 version) { return tHostBasic->ReleaseSuite(name, version); }

}  // namespace

extern "C" __attribute__((visibility("default"))) PF_Err PluginDataEntryFunction(PF_PluginDataPtr inPtr,
                                                                               PF_PluginDataCB callback,
                                                                               SPBasicSuite* basic,
                                                                               const char* hostName,
                                                                               const char* hostVersion) {
    const EntryFn entry = realEntry<EntryFn>("PluginDataEntryFunction");
    return entry ? entry(inPtr, callback, basic, hostName, hostVersion) : PF_Err_INTERNAL_STRUCT_DAMAGED;
}

extern "C" __attribute__((visibility("default"))) PF_Err EffectMain(PF_Cmd cmd, PF_InData* in_data,
                                                                  PF_OutData* out_data, PF_ParamDef* params[],
                                                                  PF_LayerDef* output, void* extra) {
    const EffectMainFn effectMain = realEntry<EffectMainFn>("EffectMain");
    if (!effectMain || !in_data) return PF_Err_INTERNAL_STRUCT_DAMAGED;
    PF_InData shifted = *in_data;
    SPBasicSuite basic = *in_data->pica_basicP;
    basic.AcquireSuite = &acquireShifted;
    basic.ReleaseSuite = &release;
    tHostBasic = in_data->pica_basicP;
    shifted.pica_basicP = &basic;
    return effectMain(cmd, &shifted, out_data, params, output, extra);
}
