#include "ofx/render_action.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "ofx/frame_geometry.h"
#include "ofx/ofx_failure.h"
#include "ofx/ofx_image.h"
#include "ofx/output_rows.h"
#include "renderhost/host_world.h"
#include "renderhost/in_process_render.h"

using namespace veltrace;

namespace {

// A point parameter in the module's frame pixels.
void setFramePoint(const HostSuites& suites, const InstanceData& data, const FrameGeometry& geometry, int index,
                   OfxTime time, ParamArray& params) {
    const OfxPointD p = framePixelOf(geometry, readPoint(suites, data.params, index, time));
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > 1e9 || std::fabs(p.y) > 1e9) {
        throw OfxFailure(kOfxStatErrValue,
                         index == kStart ? "Start is not a usable position" : "End is not a usable position");
    }
    params.setPoint(index, p.x, p.y);
}

OfxRectI intersection(const OfxRectI& a, const OfxRectI& b) {
    return OfxRectI{std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

// Fills box (frame pixels) of layer, a top-down frame of packed pixels,
// with the source's pixels (transparent where the source has none): all of
// the layer the module reads when it composites the source behind its box.
void fillLayerBox(const ImageView& source, const FrameGeometry& g, const PixelBox& box, PF_Pixel* layer) {
    for (int fy = box.y0; fy < box.y1; ++fy) {
        const std::span<PF_Pixel> row(layer + std::size_t(fy) * std::size_t(g.width()) + std::size_t(box.x0),
                                      std::size_t(box.x1 - box.x0));
        readBytes(source, g.frame.x1 + box.x0, g.frame.y2 - 1 - fy, row);
    }
}

}  // namespace

void renderFrameAction(const HostSuites& suites, const InstanceData& data, const PropertySet& inArgs) {
    const OfxTime time = inArgs.getDouble(kOfxPropTime);
    const OfxPointD scale{inArgs.getDouble(kOfxImageEffectPropRenderScale, 0),
                          inArgs.getDouble(kOfxImageEffectPropRenderScale, 1)};
    const OfxRectI window{inArgs.getInt(kOfxImageEffectPropRenderWindow, 0),
                          inArgs.getInt(kOfxImageEffectPropRenderWindow, 1),
                          inArgs.getInt(kOfxImageEffectPropRenderWindow, 2),
                          inArgs.getInt(kOfxImageEffectPropRenderWindow, 3)};

    FetchedImage output(suites, data.output, time);
    const ImageView& out = output.view();
    OfxRectD rod{};
    checkStatus(suites.effects->clipGetRegionOfDefinition(data.output, time, &rod),
                "cannot get the output's region of definition");
    const FrameGeometry geometry = frameGeometry(rod, scale, out.aspect);

    ParamArray params = defaultParamArray();
    readControlValues(suites, data.params, time, params);
    setFramePoint(suites, data, geometry, kStart, time, params);
    setFramePoint(suites, data, geometry, kEnd, time, params);

    // With "Composite Over Original" the source goes behind the drawing:
    // an 8-bit source through the module's own composite, so that the bytes
    // are the module's; a deeper one at its own depth, after the module drew
    // over transparent, with the same straight-alpha formula.
    // Without a source (the generator) nothing lies behind: the drawing
    // alone, as over a transparent layer.
    std::optional<FetchedImage> source;
    const bool composite = params[kCompositeOverOriginal].u.bd.value != 0 && data.source;
    if (composite) source.emplace(suites, data.source, time);
    const bool moduleComposites =
        composite && source->view().depth == PixelDepth::kByte && out.depth == PixelDepth::kByte;
    if (!moduleComposites) params[kCompositeOverOriginal].u.bd.value = 0;

    // The module writes only its drawn box of the output world and reads
    // only that box of the layer, which is filled when it asks: neither is
    // cleared, so a frame costs its box, and the rest of the output is made
    // from the source alone.
    const std::size_t n = std::size_t(geometry.width()) * std::size_t(geometry.height());
    const auto drawn = std::make_unique_for_overwrite<PF_Pixel[]>(n);
    const auto layerPixels = moduleComposites ? std::make_unique_for_overwrite<PF_Pixel[]>(n) : nullptr;
    const int rowBytes = geometry.width() * 4;
    const PF_EffectWorld layer = worldOf(layerPixels.get(), geometry.width(), geometry.height(), rowBytes);
    PF_EffectWorld world = worldOf(drawn.get(), geometry.width(), geometry.height(), rowBytes);
    const LayerInBox prepareLayer = [&](const PixelBox& box) {
        fillLayerBox(source->view(), geometry, box, layerPixels.get());
    };
    PixelBox box;
    if (const PF_Err err = renderInProcessInBox(params, layer, world, moduleScaleOf(scale), box,
                                                moduleComposites ? prepareLayer : LayerInBox{})) {
        throw OfxFailure(kOfxStatFailed, "the drawing failed (error " + std::to_string(err) + ")");
    }

    const SourceBehind behind = !composite         ? SourceBehind::kNothing
                                : moduleComposites ? SourceBehind::kShownThrough
                                                   : SourceBehind::kBlended;
    writeOutputRows(out, intersection(window, out.bounds), Drawing{drawn.get(), geometry.frame, box},
                    source ? &source->view() : nullptr, behind);
    if (source) source->release();
    output.release();
}
