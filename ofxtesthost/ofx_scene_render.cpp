/*
 * Renders a scene through an OFX plug-in the way a compositing host would, in a fixed order: it
 * builds the project from the scene, creates an instance with the scene's values, asks for clip
 * preferences, allocates the output (and a source image unless the context is a generator) and
 * runs one render over the chosen window. Each step's status is stored in the returned frame, and
 * the first step that does not return kOfxStatOK ends the call with that status, leaving later
 * fields at their defaults. asWorld reads the output back as a world.
 */
#include "ofxtesthost/ofx_scene_render.h"

#include <cmath>

OfxFrame renderOfx(OfxTestHost& host, const Scene& scene, const OfxRenderOptions& options) {
    ProjectSetup project = sceneProject(scene, options.depth);
    project.originX = options.originX;
    project.originY = options.originY;
    const bool generator = options.context == kOfxImageEffectContextGenerator;
    project.sourceConnected = !generator;
    auto instance = host.newInstance(options.context, project);
    setSceneValues(*instance, scene);
    OfxFrame frame;
    if ((frame.status = instance->create()) != kOfxStatOK) return frame;
    PropertySet prefs("clip preferences", true);
    if ((frame.status = instance->clipPreferences(&prefs)) != kOfxStatOK) return frame;
    frame.premultiplication = prefs.getString(kOfxImageEffectPropPreMultiplication).value_or("");

    // The source layer's downsample factor is the inverse of the scale, rounded: scale 0.5 gives n
    // = 2 and scale 0.25 gives n = 4.
    const int n = int(std::lround(1 / options.scale));
    ImageLayout layout = frameLayout(project, options.scale);
    frame.frame = layout.bounds;
    // frameLayout sets only depth and bounds, so the row options are applied afterwards and reach
    // both the output and the source image built from this layout.
    layout.negativeRowBytes = options.negativeRowBytes;
    layout.rowPadding = options.rowPadding;
    frame.output = std::make_unique<HostImage>(layout);
    std::unique_ptr<HostImage> source;
    if (!generator) {
        // With transparentSource, the source is a new world with the frame's width and height in
        // place of the scene's layer.
        const auto layer = options.transparentSource
                               ? std::make_unique<HostWorld>(frame.frame.x2 - frame.frame.x1,
                                                             frame.frame.y2 - frame.frame.y1)
                               : sceneLayer(scene, n);
        source = imageFromWorld(*layer, frame.frame, layout, false);
    }
    const OfxRectI& w = options.window;
    // A non-empty window is shifted by the frame's bottom-left corner, so with frame.x1 = 100 a
    // window x range of 10..50 becomes 110..150; an empty or inverted window renders the whole
    // frame.
    frame.window = w.x2 > w.x1 && w.y2 > w.y1
                       ? OfxRectI{frame.frame.x1 + w.x1, frame.frame.y1 + w.y1, frame.frame.x1 + w.x2,
                                  frame.frame.y1 + w.y2}
                       : frame.frame;
    RenderRequest request;
    request.output = frame.output.get();
    request.source = source.get();
    request.window = frame.window;
    request.scale = options.scale;
    frame.status = instance->render(request);
    return frame;
}

std::unique_ptr<HostWorld> asWorld(const OfxFrame& frame) {
    // Premultiplication is undone only when the plug-in's clip preferences reported
    // kOfxImagePreMultiplied.
    return worldFromImage(*frame.output, frame.frame, frame.premultiplication == kOfxImagePreMultiplied);
}
