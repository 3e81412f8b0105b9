#include "renderhost/in_process_render.h"

#include "host/render_driver.h"
#include "hostsupport/command_guard.h"
#include "renderhost/in_process_suites.h"

PF_Err renderInProcess(ParamArray& params, const PF_EffectWorld& layer, PF_EffectWorld& output, RenderScale scale) {
    params[0].u.ld = layer;
    PF_InData in_data{};
    in_data.utils = inProcessUtilCallbacks();
    in_data.effect_ref = reinterpret_cast<PF_ProgPtr>(&output);  // any non-null value: only handed back
    in_data.pica_basicP = inProcessBasicSuite();
    in_data.width = output.width;
    in_data.height = output.height;
    in_data.extent_hint = {0, 0, output.width, output.height};
    in_data.downsample_x = scale.x;
    in_data.downsample_y = scale.y;
    in_data.pixel_aspect_ratio = {1, 1};
    PF_OutData out_data{};
    return runGuarded([&] { return renderFrame(&in_data, &out_data, params.data(), &output); });
}
