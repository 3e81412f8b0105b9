// A frame from a filled record to stroked paths: the cairo objects it owns,
// the style pass by Mode, and the one pipeline every output draws through.
#pragma once

#include <cairo.h>

#include <functional>
#include <memory>

#include "engine/draw_params.h"
#include <AE_Effect.h>

struct CairoSurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoContextDestroy {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDestroy>;
using CairoContextPtr = std::unique_ptr<cairo_t, CairoContextDestroy>;

// Members are destroyed in reverse order: the main context, the surface,
// then the handles context.
struct FrameContexts {
    CairoContextPtr handlesCr;
    CairoSurfacePtr surface;
    CairoContextPtr cr;
};

// Takes over surface (an image, SVG or PDF surface) and creates its main
// context and, when p->handlesEnable, a handles context on it; points the
// record's surface, cr and handlesCr at them. The record borrows them: keep
// the result alive while p draws.
FrameContexts createFrameContexts(myParams* p, CairoSurfacePtr surface);

// An ARGB32 image surface of width x height pixels. One cairo cannot
// allocate comes back in cairo's error state (cairo_surface_status tells).
CairoSurfacePtr imageSurface(int width, int height);

// The style pass of p->mode (Line, Arc, Pipe); any other mode adds no path.
void drawStylePass(myParams* p, PF_ParamDef* const params[]);

// The first steps of the pipeline below: p's span, the contexts on surface
// (taken over) and the caps, ready for a style pass.
FrameContexts prepareFrame(myParams* p, CairoSurfacePtr surface);

// Sees a frame's record with every sub-path in place, before the strokes
// consume them (the paths output, the benchmarks' floor).
using PathsObserver = std::function<void(const myParams&)>;

// The one frame pipeline, behind the module's render and every output of
// the tools (PNG, SVG, PDF, paths, benchmarks): prepareFrame on surface (an
// image surface of the output's size for the module, a vector surface for
// SVG and PDF), the style pass of the Mode, the paths shown to beforeStroke
// when given, then the strokes. p must have been filled by fillDrawParams; it borrows
// the cairo objects of the result, which must outlive its use of them. A
// surface in cairo's error state draws nothing.
FrameContexts drawFrame(myParams* p, PF_ParamDef* const params[], CairoSurfacePtr surface,
                        const PathsObserver& beforeStroke = {});
