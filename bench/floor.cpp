/*
 * Builds a baseline frame once through the engine, then on each call replays only the cairo stroke
 * and a per-channel un-premultiply. The constructor applies the scene to the parameter array and
 * fills a record. drawFrame then hands the drawn record to a callback, which keeps a copy of the
 * path and of the record, with its trim windows emptied. stroke() reuses that record and path on a
 * fresh ARGB32 surface and context. render() converts the stroked pixels into a caller-sized
 * buffer with divideTransfer.
 */
#include "bench/floor.h"

#include "engine/stroke.h"
#include "renderhost/host_world.h"

FloorFrame::FloorFrame(const Scene& scene)
    : width_(scene.width),
      height_(scene.height),
      registered_(defaultDefinitions()),
      layer_(worldOf(nullptr, scene.width, scene.height, scene.width * 4)),
      params_(registered_, layer_) {
    scene.set(params_);
    myParams p{};
    fillRecord(&p, params_);
    // The path is copied out of the context inside the callback, while drawFrame's context still
    // holds it; the path is not taken from the frame after drawFrame returns.
    drawFrame(&p, params_.data(), imageSurface(width_, height_), [&](const myParams& drawn) {
        path_.reset(cairo_copy_path(drawn.cr));
        record_ = drawn;
        record_.trimWindows.clear();
    });
}

CairoSurfacePtr FloorFrame::stroke() {
    CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_));
    CairoContextPtr cr(cairo_create(surface.get()));
    // The copied record still points at the constructor's surface and context, so both are
    // replaced with this call's own, and handle drawing is switched off.
    myParams p = record_;
    p.surface = surface.get();
    p.cr = cr.get();
    p.handlesCr = nullptr;
    p.handlesEnable = false;
    setupStrokeContexts(&p);
    cairo_append_path(cr.get(), path_.get());
    strokeFrame(&p, params_.data());
    cairo_surface_flush(surface.get());
    return surface;
}

void FloorFrame::render(std::vector<std::uint8_t>& out) {
    const CairoSurfacePtr surface = stroke();
    divideTransfer(cairo_image_surface_get_data(surface.get()), cairo_image_surface_get_stride(surface.get()), width_,
                   height_, out.data());
}

void divideTransfer(const std::uint8_t* surface, int stride, int width, int height, std::uint8_t* out) {
    for (int y = 0; y < height; ++y) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(surface + std::size_t(y) * std::size_t(stride));
        std::uint8_t* dst = out + std::size_t(y) * std::size_t(width) * 4;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = src[x];
            const std::uint32_t a = v >> 24;
            std::uint32_t c[3] = {(v >> 16) & 255, (v >> 8) & 255, v & 255};
            // Alpha 0 and 255 skip the division: 255 would leave each channel as it is, and 0
            // would divide by zero. For example, a=128 and c=64 give 64*255/128 = 127. The min
            // clamps a channel above its alpha, so c=200 and a=100 give 510, which becomes 255.
            if (a != 0 && a != 255) {
                for (std::uint32_t& channel : c) channel = std::min<std::uint32_t>(channel * 255 / a, 255);
            }
            // Each output pixel is four bytes in the order alpha, red, green, blue. Output rows
            // are packed at width*4 bytes, whatever the surface stride.
            dst[4 * x] = static_cast<std::uint8_t>(a);
            dst[4 * x + 1] = static_cast<std::uint8_t>(c[0]);
            dst[4 * x + 2] = static_cast<std::uint8_t>(c[1]);
            dst[4 * x + 3] = static_cast<std::uint8_t>(c[2]);
        }
    }
}
