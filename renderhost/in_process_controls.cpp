#include "renderhost/in_process_controls.h"

#include "controls/param_visibility.h"
#include "hostsupport/command_guard.h"

namespace {

// The input record of one controls command: the stand-in suites, and the
// session as the effect reference through which they reach hidden.
template <typename Command>
PF_Err runControlsCommand(HiddenFlags& hidden, Command&& command) {
    ControlsSession session{&hidden, {}};
    PF_InData in_data{};
    in_data.effect_ref = reinterpret_cast<PF_ProgPtr>(&session);
    in_data.pica_basicP = inProcessBasicSuite();
    in_data.utils = inProcessUtilCallbacks();
    PF_OutData out_data{};
    return runGuarded([&] { return command(&in_data, &out_data); });
}

}  // namespace

PF_Err updateControlsInProcess(ParamArray& params, HiddenFlags& hidden) {
    return runControlsCommand(hidden, [&](PF_InData* in_data, PF_OutData* out_data) {
        return updateParamsUI(in_data, out_data, params.data());
    });
}

PF_Err userChangedInProcess(ParamArray& params, int index, HiddenFlags& hidden) {
    // Create Nulls would make layers: there are none to make here.
    if (index == veltrace::kCreateNulls) return PF_Err_BAD_CALLBACK_PARAM;
    return runControlsCommand(hidden, [&](PF_InData* in_data, PF_OutData* out_data) {
        const PF_UserChangedParamExtra extra{index};
        return userChangedParam(in_data, out_data, params.data(), &extra);
    });
}
