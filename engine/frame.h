// A frame from a filled record to stroked paths: the cairo objects it owns,
// the style pass by Mode, and the one pipeline every output draws through.
#pragma once

#include <cairo.h>

#include <functional>
#include <memory>

#include "engine/band_split.h"
#include "engine/draw_params.h"
#include "engine/drawn_box.h"
#include <AE_Effect.h>

struct CairoSurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoContextDestroy {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
struct CairoPathDestroy {
    void operator()(cairo_path_t* path) const { cairo_path_destroy(path); }
};
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDestroy>;
using CairoContextPtr = std::unique_ptr<cairo_t, CairoContextDestroy>;
using CairoPathPtr = std::unique_ptr<cairo_path_t, CairoPathDestroy>;

// Members are destroyed in reverse order: the main context, the surface,
// then the handles context.
struct FrameContexts {
    CairoContextPtr handlesCr;
    CairoSurfacePtr surface;
    CairoContextPtr cr;
    // After drawFrameInBox: the pixels of the frame the surface holds (its
    // pixel (0, 0) is the box's top-left corner); the frame is transparent
    // everywhere else.
    PixelBox drawn;
};

// Takes over surface (an image, SVG or PDF surface) and creates its main
// context and, when p->handlesEnable, a handles context on it; points the
// record's surface, cr and handlesCr at them. The record borrows them: keep
// the result alive while p draws.
FrameContexts createFrameContexts(myParams* p, CairoSurfacePtr surface);

// An ARGB32 image surface of width x height pixels. One cairo cannot
// allocate comes back in cairo's error state (cairo_surface_status tells).
CairoSurfacePtr imageSurface(int width, int height);

// Whether cairo can hold an image of width x height pixels (each 0 to 32767).
bool imageSizeSupported(int width, int height);


// The style pass of p->mode (Line, Arc, Pipe); any other mode adds no path.
void drawStylePass(myParams* p, PF_ParamDef* const params[]);

// The first steps of the pipeline below: p's span, the contexts on surface
// (taken over) and the caps, ready for a style pass.
FrameContexts prepareFrame(myParams* p, CairoSurfacePtr surface);

// Sees a frame's record with every sub-path in place, before the strokes
// consume them (the paths output, the benchmarks' floor).
using PathsObserver = std::function<void(const myParams&)>;

// The one frame pipeline, behind the module's render and every output of
// the tools (SVG, PDF, paths, benchmarks): prepareFrame on surface (an
// image or vector surface), the style pass of the Mode, the paths shown to
// beforeStroke when given, then the strokes. p must have been filled by fillDrawParams; it borrows
// the cairo objects of the result, which must outlive its use of them. A
// surface in cairo's error state draws nothing.
FrameContexts drawFrame(myParams* p, PF_ParamDef* const params[], CairoSurfacePtr surface,
                        const PathsObserver& beforeStroke = {});

// The same pipeline for a width x height raster frame (the module's render),
// paying only for what it draws: the paths are built first, then stroked on
// an image surface of just the box they can reach (drawnBox), kept in the
// result's drawn; an empty box strokes nothing. Pixel for pixel the frame
// drawFrame draws on a full surface, unless the frame is heavy enough to be
// stroked in horizontal bands side by side, as chooseBandSplit cuts them
// (forced, when given, instead; with handles the frame stays one piece):
// then, rarely, a few pixels differ by at most one of cairo's sub-rows of
// coverage, 17 levels (see band_split.h). A surface cairo cannot allocate
// comes back in cairo's error state; a context cairo refused while the
// paths were built throws as strokeFrame does.
FrameContexts drawFrameInBox(myParams* p, PF_ParamDef* const params[], int width, int height,
                             const PathsObserver& beforeStroke = {}, const ForcedBands* forced = nullptr);
