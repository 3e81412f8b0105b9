// A frame drawn by the engine alone, without the module: the record filled
// as the render fills it, on an image surface, for the engine's tests.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/frame.h"
#include "renderhost/param_array.h"

struct EngineFrame {
    FrameContexts contexts;
    myParams record;
};

// The record filled from params and prepared on a width x height surface,
// ready for a style pass.
inline EngineFrame prepareEngineFrame(ParamArray& params, int width, int height, double downsample = 1.0) {
    EngineFrame frame{};
    fillRecord(&frame.record, params, downsample);
    frame.contexts = prepareFrame(&frame.record, imageSurface(width, height));
    return frame;
}

// The whole frame, through the pipeline the module draws with.
inline EngineFrame drawEngineFrame(ParamArray& params, int width, int height) {
    EngineFrame frame{};
    fillRecord(&frame.record, params);
    frame.contexts = drawFrame(&frame.record, params.data(), imageSurface(width, height));
    return frame;
}

// The bytes of the top-left width x height pixels of an image surface
// (premultiplied ARGB32), rows packed, for comparing two drawings.
inline std::vector<std::uint8_t> surfaceBytes(cairo_surface_t* surface, int width, int height) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < height; ++y) bytes.insert(bytes.end(), data + y * stride, data + y * stride + width * 4);
    return bytes;
}
