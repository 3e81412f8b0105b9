#include "renderhost/in_process_render.h"

#include "host/render_driver.h"
#include "hostsupport/command_guard.h"

namespace {

// The input record of a render of output at scale, its layer pointed at
// layer and its host functions handed back session.
PF_InData inDataFor(ParamArray& params, const PF_EffectWorld& layer, const PF_EffectWorld& output,
                    RenderScale scale, const RenderSession& session) {
    params[0].u.ld = layer;
    PF_InData in_data{};
    in_data.utils = inProcessUtilCallbacks();
    in_data.effect_ref = reinterpret_cast<PF_ProgPtr>(const_cast<RenderSession*>(&session));
    in_data.pica_basicP = inProcessBasicSuite();
    in_data.width = output.width;
    in_data.height = output.height;
    in_data.extent_hint = {0, 0, output.width, output.height};
    in_data.downsample_x = scale.x;
    in_data.downsample_y = scale.y;
    in_data.pixel_aspect_ratio = {1, 1};
    return in_data;
}

}  // namespace

PF_Err renderInProcess(ParamArray& params, const PF_EffectWorld& layer, PF_EffectWorld& output, RenderScale scale) {
    const RenderSession session{};
    PF_InData in_data = inDataFor(params, layer, output, scale, session);
    PF_OutData out_data{};
    return runGuarded([&] { return renderFrame(&in_data, &out_data, params.data(), &output); });
}

PF_Err renderInProcessInBox(ParamArray& params, const PF_EffectWorld& layer, PF_EffectWorld& output,
                            RenderScale scale, PixelBox& written, const LayerInBox& prepareLayer) {
    const RenderSession session{prepareLayer ? &prepareLayer : nullptr};
    PF_InData in_data = inDataFor(params, layer, output, scale, session);
    PF_OutData out_data{};
    // Until the render says otherwise, every pixel counts as written (an
    // exception caught below leaves the output as the render left it).
    written = PixelBox{0, 0, output.width, output.height};
    return runGuarded([&] { return renderFrameInBox(&in_data, &out_data, params.data(), &output, &written); });
}
