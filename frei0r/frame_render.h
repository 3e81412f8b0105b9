// One frame of the filter: frei0r's pixels converted to the host's byte
// order and back around the module's render, run in this process.
#pragma once

#include <cstdint>
#include <vector>

#include "renderhost/param_array.h"

// The buffers of one filter instance, reused from frame to frame.
struct FrameBuffers {
    std::vector<PF_Pixel> layer;   // the input frame, alpha first
    std::vector<PF_Pixel> output;  // the render's output, alpha first
};

// Renders params (whose layer, parameter 0, the call points at the input
// frame) into out. in and out: width x height straight-alpha RGBA pixels,
// rows packed. The input is read only when "Composite Over Original" is on.
// Returns the render's error code; out then holds the cleared frame.
PF_Err renderFilterFrame(ParamArray& params, FrameBuffers& buffers, int width, int height, const std::uint32_t* in,
                         std::uint32_t* out);
