// Where the module's frame lies in an OpenFX render. The module draws a
// top-down frame in pixels whose top-left pixel is (0, 0); OpenFX images
// run bottom-up, in pixel coordinates of the render scale, and positions
// are canonical (pixels at full scale, x times the pixel aspect ratio,
// origin bottom-left, y up). The frame is the output's region of
// definition, the layer the effect draws on.
#pragma once

#include "hostsupport/host_sdk.h"
#include "ofxsupport/ofx_sdk.h"
#include "renderhost/in_process_render.h"

struct FrameGeometry {
    OfxRectI frame;       // pixel coordinates at the render scale, half-open
    OfxPointD scale;      // the render scale
    double aspect = 1.0;  // the pixel aspect ratio
    int width() const { return frame.x2 - frame.x1; }
    int height() const { return frame.y2 - frame.y1; }
};

// The geometry of a render: rod (canonical) is the output's region of
// definition. Throws OfxFailure(kOfxStatErrValue) for a scale or aspect
// that is not a positive finite number, and for a frame that is empty,
// infinite or larger than the module can draw (32767 pixels a side).
FrameGeometry frameGeometry(const OfxRectD& rod, OfxPointD scale, double aspect);

// A canonical position in the module's frame pixels (x right, y down).
OfxPointD framePixelOf(const FrameGeometry& geometry, OfxPointD canonical);

// The render scale as the module's downsample ratios (the nearest
// fractions with denominators up to 65536: 0.5 is 1/2).
RenderScale moduleScaleOf(OfxPointD scale);
