#include "ofx/render_action.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ofx/frame_geometry.h"
#include "ofx/ofx_failure.h"
#include "ofx/ofx_image.h"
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

// The source's pixels in the module's top-down frame (transparent where the
// source has none), as the layer the module composites behind its drawing.
void fillLayer(const ImageView& source, const FrameGeometry& g, std::vector<PF_Pixel>& layer) {
    for (int fy = 0; fy < g.height(); ++fy) {
        const int y = g.frame.y2 - 1 - fy;
        for (int fx = 0; fx < g.width(); ++fx) {
            const int x = g.frame.x1 + fx;
            layer[std::size_t(fy) * std::size_t(g.width()) + std::size_t(fx)] =
                source.contains(x, y) ? readByte(source, x, y) : PF_Pixel{0, 0, 0, 0};
        }
    }
}

StraightPixel unitOf(const PF_Pixel& p) {
    return StraightPixel{p.red / 255.0, p.green / 255.0, p.blue / 255.0, p.alpha / 255.0};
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

    const std::size_t w = std::size_t(geometry.width()), h = std::size_t(geometry.height());
    std::vector<PF_Pixel> drawn(w * h);
    std::vector<PF_Pixel> layerPixels;
    if (moduleComposites) {
        layerPixels.resize(w * h);
        fillLayer(source->view(), geometry, layerPixels);
    }
    const PF_EffectWorld layer =
        worldOf(layerPixels.empty() ? nullptr : layerPixels.data(), int(w), int(h), int(w) * 4);
    PF_EffectWorld world = worldOf(drawn.data(), int(w), int(h), int(w) * 4);
    if (const PF_Err err = renderInProcess(params, layer, world, moduleScaleOf(scale))) {
        throw OfxFailure(kOfxStatFailed, "the drawing failed (error " + std::to_string(err) + ")");
    }

    const OfxRectI area = intersection(window, out.bounds);
    for (int y = area.y1; y < area.y2; ++y) {
        for (int x = area.x1; x < area.x2; ++x) {
            const int fx = x - geometry.frame.x1, fy = geometry.frame.y2 - 1 - y;
            const bool inFrame = fx >= 0 && fy >= 0 && fx < int(w) && fy < int(h);
            const PF_Pixel front = inFrame ? drawn[std::size_t(fy) * w + std::size_t(fx)] : PF_Pixel{0, 0, 0, 0};
            if (composite && !moduleComposites) {
                const ImageView& src = source->view();
                const StraightPixel back = src.contains(x, y) ? readUnit(src, x, y) : StraightPixel{0, 0, 0, 0};
                writeUnit(out, x, y, behindStraight(unitOf(front), back, 1.0));
            } else {
                writeByte(out, x, y, front);
            }
        }
    }
    if (source) source->release();
    output.release();
}
