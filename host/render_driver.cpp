#include "host/render_driver.h"

#include "controls/param_table.h"
#include "engine/frame.h"
#include "engine/record_fill.h"
#include "host/pixel_transfer.h"
#include "hostsupport/suite_handler.h"

namespace {

double horizontalDownsample(const PF_InData& in) {
    return static_cast<double>(in.downsample_x.num) / static_cast<double>(in.downsample_x.den);
}

// Fills the record, reading the colours through "PF ColorParamSuite",
// which is released as soon as the record is filled. Returns false when a
// colour or the downsample factor is not a finite number.
bool fillFromHost(PF_InData* in_data, PF_ParamDef* params[], myParams* p) {
    AEGP_SuiteHandler colorSuites(in_data->pica_basicP);
    const PF_ColorParamSuite1* colors = colorSuites.ColorParamSuite1();
    return fillDrawParams(p, params, horizontalDownsample(*in_data), [&](const PF_ParamDef& def) {
        PF_PixelFloat color{};
        colors->PF_GetFloatingPointColorFromColorDef(in_data->effect_ref, &def, &color);
        return color;
    });
}

// The transfer writes every pixel of a drawn frame, so the output is
// cleared through the host's fill only when no frame will reach it.
PF_Err clearOutput(PF_InData* in_data, PF_EffectWorld* output, PF_Err result) {
    in_data->utils->fill(in_data->effect_ref, nullptr, nullptr, output);
    return result;
}

// Draws the frame of the host's values into *frame (the drawn box's
// surface); *composite says whether the input goes behind it. An error
// means nothing was drawn and the output is to be cleared.
PF_Err drawForHost(PF_InData* in_data, PF_ParamDef* params[], const PF_EffectWorld& output, FrameContexts* frame,
                   bool* composite) {
    myParams p{};
    const bool finite = fillFromHost(in_data, params, &p);
    *composite = p.compositeOverOriginal;

    // A damaged project's NaN, infinity or 1e38 would reach cairo as garbage
    // coordinates (or as a path too long to dash in any time); the frame
    // stays cleared and the host learns it failed.
    if (!finite || !drawnSlidersInRange(params)) return PF_Err_INTERNAL_STRUCT_DAMAGED;
    // cairo cannot hold a world wider or taller than 32767 pixels, and hands
    // back a surface in an error state when it cannot allocate one: report
    // either, like any other failed allocation, rather than a frame that was
    // never drawn.
    if (!imageSizeSupported(output.width, output.height)) return PF_Err_INTERNAL_STRUCT_DAMAGED;
    try {
        *frame = drawFrameInBox(&p, params, output.width, output.height);
    } catch (int err) {
        // cairo refused the frame: it was not drawn, and is not reported so.
        return err;
    }
    if (cairo_surface_status(frame->surface.get()) != CAIRO_STATUS_SUCCESS) return PF_Err_INTERNAL_STRUCT_DAMAGED;
    return PF_Err_NONE;
}

// The render, writing the whole output (wholeFrame) or the drawn box
// alone, reported in *written.
PF_Err renderInto(PF_InData* in_data, PF_ParamDef* params[], PF_EffectWorld* output, bool wholeFrame,
                  PixelBox* written) {
    AEGP_SuiteHandler suites(in_data->pica_basicP);
    *written = PixelBox{0, 0, output->width, output->height};
    FrameContexts frame;
    bool composite = false;
    if (const PF_Err err = drawForHost(in_data, params, *output, &frame, &composite)) {
        return clearOutput(in_data, output, err);
    }
    const auto transfer = wholeFrame ? &transferSurfaceToWorld : &transferSurfaceToBox;
    if (const PF_Err err = transfer(in_data, frame.surface.get(), frame.drawn, output)) {
        return clearOutput(in_data, output, err);
    }
    if (!wholeFrame) *written = frame.drawn;
    if (!composite) return PF_Err_NONE;
    return wholeFrame ? compositeInputBehind(in_data, suites, params, output)
                      : compositeInputBehindBox(in_data, suites, params, output, frame.drawn);
}

}  // namespace

PF_Err renderFrame(PF_InData* in_data, PF_OutData*, PF_ParamDef* params[], PF_EffectWorld* output) {
    PixelBox written;
    return renderInto(in_data, params, output, true, &written);
}

PF_Err renderFrameInBox(PF_InData* in_data, PF_OutData*, PF_ParamDef* params[], PF_EffectWorld* output,
                        PixelBox* written) {
    return renderInto(in_data, params, output, false, written);
}
