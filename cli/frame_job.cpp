/*
 * Builds one frame from the command-line options and produces it in one of three ways: as pixels
 * through the module's render command, as vectors the engine draws onto an SVG or PDF surface, or
 * as the list of sub-paths. The constructor loads the layer, creates the effect instance, and
 * applies the preset and then each --set. It keeps a copy of those full-resolution parameters
 * before the downsample scale is given to the effect. frameParams starts from that copy. Setup and
 * drawing failures are rethrown as EffectError carrying the host's error code, which main turns
 * into exit status 1.
 */
#include "cli/frame_job.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <new>

#include "cli/image_files.h"
#include "cli/output_error.h"
#include "engine/frame.h"
#include "paramtext/param_names.h"
#include "paramtext/preset_file.h"
#include "paramtext/usage_error.h"

EffectError::EffectError(const std::string& what, PF_Err code) : std::runtime_error(what), code_(code) {}

// Only the listed codes get a name; every other code, including PF_Err_NONE, gives the generic
// phrase.
std::string effectErrorName(PF_Err code) {
    switch (code) {
        case PF_Err_OUT_OF_MEMORY: return "PF_Err_OUT_OF_MEMORY";
        case PF_Err_INTERNAL_STRUCT_DAMAGED: return "PF_Err_INTERNAL_STRUCT_DAMAGED";
        case PF_Err_INVALID_INDEX: return "PF_Err_INVALID_INDEX";
        case PF_Err_UNRECOGNIZED_PARAM_TYPE: return "PF_Err_UNRECOGNIZED_PARAM_TYPE";
        case PF_Err_INVALID_CALLBACK: return "PF_Err_INVALID_CALLBACK";
        case PF_Err_BAD_CALLBACK_PARAM: return "PF_Err_BAD_CALLBACK_PARAM";
        default: return "an unknown error";
    }
}

namespace {

// Write callback for cairo; closure is the FILE* passed when the surface was created. A short
// fwrite returns CAIRO_STATUS_WRITE_ERROR, which cairo keeps in the surface status that
// renderVector checks after finishing.
cairo_status_t writeToStream(void* closure, const unsigned char* data, unsigned int length) {
    return std::fwrite(data, 1, length, static_cast<std::FILE*>(closure)) == length ? CAIRO_STATUS_SUCCESS
                                                                                      : CAIRO_STATUS_WRITE_ERROR;
}

// Returns true at the first pixel with nonzero alpha. A layer with alpha 0 everywhere is not
// painted into the vector output at all.
bool anyPixelShows(const HostWorld& layer) {
    for (int y = 0; y < layer.height(); ++y) {
        for (int x = 0; x < layer.width(); ++x) {
            if (layer.at(x, y).alpha != 0) return true;
        }
    }
    return false;
}

// Paints layer onto target at the origin, one layer pixel to one unit, as
// an image: in an SVG the PNG of the layer's own bytes, in a PDF cairo's
// image of them, marked to be shown without interpolation: the layer's
// pixels, as the PNG output shows them, not a blur of them when zoomed.
void paintLayer(cairo_surface_t* target, const HostWorld& layer) {
    const int w = layer.width();
    const int h = layer.height();
    // On failure cairo returns an error surface rather than null, so the status is checked here
    // and any failure is reported as bad_alloc.
    CairoSurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) throw std::bad_alloc();
    unsigned char* data = cairo_image_surface_get_data(image.get());
    const int stride = cairo_image_surface_get_stride(image.get());
    // cairo's ARGB32 format is premultiplied, while PF_Pixel holds straight alpha, so each channel
    // is scaled by alpha with rounding. For example, c 200 with a 128 gives (25600 + 127) / 255 =
    // 100.
    const auto premultiplied = [](unsigned c, unsigned a) { return (c * a + 127) / 255; };
    for (int y = 0; y < h; ++y) {
        // Rows are reached through cairo's stride, which may be wider than w * 4 bytes.
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
        for (int x = 0; x < w; ++x) {
            const PF_Pixel& p = layer.at(x, y);
            row[x] = std::uint32_t{p.alpha} << 24 | premultiplied(p.red, p.alpha) << 16 |
                     premultiplied(p.green, p.alpha) << 8 | premultiplied(p.blue, p.alpha);
        }
    }
    // Tells cairo its pixel buffer was written directly, before the image is used as a source.
    cairo_surface_mark_dirty(image.get());
    // The heap vector's lifetime passes to cairo, whose destroy callback deletes it when the MIME
    // data is released.
    auto* png = new std::vector<std::uint8_t>(encodeWorldPng(layer));
    cairo_surface_set_mime_data(image.get(), CAIRO_MIME_TYPE_PNG, png->data(), png->size(),
                                [](void* closure) { delete static_cast<std::vector<std::uint8_t>*>(closure); }, png);
    CairoContextPtr cr(cairo_create(target));
    cairo_set_source_surface(cr.get(), image.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_NEAREST);
    cairo_paint(cr.get());
}

}  // namespace

FrameJob::FrameJob(const FrameOptions& options) : downsample_(options.downsample) {
    const std::optional<Preset> preset =
        options.preset.empty() ? std::nullopt : std::optional<Preset>(readPresetFile(options.preset));
    // With no preset, or a preset without "frame", kDefaultPresetFrame is used. --width and
    // --height each override one side of it.
    const FrameSize frame = preset ? preset->frame.value_or(kDefaultPresetFrame) : kDefaultPresetFrame;
    // A PNG input decides the layer's size and pixels; otherwise a blank world of the chosen or
    // default size is made.
    auto layer = options.input.empty() ? std::make_unique<HostWorld>(options.width.value_or(frame.width),
                                                                     options.height.value_or(frame.height))
                                       : readWorldPng(options.input);
    try {
        // EffectSetupError is turned into EffectError, so main reports the setup failure's code
        // with exit status 1.
        effect_ = std::make_unique<EffectInstance>(host_, std::move(layer));
    } catch (const EffectSetupError& e) {
        throw EffectError(e.what(), e.code());
    }
    ParamArray& params = effect_->params();
    // The preset comes first, then each --set in order, so a later --set of the same name
    // overrides both the preset and any earlier --set.
    if (preset) applyPreset(params, *preset);
    for (const std::string& assignment : options.sets) {
        const auto [name, value] = splitAssignment(assignment);
        setParamValue(params, resolveParamName(name), value);
    }
    // This copy is taken before setDownsample runs, so fullResolution_ holds the values as the
    // options gave them.
    fullResolution_ = std::make_unique<ParamArray>(params);
    // A full factor (num == den) skips setDownsample entirely.
    if (!downsample_.isFull()) effect_->setDownsample(downsample_.scale());
}

ParamArray FrameJob::frameParams(const std::vector<std::pair<int, std::string>>& values) const {
    // Starts from the full-resolution copy, applies the given values, and then scales the points
    // by den / num. For example, --downsample 2 scales them by 0.5.
    ParamArray params(*fullResolution_);
    for (const auto& [index, text] : values) setParamValue(params, index, text);
    if (!downsample_.isFull()) params.scalePoints(downsample_.scaleFactor());
    // Parameter 0 of the copy is pointed at this job's layer world.
    params[0].u.ld = effect_->layer().world();
    return params;
}

std::unique_ptr<HostWorld> FrameJob::render() {
    auto output = effect_->newOutput();
    // Any error other than PF_Err_NONE is thrown with its code, and the output world is dropped.
    const PF_Err err = effect_->render(*output);
    if (err != PF_Err_NONE) throw EffectError("render failed", err);
    return output;
}

void FrameJob::renderVector(const std::string& path) {
    // Any extension other than .svg draws a PDF. The render command in main has already limited
    // the name to .png, .svg or .pdf.
    const bool svg = std::filesystem::path(path).extension() == ".svg";
    const double w = effect_->layer().width();
    const double h = effect_->layer().height();
    writeFileAtomically(path, [&](std::FILE* stream) {
        CairoSurfacePtr surface(svg ? cairo_svg_surface_create_for_stream(writeToStream, stream, w, h)
                                    : cairo_pdf_surface_create_for_stream(writeToStream, stream, w, h));
        cairo_surface_t* target = surface.get();
        // An SVG is sized in pixels, one per layer pixel, so that a browser
        // opens a 1920-pixel frame 1920 pixels wide; a PDF keeps points, the
        // unit its viewers expect.
        if (svg) cairo_svg_surface_set_document_unit(target, CAIRO_SVG_UNIT_PX);
        myParams p{};
        // The record is filled with the same downsample factor the module's render would see.
        fillRecord(&p, params(), downsample_.scaleFactor());
        // The host's transfer puts the layer behind the drawing: here the
        // layer's image comes first and the vectors are drawn over it.
        if (p.compositeOverOriginal && anyPixelShows(effect_->layer())) paintLayer(target, effect_->layer());
        FrameContexts frame;  // holds the surface until it is finished
        try {
            // drawFrame reports failure by throwing an int code, which becomes an EffectError. The
            // surface's ownership moves into frame, which is still alive when cairo_surface_finish
            // runs below.
            frame = drawFrame(&p, params().data(), std::move(surface));
        } catch (int err) {
            throw EffectError("drawing failed", err);
        }
        // Finishing flushes the rest of the document through writeToStream, so a write error shows
        // only in the status checked afterwards.
        cairo_surface_finish(target);
        if (cairo_surface_status(target) != CAIRO_STATUS_SUCCESS) {
            throw OutputError("cannot write " + quoted(path) + ": " +
                              cairo_status_to_string(cairo_surface_status(target)));
        }
    });
}

// Runs the same record fill as renderVector. The paths are copied from the record that drawFrame
// hands to the callback.
FramePaths FrameJob::paths() {
    myParams p{};
    fillRecord(&p, params(), downsample_.scaleFactor());
    FramePaths paths;
    // On a surface without pixels the strokes after the paths cost nothing.
    drawFrame(&p, params().data(), imageSurface(0, 0), [&](const myParams& drawn) { paths = copyFramePaths(drawn); });
    return paths;
}
