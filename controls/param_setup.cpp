/*
 * Registers each parameter of the table with the host in index order, then reports the parameter
 * count.
 */
#include "controls/param_setup.h"

#include "controls/param_table.h"

PF_Err setupParams(PF_InData* in_data, PF_OutData* out_data) {
    PF_ParamDef def;
    // Index 0, the layer entry, is never added here, yet the count written still includes it.
    for (int index = 1; index < veltrace::kParamCount; ++index) {
        const ParamSpec& spec = paramSpec(index);
        // Resetting def keeps fields of the previous kind from carrying over. Group ends get no
        // name.
        def = PF_ParamDef{};
        if (spec.kind != PF_Param_GROUP_END) in_data->utils->ansi.strcpy(def.name, paramName(spec));
        fillParamDefinition(spec, &def);
        const PF_Err err = in_data->inter.add_param(in_data->effect_ref, -1, &def);
        if (err != PF_Err_NONE) return err;
    }
    out_data->num_params = veltrace::kParamCount;
    return PF_Err_NONE;
}
