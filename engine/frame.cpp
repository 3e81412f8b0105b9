#include "engine/frame.h"

#include "engine/arc_style.h"
#include "engine/line_style.h"
#include "engine/pipe_style.h"
#include "engine/stroke.h"

CairoSurfacePtr imageSurface(int width, int height) {
    return CairoSurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

bool imageSizeSupported(int width, int height) {
    constexpr int kLargest = 32767;  // cairo's limit for either side of an image
    return width >= 0 && height >= 0 && width <= kLargest && height <= kLargest;
}

FrameContexts createFrameContexts(myParams* p, CairoSurfacePtr surface) {
    FrameContexts frame;
    frame.surface = std::move(surface);
    frame.cr.reset(cairo_create(frame.surface.get()));
    if (p->handlesEnable) frame.handlesCr.reset(cairo_create(frame.surface.get()));
    p->surface = frame.surface.get();
    p->cr = frame.cr.get();
    p->handlesCr = frame.handlesCr.get();
    return frame;
}

void drawStylePass(myParams* p, PF_ParamDef* const params[]) {
    switch (p->mode) {
        case kModeLine: drawLineStyle(p, params); break;
        case kModeArc: drawArcStyle(p, params); break;
        case kModePipe: drawPipeStyle(p); break;
        default: break;
    }
}

FrameContexts prepareFrame(myParams* p, CairoSurfacePtr surface) {
    p->span = {p->end.x - p->start.x, p->end.y - p->start.y};
    FrameContexts frame = createFrameContexts(p, std::move(surface));
    setupStrokeContexts(p);
    return frame;
}

FrameContexts drawFrame(myParams* p, PF_ParamDef* const params[], CairoSurfacePtr surface,
                        const PathsObserver& beforeStroke) {
    FrameContexts frame = prepareFrame(p, std::move(surface));
    drawStylePass(p, params);
    if (beforeStroke) beforeStroke(*p);
    strokeFrame(p, params);
    cairo_surface_flush(frame.surface.get());
    return frame;
}

FrameContexts drawFrameInBox(myParams* p, PF_ParamDef* const params[], int width, int height,
                             const PathsObserver& beforeStroke, const ForcedBands* forced) {
    // The paths first, on a surface without pixels: they tell where the
    // strokes can reach.
    const FrameContexts paths = prepareFrame(p, imageSurface(0, 0));
    drawStylePass(p, params);
    if (beforeStroke) beforeStroke(*p);
    // A context cairo refused while the paths were built has no path to
    // measure: its box would be empty and the frame reported as drawn.
    throwIfRefused(p->cr);
    throwIfRefused(p->handlesCr);
    const CairoPathPtr mainPath(cairo_copy_path(p->cr));
    const CairoPathPtr handlesPath(p->handlesCr ? cairo_copy_path(p->handlesCr) : nullptr);
    const PixelBox box = drawnBox(p, mainPath.get(), handlesPath.get(), width, height);

    // A surface of the box alone, offset so that user space stays the
    // frame's: the same paths land on the same pixels. The paths come back
    // exactly (their points are multiples of 1/256, and so is the offset).
    CairoSurfacePtr surface = imageSurface(box.x1 - box.x0, box.y1 - box.y0);
    cairo_surface_set_device_offset(surface.get(), -box.x0, -box.y0);
    FrameContexts frame = prepareFrame(p, std::move(surface));
    frame.drawn = box;
    if (box.empty()) return frame;  // nothing can show
    const BandSplit bands = forced           ? equalBands(*forced, box.y1 - box.y0)
                            : splittable(*p) ? chooseBandSplit(*p, mainPath.get(), box)
                                             : BandSplit{};
    if (bands.bands() > 1 && splittable(*p) && cairo_surface_status(frame.surface.get()) == CAIRO_STATUS_SUCCESS) {
        strokeInBands(p, params, frame.surface.get(), box, mainPath.get(), bands);
        return frame;
    }
    cairo_append_path(p->cr, mainPath.get());
    if (handlesPath) cairo_append_path(p->handlesCr, handlesPath.get());
    strokeFrame(p, params);
    cairo_surface_flush(frame.surface.get());
    return frame;
}
