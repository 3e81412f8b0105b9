// The module's render command, run in this process: the front-ends (the
// command line's vector outputs aside, the frei0r filter, the OpenFX
// plug-in) serve the few host functions a render calls — the colour suite,
// fill, the pixel address and the "behind" transfer — exactly as the
// module host does, so their frames equal `veltrace render`'s byte for byte.
#pragma once

#include "engine/drawn_box.h"
#include "hostsupport/host_sdk.h"
#include "renderhost/in_process_suites.h"
#include "renderhost/param_array.h"

// How much smaller than full resolution the frame is rendered, per axis,
// as a host's preview asks: {1, 2} is half size, {2, 3} two thirds; {2, 1}
// renders at twice the size. Both fields at least 1.
struct RenderScale {
    PF_RationalScale x{1, 1};
    PF_RationalScale y{1, 1};
};

// Renders params over layer into output (both 8-bit worlds of the same
// size, borrowed for the call) at scale. params are as a host delivers
// them for that render: points already in the scaled frame's pixels,
// widths and dash lengths at full resolution (the module scales those by
// the horizontal ratio). params' layer (position 0) is pointed at layer.
// Safe to call from several threads at once with separate params and
// worlds; nothing is shared between calls. Returns the render's error
// code (no exception leaves it).
PF_Err renderInProcess(ParamArray& params, const PF_EffectWorld& layer, PF_EffectWorld& output,
                       RenderScale scale = {});

// renderInProcess for a front-end that keeps the frame outside the drawn
// box itself, so that a frame costs its drawing rather than its size.
// Writes only the pixels of output inside written, set to the box the
// frame's strokes can reach (empty when nothing shows), or to the whole
// frame after an error, which clears it. Outside written the caller makes
// what renderInProcess would leave there: transparent black, or, when
// "Composite Over Original" is on and the render succeeded, the input as
// showThroughTransparent gives it. With the composite on, prepareLayer
// (when given) is called once with the drawn box before the layer is read,
// so that only that box of layer need hold the input. Returns the render's
// error code (no exception leaves it).
PF_Err renderInProcessInBox(ParamArray& params, const PF_EffectWorld& layer, PF_EffectWorld& output,
                            RenderScale scale, PixelBox& written, const LayerInBox& prepareLayer = {});
