// A scene rendered through the OFX plug-in as a compositing host renders
// it: an instance made with the scene's values, its clip preferences asked
// for, one render into an image of the layout asked for.
#pragma once

#include <memory>
#include <string>

#include "ofxtesthost/ofx_scenes.h"

struct OfxRenderOptions {
    std::string context = kOfxImageEffectContextFilter;
    PixelDepth depth = PixelDepth::kByte;
    double scale = 1.0;
    bool negativeRowBytes = false;
    int rowPadding = 0;
    int originX = 0, originY = 0;  // the project's offset in pixels
    // The render window, relative to the frame's bottom-left pixel at the
    // render scale; empty: the whole frame.
    OfxRectI window{};
    bool transparentSource = false;  // the source clip holds a transparent layer instead of the scene's
};

struct OfxFrame {
    OfxStatus status = kOfxStatFailed;
    OfxRectI frame{};   // where the frame lies in pixel space at the render scale
    OfxRectI window{};  // the render window, in pixel space
    std::unique_ptr<HostImage> output;
    // The output's premultiplication as the plug-in's clip preferences state it.
    std::string premultiplication;
};

// The scene rendered through the plug-in in host.
OfxFrame renderOfx(OfxTestHost& host, const Scene& scene, const OfxRenderOptions& options = {});

// The frame's pixels of an 8-bit OFX frame as the module's world (straight
// alpha, premultiplication undone when the plug-in declares it).
std::unique_ptr<HostWorld> asWorld(const OfxFrame& frame);
