// One frame of the filter: frei0r's pixels converted to the host's byte
// order and back around the module's render, run in this process, at the
// scale between the frame the values are made for and the frame drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "paramtext/preset_file.h"
#include "renderhost/in_process_render.h"
#include "renderhost/param_array.h"

// The buffers of one frame update, reused by later updates.
struct FrameBuffers {
    std::vector<PF_Pixel> layer;   // the input frame, alpha first (its drawn box only)
    std::vector<PF_Pixel> output;  // the render's output, alpha first (its drawn box only)
};

// The host's scale for drawing values made for a frame of size made into a
// frame of size drawn, per axis, as a ratio in lowest terms.
RenderScale scaleBetween(FrameSize made, FrameSize drawn);

// Renders params, whose pixel values (points, widths, dash lengths) are
// made for a frame of size made, into out, a frame of width x height: drawn
// as the module draws at the host's scale between the two (scaleBetween),
// so that the picture is the same at every frame size. params' points are
// scaled in place and its layer (parameter 0) pointed at the input frame.
// in and out: width x height straight-alpha RGBA pixels, rows packed; in is
// read only when "Composite Over Original" is on. Returns the render's
// error code; out then holds the cleared frame.
PF_Err renderFilterFrame(ParamArray& params, FrameSize made, FrameBuffers& buffers, int width, int height,
                         const std::uint32_t* in, std::uint32_t* out);
